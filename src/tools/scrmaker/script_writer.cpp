/*
 * Writes lines, arcs, texts, polygon edges and block insertions as AutoCAD commands. Before the
 * geometry of an element the setters compare its layer, colour and line type with the values last
 * written. write_edge leaves its command open in open_command_, and a setter closes it only when
 * it has something to write, so end_outline must be called before any other kind of element
 * follows.
 */
#include "tools/scrmaker/script_writer.h"

#include <algorithm>
#include <utility>

#include "common/fixed_point.h"
#include "common/stroke_font.h"
#include "tools/figures.h"

namespace moxten {
namespace {

constexpr int script_decimals = 6;

// A text whose proportions are those of the style needs no fitting.
bool has_style_proportions(const LabelFields& label, double width_factor) {
    constexpr double greatest_squared_misfit = 0.001;
    // With a factor of 0.8, height 2.5 and width 2.0 give a misfit of 0. Width 2.1 gives about
    // 0.048, squared 0.0023, so that text is fitted. A width of 0 never matches.
    const double misfit = label.width > 0.0 ? 1.0 - width_factor * label.height / label.width : 1.0;
    return misfit * misfit < greatest_squared_misfit;
}

}  // namespace

ScriptWriter::ScriptWriter(const ScriptSettings& settings, OutputFile& output)
    : settings_(settings), output_(output) {
    // The style is named after its font. Its height of 0 makes TEXT ask for a height each time,
    // which write_text answers.
    write("STYLE ", settings.font, " ", settings.font, " 0 ", settings.text_width_factor, " 0 N N N\n");
}

void ScriptWriter::select(const LineFields& line) {
    set_layer(line.layer);
    set_colour_of(line);
    set_line_type(line.style);
}

void ScriptWriter::select_for_block(const LineFields& line) {
    set_layer(line.layer);
    if (!settings_.thickness_of(line.width)) set_colour(line.colour);
    set_line_type(line.style);
}

void ScriptWriter::write_line(const DrawnLine& line) {
    select(line.line);
    Segment rest = line.segment;
    // A line from 0 to 10 with a gap from 4 to 5 gives 0-4 here and 5-10 below. The gaps must come
    // in order along the line.
    for (const Gap& gap : line.bends) {
        write_segment({rest.start, gap.stop}, line.line);
        rest.start = gap.resume;
    }
    const auto head = line.has_arrowhead()
                          ? Arrowhead::at_end_of(rest, line.arrowhead, default_arrowhead_length)
                          : std::nullopt;
    write_segment({rest.start, head ? head->base() : rest.end}, line.line);
    if (!head) return;
    set_line_type(solid_style);
    // No width is given, because the piece just written has set it for a wide line. The c closes
    // the triangle and ends the command.
    write(line_command(weight_of(line.line)), head->tip, " ", head->barb(Barb::LEFT), " ",
          head->barb(Barb::RIGHT), " c\n");
}

// The drawing's arcs run clockwise, so these go from the end to the start.
void ScriptWriter::write_arc(const record::Arc& arc) {
    set_layer(arc.line.layer);
    set_line_type(arc.line.style);
    set_colour_of(arc.line);

    const ArcAngles angles(arc.begin, arc.end);
    const Point centre = arc.centre;
    const Point start = centre + direction(angles.begin) * arc.radius;
    const Point end = centre + direction(angles.end) * arc.radius;
    // With centre (10, 10), radius 4 and aspect 0.5 the first axis runs from (6, 10) to (14, 10)
    // and the last point lies 2 from the centre.
    if (angles.is_full_circle() && arc.aspect != 1.0) {
        const Point across{arc.radius, 0.0};
        write("ELLIPSE ", centre - across, " ", centre + across, " ",
              centre + perpendicular(across) * arc.aspect, "\n");
    } else if (weight_of(arc.line) == Weight::THIN) {
        if (angles.is_full_circle()) return write("CIRCLE ", centre, " ", Length{arc.radius}, "\n");
        write("ARC ", end, " C ", centre, " ", start, "\n");
    } else {
        // The command below always gives its width, so the memory must follow. Otherwise a later
        // line as wide as the one before the arc would go out without a width and take that of the
        // arc.
        polyline_width_ = stored(arc.line.width);
        write("PLINE ", end, " w ", Length{arc.line.width}, "  a ce ", centre);
        if (angles.is_full_circle()) return write(" a 180 cl\n");
        write(" ", start, " \n");
    }
}

void ScriptWriter::write_text(const record::Text& text) {
    const LabelFields& label = text.label;
    const bool left_justified = has_style_proportions(label, settings_.text_width_factor);
    set_layer(text.layer);
    set_colour(left_justified && settings_.left_justify_colour > 0 ? settings_.left_justify_colour
                                                                   : text.colour);

    const Point along = direction(label.angle);
    const Point half_line = perpendicular(along) * (label.height / 2.0);
    Point start = label.position;
    for (std::string_view rest = std::string_view(text.text).substr(0, max_text_length); !rest.empty();) {
        // A shift character moves the baseline by half the height and takes up no width. With
        // height 2 and width 1, a 2 after "A" and half_line_up starts 1 along from the A and 1 off
        // its baseline.
        if (shifts_baseline(rest.front())) {
            start += rest.front() == half_line_up ? half_line : -half_line;
            rest.remove_prefix(1);
            continue;
        }
        const std::string_view piece(rest.begin(), std::ranges::find_if(rest, shifts_baseline));
        const Point end = start + along * (static_cast<double>(piece.size()) * label.width);
        if (left_justified) {
            write("TEXT ", start, " ", Length{label.height}, " ", label.angle, " ");
        } else {
            // The two ends fix both the angle and the width, so neither is given.
            write("TEXT F ", start, " ", end, " ", Length{label.height}, " ");
        }
        write_characters(piece);
        start = end;
        rest.remove_prefix(piece.size());
    }
}

void ScriptWriter::write_insert(const PartMapping& mapping, Point position,
                                const record::Placement& placement) {
    // With attributes the blank ends the angle, and the line end is one empty answer to the prompt
    // for them.
    write("INSERT ", mapping.block, " ", position, " ", placement.x_scale, " ", placement.y_scale, " ",
          placement.angle, mapping.has_attributes ? " \n" : "\n");
}

void ScriptWriter::write_edge(Segment edge, const LineFields& line) {
    // The setters come before the look at open_command_, since a change ends the open command and
    // a new one must then start here.
    set_colour_of(line);
    set_line_type(line.style);
    set_layer(line.layer);
    const Weight weight = weight_of(line);
    if (open_command_ != weight) {
        end_command(" ");
        write(line_command(weight));
        open_command_ = weight;
    }
    write_ends(edge, line);
}

// A width that no range holds is wide, so with an empty table everything is.
ScriptWriter::Weight ScriptWriter::weight_of(const LineFields& line) const {
    return settings_.thickness_of(line.width) ? Weight::THIN : Weight::WIDE;
}

void ScriptWriter::set_colour(int colour) {
    // Colours below 1 are written as 1. The memory starts empty, so the first colour is always
    // written.
    colour = std::max(colour, 1);
    if (std::exchange(colour_, colour) == colour) return;
    end_command(" ");
    write("COLOR ", colour, "\n");
}

void ScriptWriter::set_colour_of(const LineFields& line) {
    const Thickness* thickness = settings_.thickness_of(line.width);
    set_colour(thickness ? thickness->colour : line.colour);
}

void ScriptWriter::set_layer(int layer) {
    if (std::exchange(layer_, layer) == layer) return;
    end_command(" ");
    // The blank ends the name, and the line end leaves the LAYER command, which goes on asking for
    // options.
    write("LAYER M ", layer, " \n");
}

// A style that has no name is solid.
void ScriptWriter::set_line_type(int style) {
    auto entry = static_cast<std::size_t>(style - 1);
    // Style 0 wraps to a huge number and falls back to entry 0, as style 9 does with its 8.
    if (entry >= settings_.line_types.size()) entry = 0;
    if (std::exchange(line_type_, entry) == entry) return;
    end_command(" ");
    write("LINETYPE S ", settings_.line_types[entry], " \n");
}

void ScriptWriter::end_command(std::string_view ending) {
    if (std::exchange(open_command_, std::nullopt)) write(ending);
}

void ScriptWriter::write_segment(Segment segment, const LineFields& line) {
    write(line_command(weight_of(line)));
    write_ends(segment, line);
    // The blank from write_ends has finished the last point; this empty answer ends the command.
    write("\n");
}

void ScriptWriter::write_ends(Segment segment, const LineFields& line) {
    write(segment.start, " ");
    const float width = stored(line.width);
    if (weight_of(line) == Weight::WIDE && std::exchange(polyline_width_, width) != width) {
        // The second blank accepts the same value as the ending width.
        write("w ", Length{line.width}, "  ");
    }
    write(segment.end, " ");
}

void ScriptWriter::write_characters(std::string_view characters) {
    for (const char& c : characters) {
        // A carriage return would end the text and have the rest of it run as commands.
        if (c != '\r') write(c == '`' || c == '^' ? "%%d" : std::string_view(&c, 1));
    }
    // TEXT takes blanks as part of the text, so it needs a line end to finish.
    write("\n");
}

void ScriptWriter::put(double number) {
    append_fixed(text_, number, script_decimals);
}

void ScriptWriter::put(Point point) {
    put(Length{point.x});
    put(",");
    put(Length{point.y});
}

}  // namespace moxten
