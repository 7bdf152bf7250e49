#include <charconv>
#include <cstdint>
#include <limits>

#include "common/fixed_point.h"
#include "common/text.h"
#include "model/file/records.h"
#include "platform/files.h"

namespace moxten {
namespace {

double readable(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::abs(value) <= largest) return value;
    return std::isnan(value) ? 0.0 : std::copysign(largest, value);
}

// A prompt takes any key. Ctrl-Z would end the whole file, and lose every record behind it.
bool ends_line(char c) {
    return c == '\n' || c == '\0' || c == end_of_text;
}

bool ends_text_field(char c) {
    return ends_line(c) || c == '\t';
}

bool ends_part_name(char c) {
    return ends_line(c) || is_space(c);
}

// One line of a file. Each field goes behind a blank and comes out as printf would give it.
class Columns {
public:
    Columns(std::string& text, std::string_view code) : text_(text) { text_ += code; }

    // %W.Df
    Columns& real(double value, FieldWidth width, int decimals) {
        append_fixed(text_, readable(value), width.behind_blank(), decimals);
        return *this;
    }

    // %g
    Columns& general(double value) {
        append_general(text_, readable(value), FieldWidth(0).behind_blank());
        return *this;
    }

    // %Wd, also of an enumeration
    template <typename Whole>
    Columns& whole(Whole value, FieldWidth width) {
        append_int(text_, std::clamp<int>(static_cast<int>(value), INT16_MIN, INT16_MAX),
                   width.behind_blank());
        return *this;
    }

    Columns& text(std::string_view field) { return characters(field, ends_text_field, ' '); }
    Columns& rest_of_line(std::string_view field) { return characters(field, ends_line, ' '); }
    Columns& part_name(std::string_view name) { return characters(name, ends_part_name, '_'); }

    Columns& length(double value) { return real(value, 10, 3); }
    Columns& angle(double degrees) { return real(degrees, 7, 2); }
    Columns& point(Point p) { return length(p.x).length(p.y); }
    Columns& wide_point(Point p) { return real(p.x, 11, 3).length(p.y); }
    Columns& segment(Segment s) { return point(s.start).point(s.end); }
    Columns& colour_and_layer(int colour, int layer) { return whole(colour, 2).whole(layer, 3); }
    Columns& pen(const LineFields& f) { return whole(f.style, 2).colour_and_layer(f.colour, f.layer); }
    Columns& line(const LineFields& f) { return pen(f).length(f.width); }

    Columns& label(const LabelFields& f) {
        return point(f.position).real(f.height, 6, 3).real(f.width, 6, 3).angle(f.angle);
    }

private:
    Columns& characters(std::string_view field, bool (*cuts_short)(char), char stand_in) {
        text_ += ' ';
        for (const char c : field) text_ += cuts_short(c) ? stand_in : c;
        return *this;
    }

    std::string& text_;
};

class Formatter {
public:
    explicit Formatter(std::string& text) : text_(text) {}

    void operator()(const record::Unrecognised&) {}
    void operator()(const record::Extents& r) { code("E").wide_point(r.box.min).point(r.box.max); }

    void operator()(const record::Stream& r) {
        auto columns = code("L");
        columns.segment(r.segment).pen(r.line).real(r.line.width, 5, 3).real(r.arrowhead, 5, 2);
        columns.whole(r.start_id, 4).whole(r.end_id, 4);
    }

    void operator()(const record::Line& r) { code("LN").segment(r.segment).line(r.line).length(r.arrowhead); }
    void operator()(const record::Polygon& r) { code("PO").point(r.position).line(r.line); }

    void operator()(const record::Control& r) {
        code("C ").label(r.label).colour_and_layer(r.colour, r.layer).whole(r.kind, 2).text(r.name);
    }

    void operator()(const record::Texts&) { code("TE"); }

    void operator()(const record::Arc& r) {
        auto columns = code("CI");
        columns.point(r.centre).length(r.radius).angle(r.begin).angle(r.end);
        columns.colour_and_layer(r.line.colour, r.line.layer).length(r.line.width);
        columns.whole(r.line.style, 2).real(r.aspect, 7, 2);
    }

    void operator()(const record::Pattern& r) { code("PL").segment(r.segment).line(r.line); }
    void operator()(const record::PartStart& r) { code("PA start of").part_name(r.name); }

