/*
 * Reads a drawing line by line and passes what it finds to a Converter. A line, polygon or control
 * element is spread over several records, so it is gathered in a ModelBuilder and converted when
 * the next line that is no sub-record arrives. Arcs, patterns and texts go to the converter at
 * once. After the last line, finish must run, because no further header comes to push out the last
 * element.
 */
#include "tools/converter.h"

#include <ostream>
#include <utility>

#include "common/lines.h"
#include "common/overloaded.h"

namespace moxten {
namespace {

class DrawingReader {
public:
    DrawingReader(Converter& converter, std::ostream& console) : converter_(converter), console_(console) {
        parser_.keep_whole_texts();
        parser_.take_vertices_before_nodes();
    }

    void read(std::string_view line) {
        line_ = line;
        const Record parsed = parser_.parse(line);
        // The order of these steps matters. A run of texts ends at the first record of another
        // kind, sub-records included. The gathered element must leave the model before take starts
        // the next one.
        if (!std::holds_alternative<record::Text>(parsed)) end_texts();
        if (!is_sub_record(line)) finish_element();
        converter_.note_record(parsed);
        // A record with its own take goes there, and the template at the end swallows the rest. A
        // new record type is therefore ignored without a message until it gets an overload.
        std::visit([this](const auto& record) { take(record); }, parsed);
    }

    void finish() {
        end_texts();
        finish_element();
    }

private:
    void end_texts() {
        // Clears the flag while testing it, so the converter hears of the end once for each run of
        // texts.
        if (std::exchange(in_texts_, false)) converter_.end_texts();
    }

    void finish_element() {
        const auto element = model_.take_element();
        if (!element) return;
        std::visit(
            Overloaded{
                [&](const StreamLine& s) {
                    // The bends are handed on as a span into the element, which lives until
                    // finish_element returns. A converter that needs them later must copy them.
                    convert({DrawnKind::STREAM, s.segment(), LineFields::of(s.line), s.arrowhead, s.bends});
                },
                [&](const PlainLine& p) {
                    convert({DrawnKind::PLAIN, p.segment(), LineFields::of(p.line), p.arrowhead});
                },
                [&](const UnitPolygon& polygon) { converter_.convert_polygon(polygon); },
                [&](const ControlElement& control) { converter_.convert_control_element(control); },
                [](const auto&) {},
            },
            *element);
    }

    void convert(const DrawnLine& line) {
        // The layer is tested here again because the model may hold streams of unwanted layers,
        // kept for their connection points, and plain lines are added without any test.
        if (converter_.converts_layer(line.line.layer)) converter_.convert_line(line);
    }

    void report_unrecognised() { console_ << unrecognised_line_message(line_) << '\n'; }

    bool accept_line(Segment segment, double shortest) {
        // The line is refused when its two ends lie within the given distance of each other. The
        // caller passes the limit, which differs for streams and plain lines.
        if (!within(segment.start, segment.end, shortest)) return true;
        console_ << zero_length_message(segment) << '\n';
        parser_.drop_header();
        return false;
    }

    void take(const record::Unrecognised&) {
        // Under a viewpoint header such lines are passed over without a message.
        if (parser_.header() != Header::VIEWPOINT) report_unrecognised();
    }

    void take(const record::Stream& stream) {
        if (!accept_line(stream.segment, converter_tolerance)) return;
        if (converter_.connects_every_layer() || converter_.converts_layer(stream.line.layer)) {
            model_.add_line_to_model(stream);
        }
    }

    void take(const record::Bend& bend) {
        // When the stream was refused or left out, there is no element for its bends to join.
        if (model_.has_element()) model_.add_bend(bend);
    }

    void take(const record::Line& line) {
        if (accept_line(line.segment, shortest_plain_line)) model_.add_line_to_model(line);
    }

    void take(const record::Polygon& polygon) { model_.add_polygon_to_model(polygon); }
    void take(const record::Edge& edge) { model_.add_vertex_to_model(edge); }
    void take(const record::Control& control) { model_.add_control_element_to_model(control); }
    void take(const record::Spec& specification) { model_.add_specification(specification); }
    void take(const record::Measurement& measurement) { model_.add_measurement(measurement); }
    void take(const record::ControlVertex& vertex) { model_.add_control_vertex(vertex); }

    // A corner on layer 0 is saved as if it were data.
    void take(const record::ControlData& data) {
        if (data.line.layer >= 0) model_.add_control_vertex({data.position, data.line});
    }

    void take(const record::Arc& arc) {
        if (converter_.converts_layer(arc.line.layer)) converter_.convert_arc(arc);
    }

    void take(const record::Pattern& pattern) {
        // Kept even if its layer is unwanted, because the steps that follow look up the layer
        // here.
        pattern_ = {DrawnKind::PATTERN, pattern.segment, pattern.line};
        convert(pattern_);
    }

    void take(const record::PatternStep& step) {
        if (!converter_.converts_layer(pattern_.line.layer)) return;
        // The copies build on each other. With a start at x 0, a step of 10 and a repeat of 3,
        // lines start at 10, 20 and 30, and a further step record goes on from 30.
        for (int copy = 0; copy < step.repeat; ++copy) {
            pattern_.segment.start += step.start_step;
            pattern_.segment.end += step.end_step;
            converter_.convert_line(pattern_);
        }
    }

    void take(const record::Orientation&) {
        if (converter_.accepts_orientation()) return;
        report_unrecognised();
        parser_.drop_header();
    }

    void take(const record::Text& text) {
        // A text under a control header is reported as unrecognised and does not open a run of
        // texts.
        if (parser_.header() == Header::CONTROL) return report_unrecognised();
        converter_.convert_text(text);
        in_texts_ = true;
    }

    // The other records hold nothing to draw.
    template <typename Other>
    void take(const Other&) {}

    Converter& converter_;
    std::ostream& console_;
    RecordParser parser_;
    ModelBuilder model_;
    // A view of the line being read, used for messages while that line is handled.
    std::string_view line_;
    DrawnLine pattern_;  // where its last copy lies
    bool in_texts_ = false;
};

}  // namespace

void convert_drawing(std::string_view text, Converter& converter, std::ostream& console) {
    DrawingReader reader(converter, console);
    for_each_line(text, [&](std::string_view line) { reader.read(line); });
    reader.finish();
}

}  // namespace moxten
