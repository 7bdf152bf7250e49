/*
 * Lists the attributes of a picked line, pattern, arc or edge as command words and ties each to
 * the field or operation behind it. adjust_point_item makes a PointItem for the pick and calls the
 * inspect method for its kind, which fills words_ and ends in offer. The edits hold references
 * into the item, to the PointItem and to locals, so they have to run before that method returns.
 * Moves, segment erasing and pattern expansion do their own erasing and drawing and are therefore
 * called without Inspector::change.
 */
#include "editor/adjust/point_items.h"

#include "common/numbers.h"
#include "common/text.h"
#include "editor/adjust/inspector.h"
#include "editor/adjust/line_edits.h"
#include "editor/adjust/moves.h"
#include "model/network/connectivity.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr Quantity radius = {"radius", 0.001, 1000.0};
constexpr Quantity begin_angle = {"begin angle", 0.0, 359.999};
// The upper limit stays below 360, so a full turn cannot be entered as an end angle.
constexpr Quantity end_angle = {"end angle", 0.0, 359.999};
constexpr Quantity aspect = {"aspect", 0.1, 10.0};
constexpr Quantity pattern_repeats = {"pattern repeats", 1, 999};
constexpr Quantity delta_x = {"delta x", -100.0, 100.0};
constexpr Quantity delta_y = {"delta y", -100.0, 100.0};
constexpr Quantity new_point_id = {"new point id", 100, 30000};

// The fuller the command bar, the shorter its words.
struct LineWords {
    const char* colour = "Color";
    const char* layer = "Layer";
    const char* thickness = "Thickness";
};

// The line that the first copy of a segment is displaced from.
Segment line_before(const Polyline& pattern, const PolylineSegment& segment) {
    // Walks from the base line over the copies of the earlier segments. If the base starts at
    // (10,0) and one earlier segment has a start step of (0,5) and 3 repeats, the result starts at
    // (10,15); the end moves by the end step in the same way. A negative repeat counts as none.
    Segment line = pattern.segment();
    for (const PolylineSegment& earlier : pattern.segments) {
        if (&earlier == &segment) break;
        const int copies = std::max(earlier.repeat, 0);
        line.start += Point(earlier.start_step) * copies;
        line.end += Point(earlier.end_step) * copies;
    }
    return line;
}

class PointItem {
public:
    PointItem(Shell& shell, AdjustMode mode, const Pick& pick)
        : shell_(shell), item_(*pick.item), piece_(pick.piece), words_(shell, mode, pick) {}

    void inspect(StreamLine& stream) {
        // A stream holds pointers to its points, so an edit here reaches a point that other
        // streams may share.
        ConnectionPoint& point = *nearer(stream.segment(), stream.start, stream.end);
        add_line(stream.line, {});
        words_.add_number('A', number_word("Arrow-length", stream.arrowhead, 1), arrow_length,
                          stream.arrowhead);
        words_.add('P', point_word("Point", point.position), [&] { move_stream_point(shell_, point); });
        words_.add('I', number_word("Id", point.point_id, 0), [&] { renumber(point); });
        add_newest(DrawingMode::PROCESS, stream.line, &stream.arrowhead);
        words_.offer("process line");
    }

    void inspect(PlainLine& line) {
        add_line(line.line, {.thickness = "Thick"});
        words_.add_number('A', number_word("Arrow", line.arrowhead, 1), arrow_length, line.arrowhead);
        add_end(nearer(line.segment(), line.start, line.end));
        words_.add_action('E', "Erase segment", [this] { erase_line_segment(shell_, item_); });
        add_newest(DrawingMode::NONPROCESS, line.line, &line.arrowhead);
        words_.offer("nonprocess line");
    }

    void inspect(Polyline& pattern) {
        add_line(pattern.line, {});
        add_end(nearer(pattern.segment(), pattern.start, pattern.end));
        PolylineSegment* segment = picked_segment(pattern);
        if (segment != nullptr && segment->repeat != 0) {
            // The end nearer to the pick decides between start step and end step. It is measured
            // on the line that the segment's first copy is displaced from, not on the base line.
            add_delta(nearer(line_before(pattern, *segment), segment->start_step, segment->end_step));
            add_repeats(segment->repeat);
        }
        words_.add_action('E', "Expand to lines", [this] { expand_line_pattern(shell_, item_); });
        add_newest(DrawingMode::NONPROCESS, pattern.line);
        words_.offer("line pattern");
    }

    void inspect(ArcElement& arc) {
        add_line(arc.line, {"Col", "Lay", "Thickn"});
        words_.add_number('R', number_word("Radius", arc.radius, 1), radius, arc.radius);
        words_.add_number('B', number_word("Begin ang", arc.begin, 1), begin_angle, arc.begin);
        words_.add_number('E', number_word("End ang", arc.end, 1), end_angle, arc.end);
        words_.add_number('A', number_word("Aspect", arc.aspect, 1), aspect, arc.aspect);
        words_.add('P', point_word("Positn", arc.centre), [this] { move_centre(shell_, item_); });
        words_.add_newest([&] {
            // The whole set of line attributes is replaced, so the arc's style is saved first and
            // put back.
            const int style = arc.line.style;
            arc.line = settings(DrawingMode::NONPROCESS).line();
            arc.line.style = style;
        });
        words_.offer("circle");
    }