    void operator()(const record::PartEnd& r) {
        const auto place = r.placement.value_or(record::Placement{});
        auto columns = code("PA   end of");
        columns.part_name(r.name).length(place.x_scale).length(place.y_scale).angle(place.angle);
        columns.real(place.insertion.x, 9, 3).real(place.insertion.y, 9, 3);
    }

    void operator()(const record::Orientation& r) { code("OR").point(r.point); }

    void operator()(const record::LayerFlag& r) {
        constexpr std::array<std::string_view, 3> codes = {"IN", "UN", "NA"};
        code(codes[static_cast<int>(r.flag)]).whole(r.layer, 4);
    }

    void operator()(const record::Grid& r) {
        code("GS").real(r.guide_spacing, 10, 2).real(r.snap_spacing, 10, 2);
    }

    void operator()(const record::Viewpoint& r) {
        code("S")
            .wide_point(r.first_point)
            .point(r.second_point)
            .point(r.centre)
            .real(r.drawing_scale, 13, 6);
    }

    void operator()(const record::SimulatorText& r) {
        code(r.place == record::Place::TOP ? "TT" : "TB").rest_of_line(r.text);
    }

    void operator()(const record::Bend& r) { code(" H").point(r.position); }
    void operator()(const record::Edge& r) { code(" V").point(r.position).line(r.line); }

    void operator()(const record::Text& r) {
        code(" T").label(r.label).colour_and_layer(r.colour, r.layer).whole(r.tag_type, 2).text(r.text);
    }

    void operator()(const record::PatternStep& r) {
        code(" P").point(r.start_step).point(r.end_step).whole(r.repeat, 3);
    }

    void operator()(const record::AuditLine& r) { code(" A").text(r.text); }

    void operator()(const record::Spec& r) {
        code(" S").label(r.label).general(r.value).whole(r.kind, 2).text(r.name);
    }

    void operator()(const record::Measurement& r) {
        auto columns = code(" M");
        columns.label(r.label).colour_and_layer(r.colour, r.layer).general(r.measured).general(r.weighting);
        columns.whole(r.completion, 2).text(r.name);
    }

    void operator()(const record::ControlVertex& r) { code(" V").point(r.position).line(r.line); }

    void operator()(const record::ControlData& r) {
        code(" D").general(r.position.x).general(r.position.y).general(r.line.width).pen(r.line);
    }

    void operator()(const record::Optimisation& r) {
        auto columns = code(" G");
        for (const float value : r.values) columns.general(value);
    }

    void operator()(const record::OrientationLine& r) { code(" G").segment(r.segment); }

    void operator()(const record::Settings& r) {
        code(" A").length(r.arrowhead_length).length(r.crossing_gap).whole(r.next_point_id, 5);
    }

    void operator()(const record::ModeRow& r) {
        const ModeSettings& s = r.settings;
        auto columns = code("");
        columns.whole(r.mode, 1).length(s.line_width).length(s.arrowhead_size);
        columns.real(s.text_height, 7, 3).real(s.text_width, 7, 3).real(s.text_angle, 9, 3);
        columns.real(s.text_line_spacing, 7, 3).colour_and_layer(s.text_colour, s.text_layer);
        columns.whole(s.line_style, 2).colour_and_layer(s.line_colour, s.layer).whole(s.cursor_style, 2);
    }

private:
    Columns code(std::string_view letters) { return {text_, letters}; }

    std::string& text_;
};

}  // namespace

void append_record(std::string& text, const Record& record) {
    std::visit(Formatter(text), record);
    text += '\n';
}

std::string unrecognised_line_message(std::string_view line) {
    constexpr std::size_t longest_message = 75;

    // The code of a line that starts with a control character, as an empty one does, ends in a blank.
    std::string shown(line.empty() ? "\n" : line.substr(0, longest_message));
    if (static_cast<unsigned char>(shown.front()) < ' ') shown.insert(1, 1, ' ');
    return copy_bounded("Unrecognized line in input file: " + shown, longest_message);
}

std::string zero_length_message(Segment segment) {
    return formatted("close to zero length line (%.3lf,%.3lf) (%.3lf,%.3lf) read", segment.start.x,
                     segment.start.y, segment.end.x, segment.end.y);
}

}  // namespace moxten
