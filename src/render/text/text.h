// Lettering: the texts and symbols of the drawing, which go wherever the pen's output goes, and the texts of
// the message area and the menus, which go straight to the device.
#pragma once

#include <optional>
#include <string_view>

#include "common/attributes.h"
#include "common/point.h"
#include "common/stroke_font.h"
#include "render/text/bitmap_fonts.h"

namespace moxten {

class Device;
class Pen;

// Millimetres and degrees.
struct TextStyle {
    double height = 0.0;
    double width = 0.0;  // of one character
    double angle = 0.0;
};

constexpr TextStyle text_style(const Label& label) {
    return {label.height, label.width, label.angle};
}

// In the pen's colour, thin and solid. The position is the left end of the baseline.
void draw_stroke_text(Pen& pen, Point position, const TextStyle& style, std::string_view text);

// A text that begins with a symbol. Where it would read upside down, the symbol keeps its angle and the rest
// is turned back, placed by `turned_glyph`. A first code of 0 makes the text empty.
void draw_upright_symbol(Pen& pen, Point position, const TextStyle& style, std::string_view text,
                         char turned_glyph);

enum class TextFrame {
    CROSS,   // over the cell of a text that is being placed
    I_BEAM,  // at an insertion point inside a text
    BOX,     // around the next character at the end of a text
};

// Marks the place after `count` characters, in XOR, so that a second call removes the mark. Returns the point
// to which the pointer should move; the cross leaves it where it is.
std::optional<Point> draw_text_frame(Pen& pen, Point position, const TextStyle& style, int count,
                                     TextFrame frame);

struct UiTextStyle {
    UiFont font = UiFont::MEDIUM;
    int colour = 7;
    std::optional<int> pitch = std::nullopt;  // pixels; the font's character width unless given
};

// As much of the text as fits the display's width, inside the clip window. The device's colour, line and
// position stay as they are, here and below.
void draw_ui_text(Device& device, int x, int y, const UiTextStyle& style, std::string_view text);

// A menu row of control symbols, at the place and with the pitch that a text in the large font would have.
void draw_picture_row(Device& device, int x, int y, int colour, std::string_view symbols);

}  // namespace moxten
