// How a plot is cut into bands, and where each band lies on the drawing. The height of the view fills the
// printer's line, or the length of a portrait page, and the plot runs to the right from the view's left edge.
#pragma once

#include <cstdint>
#include <optional>

#include "common/view.h"
#include "platform/pixel.h"
#include "render/plot/plot_modes.h"

namespace moxten {

// In dots. A plot keeps within this distance of the origin, which leaves its arithmetic room in an int.
inline constexpr double farthest_plot_dot = 1 << 28;

// Far more than anybody means to print: only a stray element makes a plot this long, and it might never end.
inline constexpr int most_plot_pages = 10'000;

struct BandSize {
    PrintHead head;
    Paper paper;
    int line_width = 0;  // in dots
    int row_bytes = 0;
    int band_rows = 0;
    int band_length = 0;     // in dots along the row axis
    int bands_per_page = 1;  // endless paper has no page to complete
    int most_bands = 0;

    int bytes() const { return band_rows * row_bytes; }

    // In dots: what the height of the view becomes.
    int plot_height() const { return paper.portrait ? band_rows * bands_per_page : line_width; }
};

// As large as the free memory allows, but no less than can be printed. Only the laser has a
// paper.
BandSize choose_band_size(const PlotMode& mode, const Paper& paper, std::int64_t free_memory);

struct BandLayout {
    BandSize size;
    Point resolution;  // dots for each millimetre of the drawing, in x and in y
    Pixel origin;      // the dot at the lower left of the view

    // Counted from 0 in the order of printing.
    PixelBox band(int index) const;
};

// Nothing when the view lies beyond the farthest dot.
std::optional<BandLayout> lay_out_bands(const BandSize& size, const View& view);

}  // namespace moxten
