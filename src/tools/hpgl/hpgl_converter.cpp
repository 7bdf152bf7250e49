/*
 * Plots a drawing after two readings of its text: read_settings gathers the invisible layers and
 * the arrowhead proportion, and only then does convert_drawing get the same text together with an
 * HpglConverter. The converter sends lines, polygons and arcs straight to the Plotter, and texts
 * and bubbles through Lettering, which writes to the same Plotter. Both therefore share one pen
 * and one position, and a text in between changes where the next line starts from.
 */
#include "tools/hpgl/hpgl_converter.h"

#include <algorithm>
#include <ostream>

#include "common/lines.h"
#include "common/stroke_font.h"
#include "common/text.h"
#include "tools/converter.h"
#include "tools/figures.h"
#include "tools/hpgl/lettering.h"
#include "tools/hpgl/plotter.h"

namespace moxten {
namespace {

// The letters that fit into a bubble, without and with the codes that move the baseline.
constexpr std::size_t bubble_letters = 4;
constexpr std::size_t longest_bubble_text = 8;

// What stands at the end of a drawing and decides how everything before it is plotted.
struct DrawingSettings {
    LayerInvisible invisible;
    double arrowhead_length = default_arrowhead_length;
};

DrawingSettings read_settings(std::string_view text) {
    DrawingSettings settings;
    RecordParser parser;
    for_each_line(text, [&](std::string_view line) {
        // Sub-records are parsed only under a viewpoint header, and other lines only when they
        // start with S or IN. A skipped line also drops the header, so that sub-records after it
        // are not taken for those of an earlier viewpoint.
        const bool wanted = is_sub_record(line) ? parser.header() == Header::VIEWPOINT
                                                : line.starts_with('S') || line.starts_with("IN");
        if (!wanted) return parser.drop_header();
        const Record parsed = parser.parse(line);
        if (const auto* flag = std::get_if<record::LayerFlag>(&parsed)) settings.invisible.set(flag->layer);
        const auto* kept = std::get_if<record::Settings>(&parsed);
        // Arrowheads divide by this value, so one that is zero or negative once stored is ignored
        // and the value before it stays. Of several usable records the last one counts.
        if (kept && stored(kept->arrowhead_length) > 0.0F) settings.arrowhead_length = kept->arrowhead_length;
    });
    return settings;
}

// Codes that move the baseline take no room in the bubble, so each raises the limit by one: a name
// with two of them keeps six characters. From four codes on the limit stays at eight.
std::string bubble_name(char glyph, std::string_view name) {
    const auto shifts = std::ranges::count_if(name, shifts_baseline);
    return glyph + copy_bounded(name, std::min(bubble_letters + shifts, longest_bubble_text));
}

// A value is as short as a name where that only costs decimals. Any other cut would show a different number.
std::string bubble_value(float value) {
    // 12.345 becomes 12.3 and 1234.5 becomes 1234, as only decimals are lost. 12345.6 has its
    // point too far right, 12345 has none and 1.5e-05 has an exponent, so these stay whole.
    const std::string digits = formatted("%g", value);
    const bool cuts_decimals = digits.find('.') <= bubble_letters && digits.find('e') == std::string::npos;
    return value_glyph + (cuts_decimals ? copy_bounded(digits, bubble_letters) : digits);
}

// Holds the dialect and the plotter by reference, so both must outlive it; the settings are
// copied. The lettering is built on the same plotter.
class HpglConverter : public Converter {
public:
    HpglConverter(const Dialect& dialect, const PlotOptions& options, const DrawingSettings& settings,
                  Plotter& plotter)
        : dialect_(dialect),
          settings_(settings),
          plotter_(plotter),
          lettering_(plotter, dialect, options.scale) {}

    // The range test comes first because the layer is then used as an index.
    bool converts_layer(int layer) const override { return is_layer(layer) && !settings_.invisible[layer]; }
    bool connects_every_layer() const override { return false; }

    void convert_line(const DrawnLine& line) override { plot_line(line); }
    void convert_polygon(const UnitPolygon& polygon) override { plot_polygon(polygon.vertices); }
    void convert_arc(const record::Arc& arc) override { plotter_.plot_circle(arc); }
    void convert_control_element(const ControlElement& control) override { plot_control_element(control); }
    void convert_text(const record::Text& text) override { plot_text_record(text); }

private:
    // Draws up to the stop of each gap and goes on from its resume point. Where the two are equal
    // the bend is a mere corner, and the next stretch starts where the pen already is. Only the
    // last stretch can carry the arrowhead.
    void plot_line(const DrawnLine& line) {
        plotter_.select(line.line);
        Point from = line.segment.start;
        for (const Gap& gap : line.bends) {
            if (!plotter_.is_at(from)) plotter_.move_to(from);
            plotter_.draw_to(gap.stop);
            if (gap.resume != gap.stop) plotter_.move_to(gap.resume);
            from = gap.resume;
        }
        if (line.has_arrowhead()) return plot_arrow_head({from, line.segment.end}, line);
        if (!plotter_.is_at(from)) plotter_.move_to(from);
        plotter_.draw_to(line.segment.end);
    }

