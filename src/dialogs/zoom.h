// The "Zoom" command, which changes the drawing scale, and the scales that suit the grid.
#pragma once

#include <optional>

#include "common/view.h"

namespace moxten {

class Shell;

// The size of a pixel in twentieths of a millimetre. A scale is grid compatible when that is a whole number.
constexpr double grid_steps(double scale, double mm_per_pixel) {
    return scale * mm_per_pixel * 20.0;
}

// How far the view is from that, in such steps.
double grid_misfit(const View& view);

// A preset is one key of the command, carried out without asking.
// Leaves only "Quit" in the command bar. The second point may have changed; the first has not.
void zoom_command(Shell& shell, std::optional<char> preset = std::nullopt);

}  // namespace moxten
