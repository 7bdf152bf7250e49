// Joining the items of a part that is put down to the drawing around it, in a time that grows with the
// drawing once and not again for each item.
#pragma once

#include <span>
#include <unordered_map>

#include "common/elements.h"

namespace moxten {

// Makes the very network, point IDs and list orders that connect_placed_stream for each stream and
// connect_polygon_streams for each unit would make, in the order of the items.
void connect_placed_items(Elements& elements, std::span<DrawItem* const> items, double tolerance);

// Hands out point IDs as next_free_point_id finds them, to points that then carry them.
class FreePointIds {
public:
    explicit FreePointIds(const PointList& points);

    // The first ID from `candidate` on that no point carries, else the first from 1 on.
    int take(int candidate);

private:
    std::unordered_map<int, int> later_;  // each taken ID, with a later one to try instead
};

}  // namespace moxten
