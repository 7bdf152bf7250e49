// Going through the network: the streams at a point or a unit, and the edges of a unit.
#pragma once

#include <optional>
#include <vector>

#include "common/elements.h"
#include "common/layers.h"
#include "model/listener.h"

namespace moxten {

// The stream lines among a point's in_list or out_list, in order.
std::vector<DrawItem*> streams_in(const std::vector<DrawItem*>& links);

// Those that end at the point, then those that start there, each of them once.
std::vector<DrawItem*> streams_at(const ConnectionPoint& point);

// The stream lines that enter and that leave a unit, point by point.
std::vector<DrawItem*> inlet_streams(const UnitPolygon& unit);
std::vector<DrawItem*> outlet_streams(const UnitPolygon& unit);

struct StreamCount {
    int count = 0;
    bool same_fluid_class = true;  // all of them have the expected one
};

StreamCount count_unit_streams(const std::vector<DrawItem*>& streams, FluidClass expected_fluid_class);

struct StreamStep {
    DrawItem* stream = nullptr;
    int number = 0;  // from 1, in the order of the walk
};

// The stream after `current` (the first after none), going round and round. When no stream leaves the unit or
// the point, the user is told and the result is nothing.
std::optional<StreamStep> next_stream_from_polygon(const UnitPolygon& unit, const DrawItem* current,
                                                   ModelListener& listener);
std::optional<StreamStep> next_stream_from_point(const ConnectionPoint& point, const DrawItem* current,
                                                 ModelListener& listener);

// The edge of a unit that ends at the vertex with this index.
struct UnitEdge {
    DrawItem* unit = nullptr;
    std::size_t vertex = 1;

    Segment segment() const;
    const LineAttributes& line() const;
    bool operator==(const UnitEdge&) const = default;
};

// How far the walk over edges goes. The wider two apply only to the units of a part with a group file.
enum class EdgeWalk { UNIT, PART, PART_FILE };

// The first visible edge from the one nearest to a point on; nothing when the walk has none.
std::optional<UnitEdge> first_polygon_edge(const ItemList& items, DrawItem& unit, Point near, EdgeWalk walk);

// The next visible edge, going round and round.
std::optional<UnitEdge> next_polygon_edge(const ItemList& items, UnitEdge current, EdgeWalk walk);

}  // namespace moxten
