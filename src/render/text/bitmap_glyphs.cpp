/*
 * Makes the glyphs of the pixel fonts, one byte for each row with the leftmost pixel in the top
 * bit. Some sizes are read from pictures of a whole sheet, some are such a sheet with rows left
 * out, and the rest are drawn from the stroke font. sized_glyphs then puts a box in the place of
 * the last glyph, and glyph_widths measures the result, so it must be given the finished glyphs of
 * the same size.
 */
#include "render/text/bitmap_glyphs.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "common/numbers.h"
#include "common/stroke_font.h"
#include "common/text.h"
#include "platform/pixel.h"

namespace moxten {
namespace {

constexpr int leftmost_pixel = 0x80;

// Below this size a glyph is a mere speck.
constexpr int least_legible_size = 3;

using GlyphRows = std::span<std::uint8_t>;

// A view into the vector: writing to it changes the glyphs, and it must not be used after the
// vector has grown.
GlyphRows glyph_rows(GlyphBytes& glyphs, int index, int rows) {
    return GlyphRows(glyphs).subspan(static_cast<std::size_t>(index) * rows, rows);
}

// Draws stroke glyphs with their capital height, small-letter height and descenders on whole rows.
class GlyphRaster {
public:
    GlyphRaster(const BitmapMetrics& metrics, GlyphRows rows) : metrics_(metrics), rows_(rows) {}

    void draw(const StrokeGlyph& glyph) {
        Point pen;
        for (const Stroke& stroke : glyph.strokes) {
            // Any other pen code just moves the pen to the end of the stroke.
            if (stroke.pen == PenCode::DRAW) line(fitted(pen), fitted(stroke.to));
            pen = stroke.to;
        }
    }

private:
    static constexpr double letter_width = 8.0;
    static constexpr double descender_depth = 4.0;

    // The column, and the row from the top. A tie goes to the left and upwards, but columns are rounded
    // outwards from the middle, so that a symmetrical letter stays symmetrical.
    Pixel fitted(Point unit) const {
        const int base = metrics_.capital_rows - 1;
        const int last_row = metrics_.rows - 1;
        // Heights from 0 to font_cell fill the rows from the base up to row 0, and depths down to
        // 4 units fill those below it. With 8 capital rows out of 10, the base is row 7 and a
        // depth of 4 reaches 7 + 2 = row 9.
        const double down = unit.y >= 0.0 ? base * (1.0 - unit.y / font_cell)
                                          : base - unit.y / descender_depth * (last_row - base);
        const auto column = [&](double x) { return nearest(x / letter_width * metrics_.cell_width); };
        // The right half is measured from the right edge. At a cell width of 6, x = 2 gives 1.49,
        // column 1, and x = 6 gives 6 - 1 = 5. Rounded directly, 4.49 would give 4 and the letter
        // would lean.
        const int x =
            unit.x <= letter_width / 2 ? column(unit.x) : metrics_.cell_width - column(letter_width - unit.x);
        // The cell width itself is a valid column, as the glyph box is one pixel wider. The limits
        // also keep line from writing outside the rows.
        return {std::clamp(x, 0, metrics_.cell_width), std::clamp(nearest(down), 0, last_row)};
    }

    static int nearest(double value) { return round_half_away(value - 0.01); }

    // Always stepped from the upper end, and by the same amounts to the left as to the right.
    void line(Pixel from, Pixel to) {
        if (from.y > to.y) std::swap(from, to);
        // As many steps as the longer direction has pixels, so that the line has no holes. At
        // least 1, or a single dot would divide by zero.
        const int steps = std::max({std::abs(to.x - from.x), to.y - from.y, 1});
        for (int step = 0; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            rows_[from.y + round_half_away((to.y - from.y) * t)] |=
                leftmost_pixel >> (from.x + round_half_away((to.x - from.x) * t));
        }
    }

