// The lettering of drawings and plots: glyphs of pen strokes in a cell of 12 by 12 units, whose origin is the
// left end of the baseline. Codes from 128 up are the symbols of control elements.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "common/control_element.h"
#include "common/point.h"

namespace moxten {

inline constexpr double font_cell = 12.0;

// These two only move what follows by half a cell.
inline constexpr char half_line_down = 30;
inline constexpr char half_line_up = 31;

// A bubble hangs below its origin and leaves the origin where a name of four letters is centred inside it.
inline constexpr char specification_glyph = '\x80';
inline constexpr char measurement_glyph = '\x8D';

// These draw nothing. From the origin of a bubble they move to the place of its kind letter or its value.
inline constexpr char mark_glyph = '\x85';
inline constexpr char value_glyph = '\x8E';

// The same places in a bubble that stands on its head, for a text that is turned back by half a turn.
inline constexpr char turned_name_glyph = '\x84';
inline constexpr char turned_mark_glyph = '\x86';
inline constexpr char turned_value_glyph = '\x8F';

inline constexpr std::array<char, 9> control_glyphs = {
    0, specification_glyph, '\x81', '\x82', '\x83', measurement_glyph, 0, 1, 2};

inline constexpr std::array<char, 23> spec_glyphs = {'0', '=', 'E', '%', 'R', 'P', 'L', 'S',
                                                     'T', '%', '%', '%', '<', '>', 'l', 'm',
                                                     'v', 'd', 'C', 'O', 'V', 'D', ' '};

// 0 for a kind that has no symbol; such an element shows no name either.
constexpr char control_glyph(ControlKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < control_glyphs.size() ? control_glyphs[index] : '\0';
}

// A blank for a kind that has no letter.
constexpr char spec_glyph(SpecKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < spec_glyphs.size() ? spec_glyphs[index] : ' ';
}

constexpr bool is_symbol(char code) {
    return static_cast<unsigned char>(code) >= 128;
}

constexpr bool reads_upside_down(double degrees) {
    return (degrees > 90.0 && degrees <= 270.0) || (degrees <= -90.0 && degrees > -270.0);
}

enum class PenCode { DRAW, MOVE };

struct Stroke {
    PenCode pen = PenCode::MOVE;
    Point to;  // font units
};

struct StrokeGlyph {
    std::span<const Stroke> strokes;  // the first is always a move
    Point advance;                    // the origin of the next glyph
    Box extent;                       // of the strokes, when there are any
};

// Curves are bevelled corners in small lettering, where anything finer would only blur.
enum class GlyphDetail { BEVELLED, ROUNDED };

// A code that has no glyph draws nothing and does not advance.
const StrokeGlyph& stroke_glyph(char code, GlyphDetail detail = GlyphDetail::ROUNDED);

}  // namespace moxten
