// The texts of the message area and the menus, which are placed in pixels.
#include "common/numbers.h"
#include "render/device/device.h"
#include "render/text/bitmap_glyphs.h"
#include "render/text/text.h"

namespace moxten {
namespace {

// `unit` is the pixels of one font unit.
void stroke_at(Device& device, const StrokeGlyph& glyph, Point origin, double unit, int colour) {
    const auto kept_pen = device.keep_pen();
    device.set_draw_colour(colour);
    device.set_line_style(0);
    Pixel from;
    for (const Stroke& stroke : glyph.strokes) {
        const Point exact = origin + stroke.to * unit;
        const Pixel to{round_half_away(exact.x), round_half_away(exact.y)};
        if (stroke.pen == PenCode::DRAW) device.clipped_line(from, to);
        from = to;
    }
}

// The narrow glyphs stand in the middle of their cells, so that a broad one keeps clear of them.
void draw_small_glyph(Device& device, Pixel corner, int colour, char code) {
    const std::size_t index = broad_letters.find(code);
    if (index == std::string_view::npos) {
        device.draw_matrix(device.fonts.ui_font(UiFont::SMALL).glyph(code), corner + Pixel{1, 0}, colour);
        return;
    }
    const GlyphBytes glyphs = sheet_glyphs(broad_sheet);
    device.draw_matrix(BitMatrix(glyphs).subspan(index * broad_sheet.rows, broad_sheet.rows), corner, colour);
}

void draw_ui_character(Device& device, Pixel at, const UiTextStyle& style, char code) {
    const bool large = style.font == UiFont::LARGE;
    const Pixel corner = at + Pixel{0, large ? 1 : -1};
    if (device.fonts.loaded() && style.font == UiFont::SMALL) {
        draw_small_glyph(device, corner, style.colour, code);
    } else if (device.fonts.loaded()) {
        device.draw_matrix(device.fonts.ui_font(style.font).glyph(code), corner, style.colour);
    } else {
        const Point baseline{static_cast<double>(at.x), at.y + (large ? 4.0 : 1.0)};
        const double unit = device.fonts.character_width(style.font) / font_cell;
        stroke_at(device, stroke_glyph(code, GlyphDetail::BEVELLED), baseline, unit, style.colour);
    }
}

}  // namespace

void draw_ui_text(Device& device, int x, int y, const UiTextStyle& style, std::string_view text) {
    const int width = device.fonts.character_width(style.font);
    const int room = std::max((device.width() - x - 1) / width, 0);
    for (const char code : text.substr(0, room)) {
        // Any other code is a blank here: a symbol or a half line would reach out of the text's field.
        if (BitmapFont::has_glyph(code)) draw_ui_character(device, {x, y}, style, code);
        x += style.pitch.value_or(width);
    }
}

void draw_picture_row(Device& device, int x, int y, int colour, std::string_view symbols) {
    constexpr double unit = 2.4 / font_cell;
    // The rows are laid out for headings at this pitch; under wider ones the symbols move apart.
    constexpr double layout_pitch = 6.0;
    const double spread = device.fonts.character_width(UiFont::LARGE) / layout_pitch;
    Point origin;
    for (const char code : symbols) {
        const StrokeGlyph& glyph = stroke_glyph(code);
        stroke_at(device, glyph, {x + std::round(origin.x * unit * spread), y + origin.y * unit}, unit,
                  colour);
        origin += glyph.advance;
    }
}

}  // namespace moxten
