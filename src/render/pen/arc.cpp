#include "render/pen/arc.h"

#include <cmath>
#include <cstdlib>

#include "common/angles.h"
#include "common/numbers.h"

namespace moxten {
namespace {

constexpr int quadrant_count = 4;

// An ellipse whose aspect is this near to 1 is a circle.
constexpr double round_enough = 0.01;

// The step along u in each quadrant. The step against v is that of the following quadrant.
constexpr std::array<Pixel, quadrant_count> forward_steps = {{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

// From 0 up to, but not including, 360.
double clockwise_angle(double from, double to) {
    return reduced_angle(std::fmod(from, full_turn) - std::fmod(to, full_turn));
}

Pixel on_circle(int radius, double degrees) {
    const Point point = direction(std::fmod(degrees, full_turn)) * radius;
    return {double_to_int(point.x), double_to_int(point.y)};
}

}  // namespace

Point Arc::point_at(double degrees) const {
    const Point unit = direction(std::fmod(degrees, full_turn));
    return centre + Point{unit.x, unit.y * aspect} * radius;
}

double Arc::sweep() const {
    // Stored angles that are meant to be equal differ by this much after a mirroring.
    constexpr double rounding = 1e-4;
    const double angle = clockwise_angle(begin, end);
    return angle > rounding ? angle : full_turn;
}

Box Arc::bounds() const {
    Box box = Box::spanning(point_at(begin), point_at(end));
    for (int axis = 0; axis < quadrant_count; ++axis) {
        const double angle = axis * quarter_turn;
        if (clockwise_angle(begin, angle) <= sweep()) box.include(point_at(angle));
    }
    return box;
}

ArcWalk::ArcWalk(const DotArc& shape) : centre_(shape.arc.centre) {
    const Arc& arc = shape.arc;
    const double outer_radius = arc.radius + shape.half_width;
    int radius = truncate_to_int(outer_radius);
    if (arc.aspect < 1.0 - round_enough) {
        outer_factors_.y = std::clamp(arc.aspect * outer_radius / arc.radius, -1.0, 1.0);
    } else if (arc.aspect > 1.0 + round_enough) {
        radius = double_to_int(arc.aspect * arc.radius) + shape.half_width;
        outer_factors_.x = outer_radius / radius;
    }

    const double ring = 2.0 * shape.half_width / radius;
    const auto inner = [ring](double outer) {
        return std::copysign(std::max(std::abs(outer) - ring, 0.0), outer);
    };
    inner_factors_ = {inner(outer_factors_.x), inner(outer_factors_.y)};

    point_ = start_ = on_circle(radius, arc.begin);
    end_ = on_circle(radius, arc.end);
    place_ = place_of(start_);
    last_ = place_of(end_);
    error_ = 2 * (place_.u - place_.v + 1);

    // A short arc whose ends fall on one dot must not become a whole circle.
    quadrants_left_ = (last_.quadrant - place_.quadrant + quadrant_count) % quadrant_count;
    goes_round_ = quadrants_left_ == 0 && arc.sweep() > half_turn;
    if (goes_round_) quadrants_left_ = quadrant_count;
}

ArcWalk::Place ArcWalk::place_of(Pixel point) {
    const int x = std::abs(point.x);
    const int y = std::abs(point.y);
    if (point.x >= 0) return point.y >= 0 ? Place{0, x, y} : Place{1, y, x};
    return point.y < 0 ? Place{2, x, y} : Place{3, y, x};
}

std::optional<ArcStep> ArcWalk::next() {
    if (place_.v <= 0) turn_quadrant();
    if (quadrants_left_ < 0) return std::nullopt;

    const Pixel move = choose_move();
    point_ = point_ + move;
    const bool arrived = place_.u > place_.v ? place_.v <= last_.v : place_.u >= last_.u;
    if (quadrants_left_ == 0 && arrived) quadrants_left_ = -1;

    const Point outer = mapped(point_, outer_factors_);
    return ArcStep{{std::nearbyint(outer.x), std::nearbyint(outer.y)}, mapped(point_, inner_factors_), move};
}

void ArcWalk::turn_quadrant() {
    --quadrants_left_;
    error_ -= 4 * place_.u;
    place_ = {(place_.quadrant + 1) % quadrant_count, 0, place_.u};
}

// The error is u² + v² less the square of the radius, at the place that a diagonal move would reach.
Pixel ArcWalk::choose_move() {
    const bool along_u = error_ <= 0 || 2 * error_ <= 2 * place_.u + 1;
    const bool against_v = error_ > 0 || 2 * error_ + 2 * place_.v > 1;

    Pixel move;
    if (along_u) {
        move = forward_steps[place_.quadrant];
        error_ += 2 * ++place_.u + 1;
    }
    if (against_v) {
        move = move + forward_steps[(place_.quadrant + 1) % quadrant_count];
        error_ -= 2 * --place_.v - 1;
    }
    return move;
}

std::array<Point, 2> ArcWalk::ends() const {
    const Point middle = (outer_factors_ + inner_factors_) * 0.5;
    return {mapped(start_, middle), mapped(end_, middle)};
}

Point ArcWalk::mapped(Pixel point, Point factors) const {
    return centre_ + Point{point.x * factors.x, point.y * factors.y};
}

}  // namespace moxten
