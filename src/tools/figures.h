// What more than one converter has to know about arrowheads, arcs and texts.
#pragma once

#include <optional>

#include "common/angles.h"
#include "common/mode_settings.h"
#include "common/point.h"
#include "common/stroke_font.h"

namespace moxten {

constexpr bool shifts_baseline(char code) {
    return code == half_line_up || code == half_line_down;
}

enum class Barb { LEFT = 1, RIGHT = -1 };

struct Arrowhead {
    Point tip;
    Point axis;        // from the base to the tip
    Point half_width;  // from the base to the left barb

    // Nothing when the shaft is no longer than the head would be.
    static std::optional<Arrowhead> at_end_of(Segment shaft, double size, double ratio) {
        const double length = point_distance(shaft.start, shaft.end);
        if (length <= size) return std::nullopt;
        const Point axis = shaft.vector() * size / length;
        return Arrowhead{shaft.end, axis, perpendicular(axis) / ratio};
    }

    Point base() const { return tip - axis; }
    Point barb(Barb side) const { return base() + towards(side); }

    // Helps to fill the head: from its outline, a little short of halfway down, to its base.
    Segment inner_stroke(Barb side) const {
        constexpr double down = 7.0 / 15.0;
        constexpr double out = 8.0 / 15.0;
        return {tip - axis * down + towards(side) * down, base() + towards(side) * out};
    }

    Point towards(Barb side) const { return half_width * static_cast<int>(side); }
};

// The angles of an arc, which runs clockwise from `begin` to `end`. 360 counts as 0.
struct ArcAngles {
    ArcAngles(double from, double to)
        : begin(from == full_turn ? 0.0 : from), end(to == full_turn ? 0.0 : to) {}

    bool is_full_circle() const { return begin == end; }
    double sweep() const { return begin > end ? begin - end : begin - end + full_turn; }

    double begin;
    double end;
};

}  // namespace moxten
