/*
 * Measures how points, boxes and lines lie to each other, with a small tolerance in each test so
 * that rounding does not decide the answer. The distance to a segment builds on the projection and
 * the box test: the foot on the whole line counts if it lies in the widened box, otherwise an end
 * does.
 */
#include "model/geometry.h"

namespace moxten {
namespace {

constexpr double box_margin = 0.001;

// The bounds may come in either order, since a value is outside only when it is beyond both.
// Between 2 and 5, 1.9995 is inside and 1.99 is below.
Side side_of(double a, double b, double value) {
    if (a - value > box_margin && b - value > box_margin) return Side::BELOW;
    if (value - a > box_margin && value - b > box_margin) return Side::ABOVE;
    return Side::INSIDE;
}

// `preferred` wins a tie.
Point nearer(Point point, Point preferred, Point other) {
    return point_distance(point, other) < point_distance(point, preferred) ? other : preferred;
}

}  // namespace

Side point_outside_box(Point corner, Point opposite, Point point) {
    const Side in_x = side_of(corner.x, opposite.x, point.x);
    return in_x != Side::INSIDE ? in_x : side_of(corner.y, opposite.y, point.y);
}

bool point_in_widened_box(Point corner, Point opposite, Point point, double slack) {
    // The margin of the box test comes on top, so a slack of 0.1 accepts up to 0.101.
    const Box box = Box::spanning(corner, opposite).widened(slack);
    return point_outside_box(box.min, box.max, point) == Side::INSIDE;
}

Point project_on_segment(Segment segment, Point point) {
    constexpr double least_square = 1e-8;
    const Point start = segment.start;
    const Point d = segment.vector();
    const double square = d.x * d.x + d.y * d.y;
    if (square < least_square) return start;
    // Finds y first, then x from the slope; a nearly level line would divide by almost zero, so it
    // takes the x of the point. For (0, 0) to (4, 4) and the point (4, 0), y is 16 * 4 / 32 = 2
    // and x is 2.
    const double y = (d.x * d.x * start.y + d.y * d.y * point.y + d.x * d.y * (point.x - start.x)) / square;
    return {d.y * d.y < least_square ? point.x : start.x + d.x * (y - start.y) / d.y, y};
}

Nearest point_segment_distance(Point point, Segment segment, SegmentSnap snap) {
    constexpr double overhang = 0.1;
    Point nearest = project_on_segment(segment, point);
    // The foot may lie slightly past an end. On (0, 0) to (10, 0), the point (10.05, 1) keeps its
    // foot (10.05, 0), while (12, 1) gets the end (10, 0).
    if (!point_in_widened_box(segment.start, segment.end, nearest, overhang)) {
        nearest = nearer(point, segment.end, segment.start);
    } else if (snap == SegmentSnap::MIDDLE_OR_ENDS) {
        nearest = nearer(point, segment.midpoint(), nearer(point, segment.end, segment.start));
    }
    return {nearest, point_distance(point, nearest)};
}

double vector_angle(Point from, Point to) {
    const Point d = to - from;
    // Avoids dividing by almost zero; two equal points give 90.
    if (std::abs(d.x) < 0.001) return d.y < 0.0 ? -90.0 : 90.0;
    return std::atan(d.y / d.x) / degrees_to_radians;
}

MidpointAndAngle line_midpoint_and_angle(Segment segment) {
    return {segment.midpoint(), vector_angle(segment.start, segment.end)};
}

std::optional<Point> segment_intersection(Segment first, Segment second) {
    const Point d1 = first.vector();
    const Point d2 = second.vector();
    const double determinant = d1.x * d2.y - d2.x * d1.y;
    if (std::abs(determinant) < 1e-6) return std::nullopt;

    const Point apart = second.start - first.start;
    const double x = first.start.x + d1.x * (apart.x * d2.y - apart.y * d2.x) / determinant;
    // Taking y from the line with the larger run in x avoids dividing by zero: two upright lines
    // were already turned away as parallel.
    const Segment& wider = std::abs(d2.x) > std::abs(d1.x) ? second : first;
    return Point{x, wider.start.y + (x - wider.start.x) * wider.vector().y / wider.vector().x};
}

}  // namespace moxten
