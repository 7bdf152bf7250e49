// The geometry of arcs, and the walk from dot to dot by which they are drawn.
#pragma once

#include <array>
#include <optional>

#include "common/angles.h"
#include "common/point.h"
#include "platform/pixel.h"

namespace moxten {

// A circle, an ellipse or an arc of either, clockwise from `begin` to `end` (degrees).
struct Arc {
    Point centre;
    double radius = 0.0;  // the x semi-axis
    double begin = 0.0;
    double end = full_turn;
    double aspect = 1.0;

    Point point_at(double degrees) const;

    // Above 0 and up to 360: equal ends make a whole turn.
    double sweep() const;

    // Of the arc itself, not of its whole ellipse.
    Box bounds() const;
};

// An arc in whole pixels, or in the dots of a plot.
struct DotArc {
    Arc arc;
    int half_width = 0;  // of the pen
};

struct ArcStep {
    Point outer;  // whole dots
    Point inner;  // across the ring from `outer`
    Pixel move;   // by which the walk came here
};

// Walks round the outer edge of an arc's ring. An ellipse is a circle that is squeezed along one axis.
class ArcWalk {
public:
    explicit ArcWalk(const DotArc& shape);

    // The start point itself is not a step.
    std::optional<ArcStep> next();

    // Whether the arc ends in the quadrant in which it starts, after going through the other three.
    bool goes_round() const { return goes_round_; }

    // The middle of the ring at the start and at the end.
    std::array<Point, 2> ends() const;

private:
    // Within a quadrant the walk goes from (0, radius) to (radius, 0).
    struct Place {
        int quadrant = 0;  // counted clockwise from the upper right
        int u = 0;
        int v = 0;
    };

    static Place place_of(Pixel point);
    void turn_quadrant();
    Pixel choose_move();
    Point mapped(Pixel point, Point factors) const;

    Point centre_;
    Point outer_factors_ = {1.0, 1.0};
    Point inner_factors_;
    Pixel start_;
    Pixel end_;
    Pixel point_;
    Place place_;
    Place last_;
    int quadrants_left_ = 0;
    int error_ = 0;
    bool goes_round_ = false;
};

}  // namespace moxten