    void inspect_edge() {
        Vertex& from = *std::get<Vertex*>(piece_);
        // An edge runs from the picked vertex to the next in the array, so the picked one must not
        // be the last. Its attributes are those of the vertex it ends at.
        Vertex& to = *std::next(&from);
        Vertex& corner = nearer({from.position, to.position}, from, to);
        const bool of_unit = item_.is<UnitPolygon>();
        add_line(to.line, {});
        words_.add('P', point_word("Point", corner.position), [&] { move_vertex(shell_, item_, corner); });
        add_newest(of_unit ? DrawingMode::POLYGON : shell_.drawing.attributes.drawing_mode, to.line);
        words_.offer(of_unit ? "polygon line" : "control line");
    }

private:
    const ModeSettings& settings(DrawingMode mode) const { return shell_.drawing.attributes.slot(mode); }

    // What belongs to the end of the line that is nearer to the pick. A tie goes to its end.
    template <typename T>
    T& nearer(Segment line, T& at_start, T& at_end) const {
        // Read while the words are being built, before offer waits for the next pick, which can
        // change the second point.
        const Point picked = shell_.drawing.second_point;
        return point_distance(picked, line.start) < point_distance(picked, line.end) ? at_start : at_end;
    }

    // The base line stands for the first segment.
    PolylineSegment* picked_segment(Polyline& pattern) const {
        if (const auto* segment = std::get_if<PolylineSegment*>(&piece_)) return *segment;
        return pattern.segments.empty() ? nullptr : &pattern.segments.front();
    }

    void add_line(LineAttributes& line, const LineWords& names) {
        words_.add_style(line.style);
        words_.add_colour(names.colour, Subject::LINE, line.colour,
                          [&line](int colour) { line.colour = colour; });
        words_.add_layer(names.layer, Subject::LINE, line.layer, [&line](int layer) { line.layer = layer; });
        words_.add_number('T', number_word(names.thickness, line.width, 2), line_thickness, line.width);
    }

    void add_end(StoredPoint& end) {
        words_.add('P', point_word("Point", end), [this, &end] { move_line_end(shell_, item_, end); });
    }

    void add_delta(StoredPoint& step) {
        words_.add('D', point_word("Delta", step), [this, &step] {
            // Both answers are in before the pattern leaves the screen. Braces evaluate from left
            // to right, so delta x is asked first.
            const Point answer = {words_.ask(delta_x, step.x), words_.ask(delta_y, step.y)};
            words_.change([&] { step = stored(answer); });
        });
    }

    void add_repeats(int& repeat) {
        words_.add('R', number_word("Repeats", repeat, 0), [this, &repeat] {
            const double answer = words_.ask(pattern_repeats, repeat);
            words_.change([&] { repeat = round_half_away(answer); });
        });
    }

    // The settings are looked up when the edit runs, not when the word is added. A null arrowhead
    // leaves that part out, as for patterns and edges.
    void add_newest(DrawingMode mode, LineAttributes& line, float* arrowhead = nullptr) {
        words_.add_newest([this, mode, &line, arrowhead] {
            line = settings(mode).line();
            if (arrowhead != nullptr) *arrowhead = stored(settings(mode).arrowhead_size);
        });
    }

    void renumber(ConnectionPoint& point) {
        const int wanted = round_half_away(words_.ask(new_point_id, point.point_id));
        // The id changes if the search returns the wanted number itself. If 120 is asked for and
        // 121 comes back, the point keeps its id and the message names 121.
        const int free_id = next_free_point_id(shell_.drawing.elements, point, wanted);
        if (free_id == wanted) {
            point.point_id = wanted;
        } else {
            shell_.messages.show_message(
                2, Align::CENTRED,
                formatted("Point id exists, next available = %d.  Point id unchanged", free_id));
        }
    }

    Shell& shell_;
    DrawItem& item_;
    Piece piece_;
    Inspector words_;
};

}  // namespace

void adjust_point_item(Shell& shell, AdjustMode mode, const Pick& pick) {
    PointItem editor(shell, mode, pick);
    DrawItem& item = *pick.item;
    switch (pick.kind) {
        case PickKind::STREAM_LINE: return editor.inspect(item.as<StreamLine>());
        case PickKind::PLAIN_LINE: return editor.inspect(item.as<PlainLine>());
        case PickKind::LINE_PATTERN: return editor.inspect(item.as<Polyline>());
        case PickKind::ARC: return editor.inspect(item.as<ArcElement>());
        // inspect_edge takes a Vertex pointer out of the piece, and std::get throws if the piece
        // holds something else, so a new kind without a vertex needs its own case.
        default: return editor.inspect_edge();
    }
}

}  // namespace moxten
