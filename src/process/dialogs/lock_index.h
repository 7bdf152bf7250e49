// Finding the stream or the unit that a label is locked on, without measuring all of them.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "common/draw_item.h"
#include "common/layers.h"

namespace moxten {

// It stays true while no stream or unit changes; layers may be shown or hidden meanwhile.
class LockIndex {
public:
    explicit LockIndex(const ItemList& items);

    // The stream or unit that `nearest_item` finds nearest among those two kinds, when it lies no farther
    // than the reach. Nothing when none does, and also when the reach spans too much of the drawing or a
    // coordinate is not finite, for which only that search can tell.
    std::optional<DrawItem*> nearest_within(const Layers& layers, Point point, double reach) const;

private:
    struct Entry {
        Segment segment;
        int layer;
        DrawItem* item;
    };

    std::size_t column_at(double x) const;
    std::size_t row_at(double y) const;

    std::vector<Entry> entries_;  // in the order in which that search measures them
    bool plain_only_ = false;

    // A grid of square cells; each lists, from `cell_starts_[cell]` on, the entries that may be near it.
    Box bounds_{};
    double cell_size_ = 1.0;
    std::size_t columns_ = 0;
    std::size_t rows_ = 0;
    std::vector<std::size_t> cell_starts_;
    std::vector<std::size_t> cell_entries_;
};

}  // namespace moxten
