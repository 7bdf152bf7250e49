// Which items of a drawing a band of a plot has to draw. The first band notes the dots that each item could
// reach in any band; each later band then draws only the items that reach into it, and those that could still
// ask for another band. No other item could set a dot or carry the plot on, so every band comes out as if
// all the items had been drawn into it.
#pragma once

#include <functional>
#include <vector>

#include "common/draw_item.h"
#include "render/pen/pen.h"

namespace moxten {

class BandIndex {
public:
    using Draw = std::function<void(const DrawItem&)>;

    // Into the band that the pen plots into. The items stay the same, unchanged, from band to band.
    void draw_items(Pen& pen, const ItemList& items, const Draw& draw);

private:
    struct Reach {
        const DrawItem* item;
        Box dots;
    };

    void note_reaches(Pen& pen, const ItemList& items, const Draw& draw);

    bool noted_ = false;
    std::size_t item_count_ = 0;
    std::vector<Reach> reaches_;  // of the items that draw anything at all, in order
};

}  // namespace moxten