    BitmapMetrics metrics_;
    GlyphRows rows_;
};

GlyphBytes stroked_glyphs(const BitmapMetrics& metrics) {
    GlyphBytes glyphs(static_cast<std::size_t>(BitmapFont::glyph_count) * metrics.rows);
    for (int i = 0; i < BitmapFont::glyph_count; ++i) {
        const auto code = static_cast<char>(BitmapFont::first_code + i);
        GlyphRaster(metrics, glyph_rows(glyphs, i, metrics.rows))
            .draw(stroke_glyph(code, GlyphDetail::BEVELLED));
    }
    return glyphs;
}

GlyphBytes with_rows(const GlyphSheet& sheet, std::initializer_list<int> kept) {
    const GlyphBytes whole = sheet_glyphs(sheet);
    GlyphBytes glyphs;
    for (int i = 0; i < BitmapFont::glyph_count; ++i) {
        // The number of kept rows must equal the rows of the metrics for that size, because the
        // glyphs are later found by that distance.
        for (const int row : kept) glyphs.push_back(whole[i * sheet.rows + row]);
    }
    return glyphs;
}

GlyphBytes letters_of_size(int size) {
    switch (size) {
        case 3: return with_rows(narrow_sheet, {0, 2, 3, 4, 6, 7});
        case 4: return with_rows(narrow_sheet, {0, 2, 3, 4, 6, 7, 8});
        case 5: return with_rows(narrow_sheet, {0, 1, 2, 3, 4, 6, 7, 8});
        case narrow_sheet_size: return sheet_glyphs(narrow_sheet);
        case large_sheet_size: return sheet_glyphs(large_sheet);
        default: return stroked_glyphs(bitmap_metrics[size]);
    }
}

void draw_hollow_box(GlyphRows rows, int last_column) {
    // The last column must lie between 0 and 7. For 5 the sides are 0x84 and the top and bottom
    // 0xFC; for 0 the box shrinks to a single column of dots.
    std::ranges::fill(rows, leftmost_pixel | leftmost_pixel >> last_column);
    rows.front() = rows.back() = static_cast<std::uint8_t>(0xFF << (7 - last_column));
}

}  // namespace

GlyphBytes sheet_glyphs(const GlyphSheet& sheet) {
    const std::vector<std::string_view> lines = split_lines(sheet.picture.substr(1));
    const std::size_t pitch = sheet.columns + 1;
    GlyphBytes glyphs;
    for (std::size_t top = 1; top < lines.size(); top += sheet.rows + 1) {
        // The first line of a row of glyphs decides how many it holds, so the lines below it must
        // be as long.
        for (std::size_t left = 0; left < lines[top].size(); left += pitch) {
            for (int row = 0; row < sheet.rows; ++row) {
                std::uint8_t bits = 0;
                for (int column = 0; column < sheet.columns; ++column) {
                    if (lines[top + row][left + column] == '#') bits |= leftmost_pixel >> column;
                }
                glyphs.push_back(bits);
            }
        }
    }
    return glyphs;
}

GlyphBytes sized_glyphs(int size) {
    constexpr int open_box_size = 11;
    const BitmapMetrics& metrics = bitmap_metrics[size];
    GlyphBytes glyphs = letters_of_size(size);
    // Index 95 is the glyph of code 127.
    const GlyphRows box = glyph_rows(glyphs, BitmapFont::glyph_count - 1, metrics.rows);
    draw_hollow_box(box, size < least_legible_size ? 0 : metrics.cell_width);
    // Row 1 has just the two sides, so copying it over the bottom leaves the box open below.
    if (size == open_box_size) box.back() = box[1];
    return glyphs;
}

std::vector<std::uint8_t> glyph_widths(int size, const GlyphBytes& glyphs) {
    std::vector<std::uint8_t> widths(BitmapFont::glyph_count, 1);
    if (size < least_legible_size) return widths;
    const BitmapMetrics& metrics = bitmap_metrics[size];
    for (int i = 0; i < BitmapFont::glyph_count; ++i) {
        // Laying all rows over each other shows which columns have ink anywhere in the glyph.
        std::uint8_t inked = 0;
        for (int row = 0; row < metrics.rows; ++row) inked |= glyphs[i * metrics.rows + row];
        // The width runs from the first to the last inked column: 0x70 has 1 zero before and 4
        // after, so 8 - 1 - 4 = 3. A blank glyph needs its own case, since its 8 zeros would count
        // at both ends and give -8.
        widths[i] = inked == 0 ? metrics.space_width : 8 - std::countl_zero(inked) - std::countr_zero(inked);
    }
    return widths;
}

}  // namespace moxten
