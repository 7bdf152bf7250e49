/*
 * Clips boxes of dots to one band and sets their bits in the row order of portrait laser,
 * landscape laser or dot-matrix printing. Bits are only added, so shapes may overlap, and reaching
 * past the right edge leaves a lasting overflow flag.
 */
#include "render/plot/print_raster.h"

#include <algorithm>

namespace moxten {

PrintRaster::PrintRaster(const BandLayout& layout, int index, const LineStyleTable& line_styles)
    : layout_(layout),
      line_styles_(line_styles),
      band_(layout.band(index)),
      band_box_{{1.0 * band_.min.x, 1.0 * band_.min.y}, {1.0 * band_.max.x, 1.0 * band_.max.y}},
      rows_(layout.size.band_rows, layout.size.row_bytes) {}

Box PrintRaster::window() const {
    const Point dots = resolution();
    return {{band_.min.x / dots.x, band_.min.y / dots.y}, {band_.max.x / dots.x, band_.max.y / dots.y}};
}

void PrintRaster::note_extent(const Box& dots) {
    const int bottom = layout_.origin.y;
    // What lies wholly above or below the view asks for no further band.
    if (dots.max.y < bottom || dots.min.y > bottom + layout_.size.plot_height()) return;
    if (dots.max.x > band_.max.x + 0.5) band_overflow_ = true;
}

void PrintRaster::fill(PixelBox dots) {
    if (dots.max.y < band_.min.y || dots.min.y > band_.max.y) return;
    // Tested before the clipping below, which cuts this excess off.
    if (dots.max.x > band_.max.x) band_overflow_ = true;

    dots = dots.intersection(band_);
    if (dots.empty()) return;
    const Pixel first = dots.min - band_.min;
    const Pixel last = dots.max - band_.min;
    if (layout_.size.paper.portrait) {
        // Rows run down the page while y runs up: of 100 rows, y = 0 fills row 99.
        for (int y = first.y; y <= last.y; ++y) fill_laser_row(rows_.count() - 1 - y, first.x, last.x);
    } else if (layout_.size.head.laser_raster()) {
        for (int x = first.x; x <= last.x; ++x) fill_laser_row(x, first.y, last.y);
    } else {
        for (int x = first.x; x <= last.x; ++x) fill_needle(x, first.y, last.y);
    }
}

void PrintRaster::fill_laser_row(int row, int first, int last) {
    const std::span<std::uint8_t> bytes = rows_[row];
    const int first_byte = first / 8;
    const int last_byte = last / 8;
    // Dots 3 to 12 give head 0x1F in byte 0 and tail 0xF8 in byte 1; within a single byte, only
    // the bits in both masks are set.
    const auto head = static_cast<std::uint8_t>(0xFF >> first % 8);
    const auto tail = static_cast<std::uint8_t>(0xFF << (7 - last % 8));
    if (first_byte == last_byte) {
        bytes[first_byte] |= head & tail;
        return;
    }
    bytes[first_byte] |= head;
    std::fill(&bytes[first_byte + 1], &bytes[last_byte], std::uint8_t{0xFF});
    bytes[last_byte] |= tail;
}

// Neighbouring dots belong to successive passes of a line, and each pass has `pass_group` rows.
void PrintRaster::fill_needle(int dot, int first, int last) {
    const PrintHead& head = layout_.size.head;
    const int line = dot / head.dots_per_line();
    const int pass = dot % head.interleave;
    const int needle = dot % head.dots_per_line() / head.interleave;

    const int row = line * head.rows_per_line() + pass * head.pass_group + needle / 8;
    for (std::uint8_t& column : rows_[row].subspan(first, last - first + 1)) column |= 0x80 >> needle % 8;
}

}  // namespace moxten
