// Joining the items of a part that is put down to the drawing around it, and handing out point IDs to many
// points, in a time that grows with the drawing once and not again for each item or point.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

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

// Hands out point IDs as next_free_point_id finds them, to points that each give up the ID that they carried.
// Two points may carry one ID, which then stays taken until both have given it up.
class ReusedPointIds {
public:
    // For candidates from `lowest` on.
    ReusedPointIds(const PointList& points, int lowest);

    // What next_free_point_id gives a point that carries `old_id`; the point then carries that.
    int renumber(int old_id, int candidate);

private:
    static constexpr int word_bits = 64;

    void add(int id);
    void remove(int id);
    std::optional<int> first_free(int from) const;
    bool in_range(int id) const;

    int lowest_;
    std::vector<int> carriers_;         // of each ID, from the lowest on
    std::vector<std::uint64_t> taken_;  // a bit for each ID that a point carries
    std::vector<std::uint64_t> full_;   // a bit for each word of taken_ with all of its bits set
};

}  // namespace moxten
