/*
 * Runs the dgnmaker tool: it checks the arguments, copies the start of the seed file, converts the
 * drawing behind it and commits the result. DesignConverter receives the drawing's things in
 * millimetres, scales them to whole UORs and passes them to a DesignFile, which encodes them. Line
 * width becomes a weight, and ends of level and upright lines are lengthened by half of it. Texts
 * are held back so that pieces of one long line can be joined, and are written when the run ends.
 */
#include "tools/dgnmaker/design_converter.h"

#include <algorithm>
#include <array>

#include "common/angles.h"
#include "common/numbers.h"
#include "common/text.h"
#include "tools/converter.h"
#include "tools/dgnmaker/design_file.h"
#include "tools/figures.h"

namespace moxten {
namespace {

constexpr double millimetres_per_inch = 25.4;
constexpr double weights_per_millimetre = 8.0;
constexpr std::size_t longest_line_string = 50;
// Limits both the joining of texts and the length of a single one.
constexpr std::size_t longest_text = 120;

constexpr double tallest_small_text = 3.175;  // an eighth of an inch
constexpr int small_font = 31;
constexpr int large_font = 32;

struct DesignScales {
    // The default gives 3200 / 25.4, about 126 UORs to the millimetre.
    double scale_draw = 3200.0;  // UORs to the inch
    double scale_line_thick = 1.0;
};

Point truncated(Point point) {
    // Cuts towards zero, so 68.5 becomes 68 and -68.5 becomes -68.
    return {std::trunc(point.x), std::trunc(point.y)};
}

Point away_in_x(Point end, Point neighbour, double distance) {
    return {end.x < neighbour.x ? end.x - distance : end.x + distance, end.y};
}

// The end of a horizontal or vertical line moves outwards, so that two thick ones meet in a full corner.
Point lengthened(Point end, Point neighbour, double distance) {
    if (end.x == neighbour.x) return {end.x, end.y < neighbour.y ? end.y - distance : end.y + distance};
    if (end.y == neighbour.y) return away_in_x(end, neighbour, distance);
    // A slanting line keeps its end. The comparisons above are exact, so the slightest slant
    // counts.
    return end;
}

// The last point of a line string asks first whether its line is level, which only tells where the last two
// points coincide.
Point lengthened_last(Point end, Point neighbour, double distance) {
    return end.y == neighbour.y ? away_in_x(end, neighbour, distance) : lengthened(end, neighbour, distance);
}

// Whole degrees, except for a sliver of less than one. A sweep of 0 would be read as a full circle.
double design_sweep(const record::Arc& arc) {
    constexpr double least_sweep = 0.00001;
    const double sweep = arc.begin - arc.end;
    // A sliver keeps its fraction, since cutting it to whole degrees would give 0. The lower limit
    // still makes at least 3 units at 360000 to the degree, where 0.000001 would vanish.
    if (sweep > 0.0 && sweep < 1.0) return std::max(sweep, least_sweep);
    // A begin of 90 and an end of 0 give 90. A begin of 0 and an end of 90 give -90, which a full
    // turn lifts to 270. A difference of 360 leaves 0 and becomes 360.
    const double whole = std::fmod(std::trunc(sweep), full_turn);
    return whole > 0.0 ? whole : whole + full_turn;
}

// A line of text that is too long for one record goes on in the next, exactly where the first one ends.
bool continues(const record::Text& group, const record::Text& next) {
    const LabelFields& label = group.label;
    const Point end =
        label.position + direction(label.angle) * (static_cast<double>(group.text.size()) * label.width);
    // At angle 0, a group of 120 characters 2 mm wide that starts at x 10 ends at x 250, and the
    // next text must start there. The look has to match exactly, the position only within the
    // tolerance.
    return next.label.height == label.height && next.label.width == label.width &&
           next.label.angle == label.angle && next.colour == group.colour && next.layer == group.layer &&
           within(next.label.position, end, converter_tolerance);
}

class DesignConverter : public Converter {
public:
    DesignConverter(DesignScales scales, DesignFile& file)
        : uors_per_millimetre_(scales.scale_draw / millimetres_per_inch),
          scale_line_thick_(scales.scale_line_thick),
          file_(file) {}

    // Drawing layers are used directly as design levels, so a layer without a level of that number
    // is left out.
    bool converts_layer(int layer) const override { return layer >= 0 && layer < level_count; }

    void convert_line(const DrawnLine& line) override { write_line_element(line); }
    void convert_polygon(const UnitPolygon& polygon) override { write_shape(polygon.vertices); }
    void convert_arc(const record::Arc& arc) override { write_arc_element(arc); }

    void convert_text(const record::Text& text) override {
        // The length is that of everything joined so far: 70 and 50 characters still fit together,
        // 70 and 51 do not. A text that cannot join makes the held group go out first, which keeps
        // the order of the drawing.
        if (group_ && group_->text.size() + text.text.size() <= longest_text && continues(*group_, text)) {
            group_->text += text.text;
            return;
        }
        end_texts();
        group_ = text;
        group_->text = copy_bounded(text.text, longest_text);
    }

