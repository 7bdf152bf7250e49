#include "render/plot/laser_stream.h"

#include "common/text.h"

namespace moxten {
namespace {

// In dots.
constexpr int top_margin = 60;

// As many dots, with one of them moved aside.
char safe_byte(std::uint8_t byte) {
    switch (byte) {
        case unsafe_byte::end_of_file: return 25;
        case unsafe_byte::tab: return 5;
        case unsafe_byte::line_feed: return 18;
        default: return static_cast<char>(byte);
    }
}

}  // namespace

// Reset, paper, no side margins, no top margin, 300 dots to the inch, and the cursor.
std::string laser_page_set_up(const Paper& paper) {
    return formatted("\033E\033&l%dA\0339\033&l0E\033*t300R\033*p0x%dY", paper.code, top_margin);
}

void append_laser_row(std::string& stream, std::string_view bytes) {
    append_formatted(stream, "\033*b%zuW", bytes.size());
    stream += bytes;
}

std::string laser_band(const RasterRows& rows) {
    std::string stream(laser_raster_start);
    std::string bytes;
    for (int row = 0; row < rows.count(); ++row) {
        bytes.resize(std::max(inked_length(rows[row]), 1));
        std::ranges::transform(rows[row].first(bytes.size()), bytes.begin(), safe_byte);
        append_laser_row(stream, bytes);
    }
    return stream.append(laser_raster_end);
}

}  // namespace moxten
