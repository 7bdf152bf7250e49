/*
 * Cuts a plot into bands that suit the memory and the print head, and scales the drawing to them.
 * choose_band_size comes first; lay_out_bands derives the resolution and origin from its result,
 * and band() then gives the dots of each band by index, from 0.
 */
#include "render/plot/band_layout.h"

#include "common/numbers.h"

namespace moxten {
namespace {

constexpr int least_laser_rows = 8;
constexpr int most_laser_rows = 317;
constexpr int least_bands_per_page = 4;
constexpr int most_dot_matrix_rows = 96;

// In bytes, less a reserve for the rest of the editor.
int usable_memory(std::int64_t free_memory) {
    const int free = truncate_to_int(static_cast<double>(free_memory));
    // Of 121,000 bytes 103,000 are used, of 100,000 it is 97,000, and 33,000 or fewer are used
    // whole.
    if (free > 120'000) return free - 18'000;
    return free > 33'000 ? free - 3'000 : free;
}

BandSize laser_bands(const PrintHead& head, const Paper& paper, int memory) {
    const int row_bytes = paper.width / 8;
    const int affordable_rows = std::max(memory / row_bytes, least_laser_rows);
    // The 1 makes up for the division rounding down, so a band has no more than the affordable
    // rows. With 300 bytes a row, 100,000 bytes and 3300 rows of paper, 333 rows are affordable
    // and 10 bands result; their 330 rows exceed the limit, so it becomes 11 bands of 300.
    int bands = std::max(paper.length / affordable_rows + 1, least_bands_per_page);
    while (paper.length / bands > most_laser_rows) ++bands;
    return {.head = head,
            .paper = paper,
            .line_width = row_bytes * 8,
            .row_bytes = row_bytes,
            .band_rows = paper.length / bands,
            .band_length = paper.length / bands,
            .bands_per_page = bands,
            .most_bands = most_plot_pages * bands};
}

BandSize dot_matrix_bands(const PrintHead& head, int line_width, int memory) {
    const int line_rows = head.rows_per_line();
    // At least one print line is taken, however little memory there is. `line_rows` must lie from
    // 1 to most_dot_matrix_rows, or the clamp's upper bound falls below its lower one.
    const int lines = std::clamp(memory / (line_width * line_rows), 1, most_dot_matrix_rows / line_rows);
    return {.head = head,
            .paper = {},
            .line_width = line_width,
            .row_bytes = line_width,
            .band_rows = lines * line_rows,
            .band_length = lines * head.dots_per_line(),
            .most_bands = truncate_to_int(most_plot_pages * head.lines_per_page() / lines)};
}

}  // namespace

BandSize choose_band_size(const PlotMode& mode, const Paper& paper, std::int64_t free_memory) {
    const int memory = usable_memory(free_memory);
    return mode.head.laser_raster() ? laser_bands(mode.head, paper, memory)
                                    : dot_matrix_bands(mode.head, mode.line_width, memory);
}

PixelBox BandLayout::band(int index) const {
    if (size.paper.portrait) {
        const int page = index / size.bands_per_page;
        // Within a page, index 0 has the highest y, and pages follow one another along x. With 4
        // bands a page, index 5 is on page 1 with 2 bands below it.
        const int bands_below = size.bands_per_page - 1 - index % size.bands_per_page;
        const Pixel corner = origin + Pixel{page * size.line_width, bands_below * size.band_length};
        return {corner, corner + Pixel{size.line_width - 1, size.band_length - 1}};
    }
    const Pixel corner = origin + Pixel{index * size.band_length, 0};
    return {corner, corner + Pixel{size.band_length - 1, size.line_width - 1}};
}

std::optional<BandLayout> lay_out_bands(const BandSize& size, const View& view) {
    const PrintHead& head = size.head;
    const double view_height = view.drawing_scale * view.world_size().y;
    // Makes the view's height fill plot_height() dots: 1800 dots for a height of 150 give 12 dots
    // for each unit in y. The same factor goes to x, which keeps the proportions.
    const double plot_scale = size.plot_height() / (head.line_resolution * view_height);
    const Point resolution = Point{head.row_resolution, head.line_resolution} * plot_scale;

    const Point corner = {resolution.x * view.window.min.x, resolution.y * view.window.min.y};
    // Tested while still in floating point, before the corner is cut to whole dots; the caller
    // must expect an empty result.
    if (!within(corner, {}, farthest_plot_dot)) return std::nullopt;
    return BandLayout{size, resolution, {truncate_to_int(corner.x), truncate_to_int(corner.y)}};
}

}  // namespace moxten
