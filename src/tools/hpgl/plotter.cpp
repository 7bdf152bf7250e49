/*
 * Turns moves, lines, arcs and labels into HP-GL commands, and millimetres into plotter units on
 * the way. Pen, line type, direction and character size are compared with what was last sent, so a
 * command that bypassed these methods would leave the remembered state wrong. Output passes
 * through advance_line, which breaks lines between commands. Drawing leads through plot_to, which
 * fills a band around the line when the width calls for it.
 */
#include "tools/hpgl/plotter.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "common/fixed_point.h"
#include "common/numbers.h"
#include "common/text.h"
#include "tools/figures.h"

namespace moxten {
namespace {

constexpr double plotter_unit = 0.025;  // millimetres
// Must be a power of two, because select_pen uses one less as a bit mask.
constexpr int pen_count = 8;
constexpr std::size_t name_length = 2;  // of every command
constexpr std::size_t most_values = 3;  // of "AA"
// Each value is followed by one more character, a comma or the final semicolon.
constexpr std::size_t longest_command = name_length + most_values * (longest_fixed + 1);
constexpr std::size_t longest_line = 78;
constexpr double direction_length = 50.0;

// Resets the plotter and asks for the XON/XOFF handshake.
constexpr std::string_view initialisation = "IN;\033.I161;;17:\033.N;19:";

}  // namespace

// Counts the item on the line, and tells whether it starts a new one: one that would take the line past its
// longest does.
bool Plotter::advance_line(std::size_t item_length) {
    // An item that ends exactly at the limit still fits. One longer than a whole line is not split
    // but gets a line of its own.
    const bool breaks = line_length_ + item_length > longest_line;
    line_length_ = (breaks ? 0 : line_length_) + item_length;
    return breaks;
}

// Inline, so that where an item is a literal, the copy knows its length.
inline void Plotter::plot_output(std::string_view item) {
    if (advance_line(item.size())) output_.append('\n');
    output_.append(item);
}

// The command goes behind the place of the line break that it may need, so that it reaches the file in one
// piece.
template <int decimals, typename... Numbers>
void Plotter::command(std::string_view name, Numbers... values) {
    static_assert(sizeof...(values) <= most_values);
    std::array<char, 1 + longest_command> item;
    item[0] = '\n';
    char* const start = item.data() + 1;
    char* end = std::copy_n(name.data(), name_length, start);
    ((end = write_fixed(end, static_cast<double>(values), decimals), *end++ = ','), ...);
    // The last comma becomes the semicolon: "PA10,20," turns into "PA10,20;". Without any value
    // this would overwrite the name, so a command needs at least one.
    end[-1] = ';';
    const auto length = static_cast<std::size_t>(end - start);
    output_.append({advance_line(length) ? item.data() : start, end});
}

Plotter::Plotter(const Dialect& dialect, const PlotOptions& options, OutputFile& output)
    : dialect_(dialect), options_(options), output_(output) {
    plot_output(initialisation);
}

void Plotter::finish() {
    plot_output("\n");
}

void Plotter::pen_up() {
    if (std::exchange(pen_is_down_, false)) plot_output("PU;");
}

void Plotter::pen_down() {
    if (!std::exchange(pen_is_down_, true)) plot_output("PD;");
}

void Plotter::select_pen(int colour) {
    const int wanted = options_.single_pen > 0 ? options_.single_pen : colour;
    // Wraps the number into 1 to 8: 8 stays 8, 9 becomes 1 and 0 becomes 8. A single pen from the
    // options wraps in the same way.
    const int pen = ((wanted - 1) & (pen_count - 1)) + 1;
    if (std::exchange(pen_, pen) != pen) command("SP", pen);
}

void Plotter::select_line_type(int style) {
    // Styles past the table start again, so 9 takes the entry of 1. Type and length are compared
    // together, as two styles may share a type and differ in length.
    const PlotLineType wanted =
        dialect_.line_types[static_cast<std::size_t>(style - 1) % dialect_.line_types.size()];
    if (std::exchange(line_type_, wanted) == wanted) return;
    plot_output(wanted.type == 0 ? "LT;" : formatted("LT%d,%.1f;", wanted.type, wanted.length));
}

void Plotter::select(const LineFields& line) {
    select_pen(line.colour);
    select_line_type(line.style);
    set_width(line.width);
}

void Plotter::plot_to(Point point) {
    const Point target = plotter_units(point);
    // Remembered because fill_band leaves the pen up. After a band, the command below is only a
    // move to the target and the pen is then lowered again; without one, it draws the line itself.
    // After an arc or a label the start is unknown and no band is filled.
    const bool draws = pen_is_down_;
    if (draws && position_) fill_band(*position_, target);
    plot_absolute(target);
    if (draws) pen_down();
}

void Plotter::move_to(Point point) {
    pen_up();
    plot_to(point);
}

void Plotter::draw_to(Point point) {
    pen_down();
    plot_to(point);
}

// A thick line is a band of parallel strokes. Those of a solid one reach out to half discs at its ends.
void Plotter::fill_band(Point from, Point to) {
    // In plotter units. A width of 1 at scale 1 gives 20, and with wpplot 0.2 * 20 = 4 strokes per
    // side, hence 9 strokes that lie 5 units apart.
    const double half_width = options_.scale * width_ * 0.5 / plotter_unit;
    const int strokes_per_side = truncate_to_int(dialect_.strokes_per_unit * half_width);
    const double length = point_distance(from, to);
    // A line too thin for a stroke on either side is left to plot_to. A length of zero would be a
    // divisor below.
    if (strokes_per_side <= 0 || length <= 0.0) return;

    const double outermost = strokes_per_side;
    // Divided by the length because it is multiplied by the full run, which has that length.
    const double step = half_width / (outermost * length);
    const Point run = to - from;
    const bool solid = line_type_ && line_type_->type == 0;
    const auto stroke = [&](double place) {
        // Pythagoras, counted in strokes: with 4 per side the middle stroke reaches 4 steps beyond
        // the ends and the outermost none, which rounds the ends.
        const double reach = solid ? std::sqrt(outermost * outermost - place * place) : 0.0;
        const Point offset = perpendicular(run) * (place * step);
        const Point extension = run * (reach * step);
        pen_up();
        plot_absolute(from + offset - extension);
        pen_down();
        plot_absolute(to + offset + extension);
    };
    for (int place = strokes_per_side; place > 0; --place) {
        stroke(place);
        stroke(-place);
    }
    stroke(0);
    pen_up();
}

void Plotter::plot_circle(const record::Arc& arc) {
    select(arc.line);
    const ArcAngles angles(arc.begin, arc.end);
    const double units_per_millimetre = options_.scale / plotter_unit;
    const double width = arc.line.width;
    const int steps =
        std::max(0, truncate_to_int(dialect_.strokes_per_unit * (units_per_millimetre * width)));
    for (int pass = 0; pass <= steps; ++pass) {
        // Spreads the passes over the width from the inner edge to the outer: with wpplot at scale
        // 1, a width of 1 gives 9 radii from 0.5 less to 0.5 more, 0.125 apart. A thin arc has one
        // pass at its own radius, which also avoids dividing by zero.
        const double radius = steps == 0 ? arc.radius : arc.radius - width / 2.0 + pass * width / steps;
        if (angles.is_full_circle()) {
            move_to(arc.centre);
            // CI draws around the current point and returns to it, so the remembered position
            // still holds.
            command("CI", units_per_millimetre * radius);
        } else {
            // The arc runs clockwise, but a positive sweep in AA runs counter-clockwise, so it is
            // drawn from its end: from 90 to 0 starts at 0 and sweeps 90.
            move_to(arc.centre + direction(angles.end) * radius);
            pen_down();
            const Point centre = plotter_units(arc.centre);
            command("AA", centre.x, centre.y, double_to_int(angles.sweep()));
            position_.reset();
        }
    }
}

void Plotter::set_direction(double degrees) {
    if (std::exchange(direction_, degrees) == degrees) return;
    // DI takes a vector of which only the direction counts. Its length keeps the two decimals
    // precise: 30 degrees gives 43.30,25.00.
    const Point run = direction(degrees) * direction_length;
    command<2>("DI", run.x, run.y);
}

void Plotter::label(Point position, Point size, std::string_view characters) {
    if (std::exchange(size_, size) != size) command<3>("SI", size.x, size.y);
    move_to(position);
    // Sent as one item, so that no line break falls inside the label, where it would be plotted.
    // The characters must not contain the terminator.
    plot_output("LB" + std::string(characters) + label_terminator);
    position_.reset();
}

Point Plotter::plotter_units(Point point) const {
    // At scale 2 with the origin at 1, an x of 11 becomes 10 * 2 / 0.025 = 800 units.
    return (point - options_.origin) * options_.scale / plotter_unit;
}

void Plotter::plot_absolute(Point target) {
    command("PA", target.x, target.y);
    // Kept unrounded although the command carries whole units, so is_at compares exact values.
    position_ = target;
}

}  // namespace moxten
