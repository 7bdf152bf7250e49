#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

#include "common/text.h"
#include "model/file/records.h"

namespace moxten {
namespace {

constexpr std::size_t code_length = 2;

constexpr int code_of(char first, char second) {
    return static_cast<unsigned char>(first) << 8 | static_cast<unsigned char>(second);
}

std::string text_field(std::string_view rest, std::size_t length) {
    using namespace std::string_view_literals;
    return trim_to_length(rest.substr(0, rest.find_first_of("\t\0"sv)), length);
}

constexpr bool takes_texts(Header header) {
    return header != Header::NONE && header != Header::ORIENTATION && header != Header::VIEWPOINT;
}

// What may go on behind the digits of a number, where the quick reading below gives way to from_chars. It
// must stay a superset of what from_chars reads on with behind digits (more digits, a point and an exponent),
// or the two could end a number in different places.
constexpr bool may_continue_number(char c) {
    return is_digit(c) || c == '.' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
static_assert(std::ranges::all_of(std::string_view("0123456789.eE"), may_continue_number));

// Reals as the files hold them, "-123.456": the digits make an exact whole number and the decimals an exact
// power of ten, so the one division rounds as from_chars would. Anything else is left to from_chars. Gives
// the end of the number; the value is set only then.
std::optional<const char*> read_plain_decimal(std::string_view digits, double& value) {
    constexpr int most_digits = 15;  // below 2^53
    static constexpr std::array<double, most_digits + 1> powers = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* c = digits.data();
    const char* const end = c + digits.size();
    const bool negative = c != end && *c == '-';
    if (negative) ++c;

    std::uint64_t whole = 0;
    const auto take_digits = [&] {
        const char* const first = c;
        for (; c != end && is_digit(*c); ++c) whole = whole * 10 + static_cast<unsigned char>(*c - '0');
        return c - first;
    };
    const std::ptrdiff_t integer_digits = take_digits();
    if (integer_digits == 0) return std::nullopt;
    std::ptrdiff_t decimals = 0;
    if (c != end && *c == '.') {
        ++c;
        decimals = take_digits();
        if (decimals == 0) return std::nullopt;
    }
    if (integer_digits + decimals > most_digits || (c != end && may_continue_number(*c))) return std::nullopt;

    value = static_cast<double>(whole) / powers[static_cast<std::size_t>(decimals)];
    if (negative) value = -value;
    return c;
}

}  // namespace

// What follows the code of a line. Reading stops for good at the first field that is not a number.
class RecordParser::Fields {
public:
    explicit Fields(std::string_view rest) : rest_(rest) {}

    bool complete() const { return !stopped_; }
    bool usable() const { return usable_; }

    template <typename... Values>
    void read(Values&... values) {
        (take(values), ...);
    }

    // The rest of the line, behind the one character that separates it from the last number.
    std::string_view rest() const { return without_first(stopped_ ? 0 : 1, rest_); }
    std::string text(std::size_t length = max_text_length) const { return text_field(rest(), length); }
    std::string whole_text() const { return std::string(rest().substr(0, rest().find('\0'))); }

    Record part_marker() {
        constexpr std::size_t name_offset = std::string_view(" start of ").size();
        const bool is_start = without_first(1, rest_).starts_with('s');
        const std::string_view tail = without_first(name_offset, rest_);
        rest_ = without_first(tail.find_first_of(" \t"), tail);
        std::string name = text_field(tail.substr(0, tail.size() - rest_.size()), max_text_length);
        if (is_start) return record::PartStart{std::move(name)};

        record::Placement place;
        read(place.x_scale, place.y_scale, place.angle, place.insertion);
        return record::PartEnd{std::move(name), complete() ? std::optional(place) : std::nullopt};
    }

