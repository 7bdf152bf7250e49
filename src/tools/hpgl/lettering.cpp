/*
 * Splits a text into its leading symbols, which are stroked from the stroke font, and the rest,
 * which goes out as labels in the plotter's font. The position moves on with each symbol, so the
 * labels begin where the last one ends. Labels are cut into runs wherever the baseline shifts,
 * since one label has one baseline.
 */
#include "tools/hpgl/lettering.h"

#include "common/angles.h"
#include "common/stroke_font.h"
#include "tools/figures.h"

namespace moxten {
namespace {

constexpr double millimetres_per_centimetre = 10.0;

// A grave accent stands for the degree sign, which the plotter lacks. A small raised o takes its place.
constexpr char degree_sign = '`';
constexpr Point degree_size = {0.7, 0.475};    // of the size of a character
constexpr Point degree_offset = {0.3, 0.625};  // in characters
constexpr double degree_pitch = 0.989;

}  // namespace

void Lettering::plot_symbol_text(LabelFields label, int colour, std::string_view text) {
    for (; !text.empty() && is_symbol(text.front()); text.remove_prefix(1)) {
        plotter_.select({.style = solid_style, .colour = colour});
        label.position = plot_glyph(label, text.front());
    }
    if (!text.empty()) plot_text(label, colour, text);
}

// At 200 degrees the symbol is drawn at 200, then the turned glyph and the letters at 20. Both
// calls start from the same position, because the label is passed by value. The text must not be
// empty.
void Lettering::plot_upright_symbol(LabelFields label, int colour, std::string text, char turned_glyph) {
    if (reads_upside_down(label.angle)) {
        plot_symbol_text(label, colour, text.substr(0, 1));
        text.front() = turned_glyph;
        label.angle -= half_turn;
    }
    plot_symbol_text(label, colour, text);
}

Point Lettering::plot_glyph(const LabelFields& label, char code) {
    const Point turn = direction(label.angle);
    // Scales font cells to the size of the label, then turns and shifts them. The advance goes
    // through the same mapping, so the next glyph follows the label's angle.
    const auto place = [&](Point p) {
        return label.position + turned({p.x * label.width / font_cell, p.y * label.height / font_cell}, turn);
    };
    const StrokeGlyph glyph = stroke_glyph(code);
    for (const Stroke& stroke : glyph.strokes) {
        if (stroke.pen == PenCode::DRAW) {
            plotter_.draw_to(place(stroke.to));
        } else {
            plotter_.move_to(place(stroke.to));
        }
    }
    return place(glyph.advance);
}

void Lettering::plot_text(const LabelFields& label, int colour, std::string_view text) {
    // Millimetres of the drawing become centimetres on paper: at scale 2 a height of 5 gives 5 *
    // 1.13 * 2 / 10 = 1.13 with wpplot.
    const Point size =
        Point{label.width * dialect_.text_width_factor, label.height * dialect_.text_height_factor} * scale_ /
        millimetres_per_centimetre;
    const Point turn = direction(label.angle);
    const auto place = [&](Point cell) {
        return label.position + turned({cell.x * label.width, cell.y * label.height}, turn);
    };
    plotter_.set_direction(label.angle);
    plotter_.pen_up();
    plotter_.select_pen(colour);

    std::string run;  // the characters since the baseline last moved
    Point run_start;  // in characters from the start of the text, as is `next`
    Point next;
    for (const char c : text) {
        if (shifts_baseline(c)) {
            plotter_.label(place(run_start), size, run);
            run.clear();
            // A shift moves the next run by half a character height and takes no place along the
            // text: after A and a half_line_up, a 2 starts at (1, 0.5).
            next.y += c == half_line_up ? 0.5 : -0.5;
            run_start = next;
        } else if (c != label_terminator && c != device_escape) {
            if (c == degree_sign) {
                const Point cell = next + degree_offset;
                plotter_.label(place({cell.x * degree_pitch, cell.y}),
                               {size.x * degree_size.x, size.y * degree_size.y}, "o");
            }
            // A space keeps the place of the degree sign, so the run need not be broken around the
            // ring.
            run += c == degree_sign ? ' ' : c;
            ++next.x;
        }
    }
    if (!run.empty()) plotter_.label(place(run_start), size, run);
}

}  // namespace moxten
