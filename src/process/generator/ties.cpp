/*
 * Finds the stream or unit at a position, and looks for places where a bubble stays tied to a
 * given one. The search goes outwards along a segment and asks entity_at about every candidate, so
 * that it follows the same precedence as the later lookup.
 */
#include "process/generator/ties.h"

#include <algorithm>

#include "model/picking.h"

namespace moxten {
namespace {

// In millimetres. A save rounds every position by much less than the margin.
constexpr double rounding_margin = 0.01;
constexpr double least_step = 0.25;

// The steps grow with the distance, so that a segment of any length takes few of them.
constexpr double step_share = 1.0 / 16.0;

bool lies_on_edge(Segment edge, Point label) {
    constexpr double slack = 0.05;
    // The box of a horizontal or vertical edge has no thickness, so there the slack also limits
    // how far off a label may lie.
    return point_in_widened_box(edge.start, edge.end, label, slack) &&
           point_segment_distance(label, edge).distance <= close_distance;
}

}  // namespace

Ties::Ties(const ItemList& items) : streams_(items, ITEM_STREAM_LINE), units_(items, ITEM_UNIT_POLYGON) {}

DrawItem* Ties::entity_at(Tied what, Point place) const {
    if (what == Tied::ELEMENT) {
        DrawItem* unit = find_polygon_edge_at_point(place);
        return unit != nullptr ? unit : find_stream_at_point(place);
    }
    DrawItem* stream = find_stream_at_point(place);
    return stream != nullptr ? stream : units_.first_at(place, lies_on_edge);
}

std::optional<Point> Ties::safe_place(Tied what, const DrawItem& entity, Segment segment,
                                      Point wanted) const {
    // The wanted place is accepted without a check that it is on the segment.
    if (is_safe(what, entity, wanted)) return wanted;
    const double length = point_distance(segment.start, segment.end);
    double away = least_step;
    // A segment without length never enters the loop, which keeps the division by length valid.
    while (away < length) {
        const Point step = segment.vector() * (away / length);
        for (const Point place : {wanted + step, wanted - step}) {
            if (point_in_widened_box(segment.start, segment.end, place) && is_safe(what, entity, place)) {
                return place;
            }
        }
        // Up to 4 from the wanted place the step is 0.25; at 8 it is already 0.5.
        away += std::max(least_step, away * step_share);
    }
    return std::nullopt;
}

bool Ties::is_safe(Tied what, const DrawItem& entity, Point place) const {
    const Point kept = stored(place);
    for (const double x : {-rounding_margin, rounding_margin}) {
        for (const double y : {-rounding_margin, rounding_margin}) {
            // All four corners around the stored position must give the same entity, since
            // rounding may move it either way on both axes.
            if (entity_at(what, kept + Point{x, y}) != &entity) return false;
        }
    }
    return true;
}

}  // namespace moxten
