// Makes the glyphs of the pixel fonts, from the hand-drawn sheets or from the stroke font.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "render/text/bitmap_fonts.h"
#include "render/text/glyph_sheets.h"

namespace moxten {

struct BitmapMetrics {
    int rows = 0;
    int cell_width = 0;
    int capital_rows = 0;
    int space_width = 0;
};

// By the text height in pixels.
inline constexpr std::array<BitmapMetrics, bitmap_font_sizes> bitmap_metrics = {{
    {2, 1, 2, 1},
    {3, 1, 3, 1},
    {5, 1, 3, 1},
    {6, 2, 5, 2},
    {7, 2, 5, 3},
    {8, 2, 6, 3},
    {9, 2, 7, 3},
    {11, 4, 8, 4},
    {12, 4, 9, 5},
    {13, 5, 10, 6},
    {14, 6, 11, 7},
    {15, 6, 12, 7},
    {16, 7, 13, 8},
    {18, 7, 14, 8},
}};

inline constexpr int narrow_sheet_size = 6;
inline constexpr int large_sheet_size = 8;

// The rows of one glyph after those of another, as a BitmapFont holds them.
using GlyphBytes = std::vector<std::uint8_t>;

GlyphBytes sheet_glyphs(const GlyphSheet& sheet);
GlyphBytes sized_glyphs(int size);

// The width of each glyph from its first inked column to its last.
std::vector<std::uint8_t> glyph_widths(int size, const GlyphBytes& glyphs);

}  // namespace moxten