    void end_texts() override {
        // Does nothing when no text is held, so it may be called at any time.
        if (group_) write_text_element(*group_);
        group_.reset();
    }

private:
    // Rounds to the nearest whole UOR: at the default scale 1 mm is 125.98 and becomes 126.
    double uors(double length) const { return std::nearbyint(length * uors_per_millimetre_); }
    Point uors(Point point) const { return {uors(point.x), uors(point.y)}; }

    Symbology symbology_of(const LineFields& line) const {
        const int weight = double_to_int(weights_per_millimetre * line.width * scale_line_thick_);
        // Very wide lines are held at the heaviest weight.
        return {line.layer, line.style, std::clamp(weight, 0, heaviest_weight)};
    }

    // In millimetres, of the width that a weight stands for.
    double half_width(const Symbology& symbology) const {
        // Goes back from the weight and not from the drawing's width, so that the lengthening
        // matches the rounded and limited weight in the file. Weight 4 at scale 1 gives 0.25 mm.
        return symbology.weight / (2.0 * weights_per_millimetre * scale_line_thick_);
    }

    void write_line_element(const DrawnLine& line) {
        const Symbology symbology = symbology_of(line.line);
        Segment rest = line.segment;
        // Streams, patterns and lines with an arrowhead keep their ends. The points are still in
        // millimetres here, and so is the distance.
        if (line.kind == DrawnKind::PLAIN && line.arrowhead < stored(converter_tolerance)) {
            const double distance = half_width(symbology);
            rest = {lengthened(rest.start, rest.end, distance), lengthened(rest.end, rest.start, distance)};
        }
        // Each gap closes one piece at its stop and opens the next at its resume, so two gaps make
        // three lines. This relies on the gaps being in order from start to end.
        for (const Gap& gap : line.bends) {
            file_.write_line(symbology, {uors(rest.start), uors(gap.stop)});
            rest.start = gap.resume;
        }
        // Only the last piece carries the arrowhead. Its end is pulled back to the base of the
        // head before that piece is written.
        if (line.has_arrowhead()) rest.end = write_stream_geometry(rest, line);
        file_.write_line(symbology, {uors(rest.start), uors(rest.end)});
    }

    // Writes the arrowhead, if it fits, and gives the point at which the line then stops.
    Point write_stream_geometry(Segment shaft, const DrawnLine& line) {
        const auto head = Arrowhead::at_end_of(shaft, line.arrowhead, default_arrowhead_length);
        // Without room for a head the line runs on to its full end.
        if (!head) return shaft.end;
        const Segment left = head->inner_stroke(Barb::LEFT);
        const Segment right = head->inner_stroke(Barb::RIGHT);
        // One unbroken path draws the whole head: from the base to the tip, round the two inner
        // strokes and back to the tip, then round the barbs to the tip again. The order of the
        // points is what makes the strokes.
        std::array vertices = {head->base(),
                               head->tip,
                               left.start,
                               left.end,
                               right.end,
                               right.start,
                               head->tip,
                               head->barb(Barb::LEFT),
                               head->barb(Barb::RIGHT),
                               head->tip};
        for (Point& vertex : vertices) vertex = uors(vertex);
        // Only the level is passed on, so the head does not take the style or weight of its line.
        file_.write_line_string_body({.level = line.line.layer}, vertices);
        return head->base();
    }

    // Each run of visible edges that look alike becomes one line string.
    void write_shape(const std::vector<PolygonVertex>& vertices) {
        // A vertex carries the look of the edge that leads to it. Take a first vertex that is
        // invisible, then two edges of look A and one of look B. The fourth vertex writes points 1
        // to 3, keeps point 3 as the new start and adds itself, and the last call writes points 3
        // and 4.
        std::vector<Point> run;
        Symbology of_run;
        for (const PolygonVertex& vertex : vertices) {
            const Symbology of_edge = symbology_of(LineFields::of(vertex.line));
            const bool visible = vertex.line.colour != 0 && converts_layer(vertex.line.layer);
            if (!visible || of_edge != of_run || run.size() == longest_line_string) {
                write_run(run, of_run);
                // A visible edge needs the previous point as its start, so that one stays. An
                // invisible edge leaves nothing, and its own vertex then opens the next run.
                run.erase(run.begin(), visible ? run.end() - 1 : run.end());
            }
            run.push_back(uors(vertex.position));
            of_run = of_edge;
        }
        write_run(run, of_run);
    }

    // The run is taken by value because its ends are moved. The caller's last point may start the
    // next run and must stay where it was.
    void write_run(std::vector<Point> run, const Symbology& symbology) {
        if (run.size() < 2) return;
        // Unlike in write_line_element, the points are already in UORs, and so is the distance. At
        // the defaults weight 4 gives 31.5, so a level run from x 100 to 200 becomes 68 to 231.
        const double distance = uors_per_millimetre_ * half_width(symbology);
        run.front() = truncated(lengthened(run.front(), run[1], distance));
        run.back() = truncated(lengthened_last(run.back(), run[run.size() - 2], distance));
        file_.write_line_string_body(symbology, run);
    }

