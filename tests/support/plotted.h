// Plots of a canvas, without the editor.
#pragma once

#include <cstdint>
#include <string>

namespace moxten {

struct Canvas;

// The key and the paper are values of the printer menu and of the paper menu.
struct PlotChoice {
    int key = 0;
    int paper = 0;
    std::int64_t free_memory = std::int64_t{1} << 34;
    bool every_item_in_every_band = false;  // as a plot would be without its index
};

std::string plot_stream(Canvas& canvas, const PlotChoice& choice);

}  // namespace moxten
