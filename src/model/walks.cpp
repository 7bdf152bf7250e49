/*
 * Steps through the streams and edges of the network, working out each next one from the current
 * one, so that no position is kept between calls. Stream steps collect the stream lines of a unit
 * or point afresh and take the one behind the current. Edge steps try the vertices of a unit in
 * turn and, when they run out, follow the item list and its part markers to the next unit.
 */
#include "model/walks.h"

#include <algorithm>

#include "common/text.h"
#include "model/geometry.h"

namespace moxten {
namespace {

std::vector<DrawItem*> streams_at(const std::vector<ConnectionPoint*>& points,
                                  std::vector<DrawItem*> ConnectionPoint::*links) {
    std::vector<DrawItem*> streams;
    for (const ConnectionPoint* point : points) {
        for (DrawItem* item : point->*links) {
            if (item->is<StreamLine>()) streams.push_back(item);
        }
    }
    return streams;
}

// Needs at least one stream, which both callers check first. A current stream that is not in the
// list gives index 0. After the last of three, (2 + 1) % 3 leads back to index 0, reported as
// number 1.
StreamStep stream_after(const std::vector<DrawItem*>& streams, const DrawItem* current) {
    const auto found = std::ranges::find(streams, current);
    const std::size_t index = found == streams.end() ? 0 : (found - streams.begin() + 1) % streams.size();
    return {streams[index], static_cast<int>(index) + 1};
}

// Gives back the same unit when the walk may not leave it or meets no other. The end of the list
// stops a PART walk, while PART_FILE goes on from the first item.
DrawItem& next_unit(const ItemList& items, DrawItem& unit, EdgeWalk walk) {
    if (walk == EdgeWalk::UNIT || unit.as<UnitPolygon>().group_marker() != GroupMarker::IN_GROUP) return unit;
    for (DrawItem* item = &unit;;) {
        item = items.next(*item);
        if (item == nullptr && walk == EdgeWalk::PART_FILE) item = items.first();
        if (item == nullptr) return unit;
        if (item->is<UnitPolygon>()) return *item;
        if (const auto* marker = item->get_if<PartMarker>()) {
            if (marker->is_start) return unit;
            // A marker that is no start sends the search on from behind its partner; this is what
            // closes the circle within a part.
            item = marker->partner;
        }
    }
}

// The edge itself when it is visible.
std::optional<UnitEdge> visible_edge_from(const ItemList& items, UnitEdge edge, EdgeWalk walk) {
    // The starting unit is not noted at first, so the walk can enter it once more and try the
    // edges before its start. Within one unit of five vertices, a walk from edge 3 tries 3 and 4,
    // then 1 to 4, and then gives up.
    std::vector<const DrawItem*> searched;
    for (;;) {
        for (; edge.vertex < edge.unit->as<UnitPolygon>().vertices.size(); ++edge.vertex) {
            if (edge.line().colour != 0) return edge;
        }
        edge = {&next_unit(items, *edge.unit, walk)};
        if (std::ranges::find(searched, edge.unit) != searched.end()) return std::nullopt;
        searched.push_back(edge.unit);
    }
}

}  // namespace

std::vector<DrawItem*> streams_in(const std::vector<DrawItem*>& links) {
    std::vector<DrawItem*> streams = links;
    std::erase_if(streams, [](const DrawItem* item) { return !item->is<StreamLine>(); });
    return streams;
}

std::vector<DrawItem*> streams_at(const ConnectionPoint& point) {
    std::vector<DrawItem*> streams = streams_in(point.in_list);
    for (DrawItem* stream : streams_in(point.out_list)) {
        // A stream that also ends here was already taken from in_list.
        if (stream->as<StreamLine>().end != &point) streams.push_back(stream);
    }
    return streams;
}

std::vector<DrawItem*> inlet_streams(const UnitPolygon& unit) {
    return streams_at(unit.inlets, &ConnectionPoint::in_list);
}

std::vector<DrawItem*> outlet_streams(const UnitPolygon& unit) {
    return streams_at(unit.outlets, &ConnectionPoint::out_list);
}

StreamCount count_unit_streams(const std::vector<DrawItem*>& streams, FluidClass expected_fluid_class) {
    // An empty list gives a count of 0 and counts as having the expected class, because all_of
    // holds for no elements.
    return {static_cast<int>(streams.size()), std::ranges::all_of(streams, [&](const DrawItem* stream) {
                return fluid_class(stream->as<StreamLine>().line.layer) == expected_fluid_class;
            })};
}

std::optional<StreamStep> next_stream_from_polygon(const UnitPolygon& unit, const DrawItem* current,
                                                   ModelListener& listener) {
    const std::vector<DrawItem*> streams = outlet_streams(unit);
    if (!streams.empty()) return stream_after(streams, current);
    const Point first = unit.vertices.front().position;
    listener.acknowledge(
        formatted("No stream leaving Polygon with vertices starting at (%g,%g)", first.x, first.y));
    return std::nullopt;
}

std::optional<StreamStep> next_stream_from_point(const ConnectionPoint& point, const DrawItem* current,
                                                 ModelListener& listener) {
    const std::vector<DrawItem*> streams = streams_in(point.out_list);
    if (!streams.empty()) return stream_after(streams, current);
    listener.acknowledge(formatted("No stream leaving point (ID=%d) at %g %g", point.point_id,
                                   point.position.x, point.position.y));
    return std::nullopt;
}

Segment UnitEdge::segment() const {
    const std::vector<PolygonVertex>& vertices = unit->as<UnitPolygon>().vertices;
    return {vertices[vertex - 1].position, vertices[vertex].position};
}

// The vertex that ends an edge carries its attributes, so those of vertex 0 are not reached
// through an edge.
const LineAttributes& UnitEdge::line() const {
    return unit->as<UnitPolygon>().vertices[vertex].line;
}

std::optional<UnitEdge> first_polygon_edge(const ItemList& items, DrawItem& unit, Point near, EdgeWalk walk) {
    const auto distance = [&](UnitEdge edge) {
        return point_segment_distance(near, edge.segment()).distance;
    };
    UnitEdge nearest{&unit};
    // Edge 1 is the first candidate, and the strict comparison keeps the earlier of two equally
    // near edges. Visibility plays no part yet: if the nearest edge is invisible, the walk goes
    // forward from it, even when a visible one before it is nearer.
    for (UnitEdge edge{&unit, 2}; edge.vertex < unit.as<UnitPolygon>().vertices.size(); ++edge.vertex) {
        if (distance(edge) < distance(nearest)) nearest = edge;
    }
    return visible_edge_from(items, nearest, walk);
}

std::optional<UnitEdge> next_polygon_edge(const ItemList& items, UnitEdge current, EdgeWalk walk) {
    return visible_edge_from(items, {current.unit, current.vertex + 1}, walk);
}

}  // namespace moxten