    // The drawing's arcs run clockwise, so this one starts at the other's end.
    void write_arc_element(const record::Arc& arc) {
        const double radius = uors(arc.radius);
        // The second axis is left unrounded here, and the file makes it whole when it writes it.
        file_.write_arc(symbology_of(arc.line),
                        {uors(arc.centre), radius, radius * arc.aspect, arc.end, design_sweep(arc)});
    }

    void write_text_element(const record::Text& text) {
        const TagType type = text.tag_type;
        if (type != TagType::NAME && type != TagType::RESULTS && type != TagType::VARIABLE) return;
        // The layer has to be tested here because texts arrive from every layer.
        if (!converts_layer(text.layer) || text.text.empty()) return;

        // The origin is rounded, but width and height keep their fractions, because the file turns
        // them into multipliers.
        DesignText element{.origin = uors(text.label.position),
                           .width = text.label.width * uors_per_millimetre_,
                           .height = text.label.height * uors_per_millimetre_,
                           .angle = text.label.angle,
                           .font = text.label.height > tallest_small_text ? large_font : small_font,
                           .characters = text.text};
        // Comes last because the range is worked out from the fields set above.
        element.range = text_range(element);
        file_.write_text(text.layer, element);
    }

    // From half a height below the baseline to half a height above the capitals, without the last gap.
    static Box text_range(const DesignText& text) {
        constexpr double gap_behind_character = 0.4;
        const Point along = direction(text.angle);
        const double below = 0.5 * text.height;
        const double above = 1.5 * text.height;
        const double length =
            (static_cast<double>(text.characters.size()) - gap_behind_character) * text.width;
        // Ten characters 100 wide and 100 high at the origin, at angle 0, have a length of 960 and
        // span (0, -50) to (960, 150). At 90 degrees the same text spans (-150, 0) to (50, 960).
        return Box::spanning(
            truncated(text.origin - Point{above * along.y, below * along.x}),
            truncated(text.origin + along * length + Point{below * along.y, above * along.x}));
    }

    double uors_per_millimetre_;
    double scale_line_thick_;
    DesignFile& file_;
    // The text that is still open to continuation, empty between runs.
    std::optional<record::Text> group_;
};

// An argument outside its range leaves the default.
DesignScales scales_of(const std::vector<std::string>& arguments) {
    const auto argument_or = [&](std::size_t index, double least, double greatest, double fallback) {
        const double value = index < arguments.size() ? real_argument(arguments[index]) : fallback;
        // A scale_draw of 1 lies below 2 and gives 3200, just as a missing argument does. The
        // lower limits also keep the later divisions away from zero.
        return value >= least && value <= greatest ? value : fallback;
    };
    const DesignScales defaults;
    return {argument_or(3, 2.0, 100000.0, defaults.scale_draw),
            argument_or(4, 0.1, 10.0, defaults.scale_line_thick)};
}

InputFile open_seed(const Files& files, const std::string& argument, int bytes) {
    const std::string name = with_extension_if_none(argument, ".dgs");
    const auto content = files.read_bytes(name);
    if (!content) throw ToolFailure("Could not find Intergraph seed file " + name);
    // The negative case is tested before the cast, which would turn it into a huge number. The
    // full size of the seed is allowed.
    if (bytes < 0 || static_cast<std::size_t>(bytes) > content->size()) {
        throw ToolFailure(
            formatted("Could not copy %d bytes: seed file %s has %zu", bytes, name.c_str(), content->size()));
    }
    return {name, content->substr(0, bytes)};
}

}  // namespace

int design_converter_main(const Invocation& call) {
    return reporting_failure(call.console, [&] {
        const std::vector<std::string>& arguments = call.arguments;
        if (arguments.size() < 3 || arguments.size() > 5) {
            throw ToolFailure(
                "Proper syntax:\ndgnmaker FILENAME moxten.dgs bytes [scale_draw(3200)] "
                "[scale_line_thick(1)]");
        }
        // Both inputs are opened before the output, so a missing seed or a bad byte count stops
        // the run before there is an output file.
        const InputFile seed = open_seed(call.files, arguments[1], whole_argument(arguments[2]));
        const InputFile drawing = open_drawing(call.files, arguments[0]);
        const std::string name = without_extensions(drawing.name) + ".DGN";
        OutputFile output(call, name, {drawing.name, seed.name}, "Could not open design file " + name);

        // The seed must go in before any element, since the elements follow it and the padding at
        // the end counts its bytes too.
        output.append(seed.content);
        DesignFile file(output);
        DesignConverter converter(scales_of(arguments), file);
        convert_drawing(drawing.content, converter, call.console);
        // The conversion has already passed on the last held text, so the end mark can follow. A
        // failure before commit leaves the output uncommitted.
        file.finish();
        output.commit();
    });
}

}  // namespace moxten
