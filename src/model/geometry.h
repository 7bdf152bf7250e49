// Plane geometry, with the tolerances that decide what touches what.
#pragma once

#include <optional>

#include "common/point.h"

namespace moxten {

// Where a point lies as seen from a box; x is looked at before y.
enum class Side { BELOW = -1, INSIDE = 0, ABOVE = 1 };

// The box is spanned by two corners in any order. Up to 0.001 beyond it still counts as inside.
Side point_outside_box(Point corner, Point opposite, Point point);

// Whether point_outside_box finds the point inside, after the box has grown by `slack` on every side.
bool point_in_widened_box(Point corner, Point opposite, Point point, double slack = 0.0);

// The foot of the perpendicular on the whole line through the segment.
Point project_on_segment(Segment segment, Point point);

struct Nearest {
    Point point;
    double distance = 0.0;
};

enum class SegmentSnap { ANYWHERE, MIDDLE_OR_ENDS };

Nearest point_segment_distance(Point point, Segment segment, SegmentSnap snap = SegmentSnap::ANYWHERE);

// The slope of a line in degrees, from -90 to 90: right to left gives the same as left to right.
double vector_angle(Point from, Point to);

// Where a stream's name goes.
struct MidpointAndAngle {
    Point midpoint;
    double angle = 0.0;
};

MidpointAndAngle line_midpoint_and_angle(Segment segment);

// Where the whole lines through two segments meet; nothing when they are parallel.
std::optional<Point> segment_intersection(Segment first, Segment second);

}  // namespace moxten