    void plot_arrow_head(Segment shaft, const DrawnLine& line) {
        // An arrow that starts at the tip of the last one goes on without a move. For any other
        // start the move is written even if the pen is there already, as it is after a bend.
        if (last_arrow_point_ != shaft.start || !plotter_.is_at(shaft.start)) plotter_.move_to(shaft.start);
        // The setting serves as the ratio of the head's length to half the width of its base: with
        // a head 6 long and a ratio of 3, the barbs lie 2 to either side of the shaft. Without a
        // head, the draw at the end makes the whole shaft.
        if (const auto head = Arrowhead::at_end_of(shaft, line.arrowhead, settings_.arrowhead_length)) {
            plotter_.draw_to(head->base());
            fill_arrow_head(*head);
            // Filling has left the pen at the tip and the width at zero. The outline gets the
            // line's width back and runs from the tip over both barbs; the draw to the shaft's end
            // closes it.
            plotter_.set_width(line.line.width);
            plotter_.draw_to(head->barb(Barb::LEFT));
            plotter_.draw_to(head->barb(Barb::RIGHT));
        }
        plotter_.draw_to(shaft.end);
        last_arrow_point_ = shaft.end;
    }

    // Zero width keeps the strokes from becoming bands, and a solid line type keeps a dashed line
    // from leaving holes in the head. The line type is not put back here: the next select does
    // that.
    void fill_arrow_head(const Arrowhead& head) {
        plotter_.set_width(0.0);
        plotter_.select_line_type(solid_style);
        plotter_.draw_to(head.tip);
        for (const Barb side : {Barb::LEFT, Barb::RIGHT}) {
            const Segment stroke = head.inner_stroke(side);
            // With the pen lifted, plot_to is a plain move and only the inner stroke is inked.
            // With the pen down, the way there is inked as well: first along the edge from the
            // tip, then across the head from one side to the other.
            if (dialect_.lifts_pen_in_arrowheads) plotter_.pen_up();
            plotter_.plot_to(stroke.start);
            plotter_.draw_to(stroke.end);
        }
        plotter_.move_to(head.tip);
    }

    // A vertex carries the line of the edge that ends at it, so the line of the first vertex is
    // not used. Edges without a colour or on a layer that is not converted are left out one by
    // one.
    void plot_polygon(const std::vector<Vertex>& vertices) {
        // The bounds are tested here so that the loop may ask about the vertex after the last.
        const auto ends_drawn_edge = [&](std::size_t i) {
            return i > 0 && i < vertices.size() && vertices[i].line.colour > 0 &&
                   converts_layer(vertices[i].line.layer);
        };
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            if (ends_drawn_edge(i)) {
                plotter_.select(LineFields::of(vertices[i].line));
                plotter_.draw_to(vertices[i].position);
            } else if (ends_drawn_edge(i + 1)) {
                // Moves only where a drawn edge begins. If just the edge from vertex 2 to vertex 3
                // is visible, nothing is written for 0 and 1, then a move to 2 and a line to 3.
                plotter_.move_to(vertices[i].position);
            }
        }
    }

    void plot_text_record(const record::Text& text) {
        if (!converts_layer(text.layer) || text.text.empty()) return;
        lettering_.plot_symbol_text(text.label, text.colour, copy_bounded(text.text, max_text_length));
        // The lettering has taken the pen elsewhere, so the next arrow must begin with a move.
        last_arrow_point_.reset();
    }

