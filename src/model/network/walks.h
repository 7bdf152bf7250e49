// Going through the network: the streams at a point or a unit, and the edges of a unit.
#pragma once

#include <optional>
#include <vector>

#include "common/draw_item.h"
#include "common/elements.h"
#include "common/layers.h"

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

// The edge of a unit that ends at the vertex with this index.
struct UnitEdge {
    DrawItem* unit = nullptr;
    std::size_t vertex = 1;

    Segment segment() const;
    bool operator==(const UnitEdge&) const = default;
};

// The first visible edge from the one nearest to a point on, going round; nothing when the unit has none.
std::optional<UnitEdge> first_polygon_edge(DrawItem& unit, Point near);

}  // namespace moxten