    Record layer_flag(record::Flag flag) {
        record::LayerFlag r{.flag = flag};
        read(r.layer);
        return r;
    }

private:
    template <typename Number>
    void take_number(Number& field, Number lowest, Number highest) {
        if (stopped_) return;
        // Fields are padded with blanks; other white space is rare.
        rest_ = {std::find_if_not(rest_.begin(), rest_.end(), [](char c) { return c == ' ' || is_space(c); }),
                 rest_.end()};

        const std::string_view digits = without_first(rest_.starts_with('+') ? 1 : 0, rest_);
        if constexpr (std::is_same_v<Number, double>) {
            // Fifteen digits at most, so always within range.
            if (const auto end = read_plain_decimal(digits, field)) {
                rest_.remove_prefix(*end - rest_.data());
                return;
            }
        }
        Number value{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        stopped_ = error == std::errc::invalid_argument;
        if (stopped_) return;
        rest_.remove_prefix(end - rest_.data());

        // The only minus behind the first character is that of an exponent: too small is as good as zero.
        const bool overflow = error != std::errc{} && std::find(digits.data() + 1, end, '-') == end;
        if (!overflow && value >= lowest && value <= highest) {
            field = value;
        } else {
            usable_ = false;
        }
    }

    void take(int& value) { take_number<int>(value, INT16_MIN, INT16_MAX); }

    void take(double& value) {
        constexpr double largest = std::numeric_limits<float>::max();
        take_number(value, -largest, largest);
    }

    void take(float& value) {
        double wide = value;
        take(wide);
        value = stored(wide);
    }

    template <typename Kind>
    requires std::is_enum_v<Kind>
    void take(Kind& kind) {
        int value = static_cast<int>(kind);
        take(value);
        kind = static_cast<Kind>(value);
    }

    void take(Point& point) { read(point.x, point.y); }
    void take(Segment& segment) { read(segment.start, segment.end); }
    void take(LineFields& line) { read(line.style, line.colour, line.layer, line.width); }
    void take(LabelFields& label) { read(label.position, label.height, label.width, label.angle); }

    std::string_view rest_;
    bool stopped_ = false;
    bool usable_ = true;
};

RecordParser::RecordParser() : RecordParser(DrawingGlobals{}) {}

RecordParser::RecordParser(const DrawingGlobals& drawing)
    : grid_{drawing.guide_spacing, drawing.snap_spacing},
      view_(drawing.view),
      settings_{drawing.attributes.kept_arrowhead_length, drawing.attributes.kept_crossing_gap,
                drawing.elements.next_point_id},
      modes_(drawing.attributes.modes) {
    const ModeSettings& settings = drawing.attributes.current;
    current_.first_point = drawing.first_point;
    current_.second_point = drawing.second_point;
    current_.line = {settings.line_style, settings.line_colour, settings.layer, settings.line_width};
    current_.arrowhead = settings.arrowhead_size;
    current_.label = {{}, settings.text_height, settings.text_width, settings.text_angle};
    current_.text_colour = settings.text_colour;
    current_.text_layer = settings.text_layer;
}

Record RecordParser::parse(std::string_view line) {
    Fields fields(without_first(code_length, line));
    const bool sub_record = is_sub_record(line);
    Record parsed =
        sub_record ? parse_sub_record(line.size() > 1 ? line[1] : '\n', fields) : parse_header(line, fields);
    if (fields.usable()) return parsed;

    if (!sub_record) drop_header();
    return record::Unrecognised{};
}

Record RecordParser::parse_header(std::string_view line, Fields& fields) {
    header_ = Header::NONE;
    takes_vertices_ = vertices_before_nodes_;
    const char first = line.empty() ? '\n' : line[0];
    const char second = line.size() > 1 ? line[1] : '\n';

    if (first == 'L') return parse_line(second, fields);
    if (first == 'E') {
        record::Extents r;
        fields.read(r.box.min, r.box.max);
        return r;
    }
    if (first == 'S') {
        header_ = Header::VIEWPOINT;
        fields.read(current_.first_point, current_.second_point, view_.centre, view_.drawing_scale);
        return record::Viewpoint{current_.first_point, current_.second_point, view_.centre,
                                 view_.drawing_scale};
    }

    switch (code_of(first, second)) {
        case code_of('P', 'O'):
            header_ = Header::POLYGON;
            fields.read(current_.first_point, current_.line);
            return record::Polygon{current_.first_point, current_.line};
        case code_of('C', ' '): return parse_control(fields);
        case code_of('T', 'E'): header_ = Header::TEXTS; return record::Texts{};
        case code_of('C', 'I'): return parse_arc(fields);
        case code_of('P', 'A'): header_ = Header::PART; return fields.part_marker();
        case code_of('O', 'R'): {
            header_ = Header::ORIENTATION;
            record::Orientation r;
            fields.read(r.point);
            return r;
        }
        case code_of('P', 'L'):
            header_ = Header::PATTERN;
            fields.read(current_.first_point, current_.second_point, current_.line);
            return record::Pattern{{current_.first_point, current_.second_point}, current_.line};
        case code_of('I', 'N'): return fields.layer_flag(record::Flag::INVISIBLE);
        case code_of('U', 'N'): return fields.layer_flag(record::Flag::UNIQUE_NAMES);
        case code_of('N', 'A'): return fields.layer_flag(record::Flag::DORMANT);
        case code_of('G', 'S'): fields.read(grid_.guide_spacing, grid_.snap_spacing); return grid_;
        case code_of('T', 'T'):
        case code_of('T', 'B'):
            return record::SimulatorText{second == 'T' ? record::Place::TOP : record::Place::BOTTOM,
                                         copy_bounded(fields.rest(), max_line_text_length)};
        default: return record::Unrecognised{};
    }
}

Record RecordParser::parse_line(char second_letter, Fields& fields) {
    Segment segment;
    fields.read(segment, current_.line, current_.arrowhead);
    if (second_letter == 'N') {
        header_ = Header::LINE;
        return record::Line{segment, current_.line, current_.arrowhead};
    }
    header_ = Header::STREAM;
    fields.read(current_.start_id, current_.end_id);
    return record::Stream{segment, current_.line, current_.arrowhead, current_.start_id, current_.end_id};
}

Record RecordParser::parse_arc(Fields& fields) {
    header_ = Header::ARC;
    record::Arc arc;
    LineFields& line = current_.line;
    line.style = 1;
    fields.read(current_.first_point, arc.radius, arc.begin, arc.end, line.colour, line.layer, line.width,
                line.style, arc.aspect);
    arc.centre = current_.first_point;
    arc.line = line;
    return arc;
}

Record RecordParser::parse_control(Fields& fields) {
    header_ = Header::CONTROL;
    read_lettering(fields);
    auto kind = ControlKind::SPECIFIED;
    fields.read(kind);
    return record::Control{current_.label, current_.text_colour, current_.text_layer, kind, fields.text()};
}

void RecordParser::read_lettering(Fields& fields) {
    current_.label.position = current_.second_point;
    fields.read(current_.label, current_.text_colour, current_.text_layer);
    current_.second_point = current_.label.position;
}

Record RecordParser::parse_sub_record(char code, Fields& fields) {
    if (code == 'T' && takes_texts(header_)) {
        read_lettering(fields);
        auto type = TagType::NONE;
        fields.read(type);
        return record::Text{current_.label, current_.text_colour, current_.text_layer, type,
                            whole_texts_ ? fields.whole_text() : fields.text()};
    }
    if (code == 'V' && header_ == Header::POLYGON) {
        fields.read(current_.second_point, current_.line);
        current_.first_point = current_.second_point;
        return record::Edge{current_.second_point, current_.line};
    }
    if (code == 'H' && header_ == Header::STREAM) {
        record::Bend r;
        fields.read(r.position);
        return r;
    }
    if (code == 'P' && header_ == Header::PATTERN) {
        record::PatternStep r;
        fields.read(r.start_step, r.end_step, r.repeat);
        return r;
    }
    if (code == 'G' && header_ == Header::ORIENTATION) {
        record::OrientationLine r;
        fields.read(r.segment);
        return r;
    }
    if (header_ == Header::CONTROL) return parse_control_sub_record(code, fields);
    if (header_ == Header::VIEWPOINT) return parse_viewpoint_sub_record(code, fields);
    return record::Unrecognised{};
}

Record RecordParser::parse_control_sub_record(char code, Fields& fields) {
    if (code == 'A') return record::AuditLine{fields.text(max_line_text_length)};
    if (code == 'S') {
        record::Spec r;
        fields.read(r.label, r.value, r.kind);
        r.name = fields.text();
        takes_vertices_ = fields.usable();
        return r;
    }
    if (code == 'M') {
        record::Measurement r;
        fields.read(r.label, r.colour, r.layer, r.measured, r.weighting, r.completion);
        r.name = fields.text();
        takes_vertices_ = fields.usable();
        return r;
    }
    if (code == 'V' && takes_vertices_) {
        record::ControlVertex r;
        fields.read(r.position, r.line);
        return r;
    }
    if (code == 'D' && takes_vertices_) {
        record::ControlData r;
        fields.read(r.position, r.line.width, r.line.style, r.line.colour, r.line.layer);
        return r;
    }
    if (code == 'G') {
        record::Optimisation r;
        for (float& value : r.values) fields.read(value);
        return r;
    }
    return record::Unrecognised{};
}

Record RecordParser::parse_viewpoint_sub_record(char code, Fields& fields) {
    if (code == 'A') {
        fields.read(settings_.arrowhead_length, settings_.crossing_gap, settings_.next_point_id);
        return settings_;
    }
    const int mode = code - '0';
    if (mode < 0 || mode >= drawing_mode_count) return record::Unrecognised{};

    ModeSettings& s = modes_[mode];
    fields.read(s.line_width, s.arrowhead_size, s.text_height, s.text_width, s.text_angle,
                s.text_line_spacing, s.text_colour, s.text_layer, s.line_style, s.line_colour, s.layer,
                s.cursor_style);
    return record::ModeRow{static_cast<DrawingMode>(mode), s};
}

}  // namespace moxten