    void plot_control_element(const ControlElement& control) {
        // A control element of kind BOTH shows the name of its first specification in its own
        // bubble, once that specification is built. The test also precedes the call of front(),
        // which needs a specification to be there.
        const bool named_by_variable =
            control.control_kind == ControlKind::BOTH && control.spec_kind() != SpecKind::BEING_BUILT;
        const char glyph = control_glyph(control.control_kind);
        if (glyph != '\0' && converts_layer(control.layer)) {
            const std::string& name = named_by_variable ? control.specifications.front().name : control.name;
            // The cut to eight comes first, so that only shift codes among those characters can
            // raise the limit in bubble_name.
            const std::string text = bubble_name(glyph, copy_bounded(name, longest_bubble_text));
            plot_symbol(control.label, control.colour, text, turned_name_glyph);
        }
        plot_specifications(control);
        for (const MeasurementNode& node : control.measurements) {
            if (node.being_built()) break;
            if (converts_layer(node.layer)) {
                plot_symbol(node.label, node.colour, bubble_name(measurement_glyph, node.name),
                            turned_name_glyph);
                plot_symbol(node.label, node.colour, bubble_value(node.measured), turned_value_glyph);
            }
            // Outside the layer test, because plot_polygon checks the layer of each edge by
            // itself.
            plot_polygon(node.vertices);
        }
    }

    // The first bubble shows the letter of the kind as a capital, and so does the first of each pair of
    // SPLINEAR.
    void plot_specifications(const ControlElement& control) {
        // For a letter X, three specifications of an ordinary kind show X, x, x, and four of
        // SPLINEAR show X, x, X, x. The count goes on even where the bubbles are hidden.
        char letter = spec_glyph(control.spec_kind());
        int count = 0;
        for (const SpecNode& node : control.specifications) {
            if (node.being_built()) break;
            if (converts_layer(control.layer)) {
                // The first name of kind BOTH already stands in the control element's own bubble
                // and is not repeated.
                if (count > 0 || control.control_kind != ControlKind::BOTH) {
                    plot_symbol(node.label, control.colour, bubble_name(specification_glyph, node.name),
                                turned_name_glyph);
                }
                plot_symbol(node.label, control.colour, {mark_glyph, letter}, turned_mark_glyph);
            }
            plot_polygon(node.vertices);
            const bool ends_pair = ++count % 2 == 0 && node.spec_kind == SpecKind::SPLINEAR;
            letter = ends_pair ? spec_glyph(node.spec_kind) : lower_case(letter);
        }
    }

    void plot_symbol(const Label& label, int colour, const std::string& text, char turned_glyph) {
        lettering_.plot_upright_symbol(LabelFields::of(label), colour, text, turned_glyph);
        last_arrow_point_.reset();
    }

    const Dialect& dialect_;
    DrawingSettings settings_;
    Plotter& plotter_;
    Lettering lettering_;
    std::optional<Point> last_arrow_point_;
};

PlotOptions options_of(const std::vector<std::string>& arguments) {
    PlotOptions options;
    if (arguments.size() > 1) {
        const auto scale = positive_argument(arguments[1]);
        if (!scale) throw ToolFailure("scale " + arguments[1] + " is not a positive number");
        options.scale = *scale;
    }
    // Relies on plot_drawing having refused three arguments, which would give an origin with only
    // one coordinate. "A.DRA 2 10 20 3" means scale 2, origin (10, 20) and pen 3.
    if (arguments.size() > 3) options.origin = {real_argument(arguments[2]), real_argument(arguments[3])};
    if (arguments.size() > 4) options.single_pen = whole_argument(arguments[4]);
    return options;
}

void plot_drawing(const Dialect& dialect, const Invocation& call) {
    const std::size_t count = call.arguments.size();
    if (count == 0 || count == 3 || count > 5) {
        throw ToolFailure("Proper syntax:\n" + std::string(dialect.program) +
                          " FILENAME.DRA [scale] [origin_x origin_y] [single_pen_#]");
    }
    const InputFile drawing = open_drawing(call.files, call.arguments.front());
    // The options are read before the output is opened, so a bad scale ends the run first.
    const PlotOptions options = options_of(call.arguments);
    const std::string name = without_extensions(drawing.name).append(dialect.extension);
    OutputFile output(call, name, {drawing.name}, "Could not open " + name);

    Plotter plotter(dialect, options, output);
    HpglConverter converter(dialect, options, read_settings(drawing.content), plotter);
    convert_drawing(drawing.content, converter, call.console);
    // The closing line end must be written before the commit, and the size reported below includes
    // it. A failure thrown earlier skips the commit.
    plotter.finish();
    output.commit();
    call.console << formatted("%s: %zu bytes\n\n", name.c_str(), output.size());
}

}  // namespace

int wpplot_main(const Invocation& call) {
    return reporting_failure(call.console, [&] { plot_drawing(wpplot_dialect, call); });
}

int hpplot_main(const Invocation& call) {
    return reporting_failure(call.console, [&] { plot_drawing(hpplot_dialect, call); });
}

}  // namespace moxten
