/*
 * Reads the links between points, streams and units and changes none of them. Stream lists come
 * from filtering the link lists of one point, or of a unit's inlets or outlets in turn. An edge
 * goes by the index of its end vertex, so edge indices start at 1.
 */
#include "model/network/walks.h"

#include <algorithm>

#include "common/lists.h"
#include "model/geometry.h"

namespace moxten {
namespace {

// A stream linked to two of these points is listed twice.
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

}  // namespace

std::vector<DrawItem*> streams_in(const std::vector<DrawItem*>& links) {
    std::vector<DrawItem*> streams = links;
    std::erase_if(streams, [](const DrawItem* item) { return !item->is<StreamLine>(); });
    return streams;
}

std::vector<DrawItem*> streams_at(const ConnectionPoint& point) {
    std::vector<DrawItem*> streams = streams_in(point.in_list);
    // A stream that starts and ends at this point counts as already taken from in_list.
    for (DrawItem* stream : streams_in(point.out_list)) {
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

// Every item must be a stream line. An empty list gives count 0 and same_fluid_class true.
StreamCount count_unit_streams(const std::vector<DrawItem*>& streams, FluidClass expected_fluid_class) {
    return {static_cast<int>(streams.size()), std::ranges::all_of(streams, [&](const DrawItem* stream) {
                return fluid_class(stream->as<StreamLine>().line.layer) == expected_fluid_class;
            })};
}

Segment UnitEdge::segment() const {
    const std::vector<PolygonVertex>& vertices = unit->as<UnitPolygon>().vertices;
    return {vertices[vertex - 1].position, vertices[vertex].position};
}

std::optional<UnitEdge> first_polygon_edge(DrawItem& unit, Point near) {
    const std::vector<PolygonVertex>& vertices = unit.as<UnitPolygon>().vertices;
    const auto distance = [&](UnitEdge edge) {
        return point_segment_distance(near, edge.segment()).distance;
    };
    UnitEdge nearest{&unit};
    // On equal distances the lower index stays.
    for (UnitEdge edge{&unit, 2}; edge.vertex < vertices.size(); ++edge.vertex) {
        if (distance(edge) < distance(nearest)) nearest = edge;
    }
    for (std::size_t tried = 1; tried < vertices.size(); ++tried) {
        if (vertices[nearest.vertex].line.colour != 0) return nearest;
        // Goes round from the last edge to edge 1: with 5 vertices, 3 becomes 4 and 4 becomes 1.
        // Colour 0 marks an edge to pass over.
        nearest.vertex = nearest.vertex % (vertices.size() - 1) + 1;
    }
    return std::nullopt;
}

}  // namespace moxten
