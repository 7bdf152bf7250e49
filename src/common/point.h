// Points and boxes of the drawing, in millimetres, with y growing upwards.
#pragma once

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace moxten {

// A point or a displacement as it is computed with.
struct Point {
    double x = 0.0;
    double y = 0.0;

    bool operator==(const Point&) const = default;
};

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator-(Point a) {
    return {-a.x, -a.y};
}
constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
constexpr Point operator/(Point a, double divisor) {
    return {a.x / divisor, a.y / divisor};
}
constexpr Point& operator+=(Point& a, Point b) {
    return a = a + b;
}
constexpr Point& operator-=(Point& a, Point b) {
    return a = a - b;
}

// The unit vector at an angle.
inline Point direction(double degrees) {
    return {std::cos(degrees * degrees_to_radians), std::sin(degrees * degrees_to_radians)};
}

// The vector a quarter turn to the left.
constexpr Point perpendicular(Point a) {
    return {-a.y, a.x};
}

// The point turned about the origin by the angle whose cosine and sine are `turn`.
constexpr Point turned(Point a, Point turn) {
    return {a.x * turn.x - a.y * turn.y, a.x * turn.y + a.y * turn.x};
}

inline double point_distance(Point a, Point b) {
    const Point d = b - a;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Whether two points differ by less than `tolerance` in x and in y.
inline bool within(Point a, Point b, double tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

// The nearest crossing of a square grid. Adding zero turns -0 into 0, which a file would show.
inline Point on_grid(Point point, double spacing) {
    return {std::round(point.x / spacing) * spacing + 0.0, std::round(point.y / spacing) * spacing + 0.0};
}

// A point as an element keeps it. It widens by itself; narrowing is always spelled out with stored().
struct StoredPoint {
    float x = 0.0F;
    float y = 0.0F;

    constexpr operator Point() const { return {x, y}; }
    bool operator==(const StoredPoint&) const = default;
};

constexpr float stored(double value) {
    return static_cast<float>(value);
}
constexpr StoredPoint stored(Point point) {
    return {stored(point.x), stored(point.y)};
}

struct Segment {
    Point start;
    Point end;

    constexpr Point vector() const { return end - start; }
    constexpr Point midpoint() const { return (start + end) * 0.5; }
};

struct Box {
    Point min;
    Point max;

    static constexpr Box spanning(Point a, Point b) {
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
    }

    constexpr double width() const { return max.x - min.x; }
    constexpr double height() const { return max.y - min.y; }
    constexpr Point centre() const { return (min + max) * 0.5; }
    constexpr Box widened(double margin) const {
        return {min - Point{margin, margin}, max + Point{margin, margin}};
    }

    constexpr bool contains(Point p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }

    constexpr bool meets(const Box& other) const {
        return other.max.x >= min.x && other.min.x <= max.x && other.max.y >= min.y && other.min.y <= max.y;
    }

    constexpr void include(Point p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }

    bool operator==(const Box&) const = default;
};

}  // namespace moxten
