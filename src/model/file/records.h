// The record language of drawing, part, environment and results files: one line of text is one record.
// What a reader does with a record is its own business. Reals stay as wide as they were read.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/drawing_globals.h"

namespace moxten {

// The longest audit line, and the longest line of text for the simulator input.
inline constexpr std::size_t max_line_text_length = 80;

// Every reader drops a plain line whose ends are closer than this in x and in y.
inline constexpr double shortest_plain_line = 0.0009;

struct LineFields {
    int style = 1;
    int colour = 0;
    int layer = 0;
    double width = 0.0;

    static LineFields of(const LineAttributes& line) {
        return {line.style, line.colour, line.layer, line.width};
    }
    LineAttributes attributes() const { return {style, colour, layer, stored(width)}; }
};

struct LabelFields {
    Point position;
    double height = 0.0;
    double width = 0.0;
    double angle = 0.0;

    static LabelFields of(const Label& label) {
        return {label.position, label.height, label.width, label.angle};
    }
    Label label() const { return {stored(position), stored(height), stored(width), stored(angle)}; }
};

// Texts and names hold up to 31 characters, unless it says otherwise.
namespace record {

// An unknown code, a sub-record under the wrong header, or a number that is not finite or beyond its field.
struct Unrecognised {};

// Header records.

struct Extents {  // E
    Box box;
};

struct Stream {  // L
    Segment segment;
    LineFields line;
    double arrowhead = 0.0;
    int start_id = 0;
    int end_id = 0;
};

struct Line {  // LN
    Segment segment;
    LineFields line;
    double arrowhead = 0.0;
};

struct Polygon {  // PO, with the first vertex
    Point position;
    LineFields line;
};

struct Control {  // C
    LabelFields label;
    int colour = 0;
    int layer = 0;
    ControlKind kind = ControlKind::SPECIFIED;
    std::string name;
};

struct Texts {};  // TE

struct Arc {  // CI
    Point centre;
    double radius = 0.0;
    double begin = 0.0;
    double end = 0.0;
    LineFields line;
    double aspect = 1.0;
};

struct Pattern {  // PL
    Segment segment;
    LineFields line;
};

struct PartStart {  // PA start of
    std::string name;
};

struct Placement {
    double x_scale = 1.0;
    double y_scale = 1.0;
    double angle = 0.0;
    Point insertion;
};

struct PartEnd {  // PA end of
    std::string name;
    std::optional<Placement> placement;  // only when all five numbers are there
};

struct Orientation {  // OR
    Point point;
};

enum class Flag { INVISIBLE, UNIQUE_NAMES, DORMANT };

struct LayerFlag {  // IN, UN, NA
    Flag flag = Flag::INVISIBLE;
    int layer = layer_count;  // need not be one that exists
};

struct Grid {  // GS
    double guide_spacing = 0.0;
    double snap_spacing = 0.0;
};

struct Viewpoint {  // S
    Point first_point;
    Point second_point;
    Point centre;
    double drawing_scale = 1.0;
};

enum class Place { TOP, BOTTOM };

struct SimulatorText {  // TT, TB
    Place place = Place::TOP;
    std::string text;  // up to 80 characters, with its tabs and trailing blanks
};

// Sub-records.

struct Bend {  // H under L
    Point position;
};

struct Edge {  // V under PO: the next vertex
    Point position;
    LineFields line;
};

struct Text {  // T under the header of any item
    LabelFields label;
    int colour = 0;
    int layer = 0;
    TagType tag_type = TagType::NONE;
    std::string text;
};

struct PatternStep {  // P under PL
    Point start_step;
    Point end_step;
    int repeat = 0;
};

struct AuditLine {     // A under C
    std::string text;  // up to 80 characters
};

struct Spec {  // S under C
    LabelFields label;
    double value = 0.0;
    SpecKind kind = SpecKind::SET_ZERO;
    std::string name;
};

struct Measurement {  // M under C
    LabelFields label;
    int colour = 0;
    int layer = 0;
    double measured = 0.0;
    double weighting = 1.0;
    Completion completion = Completion::COMPLETE;
    std::string name;
};

struct ControlVertex {  // V under C, after an S or an M unless the parser takes one before
    Point position;
    LineFields line;
};

struct ControlData {  // D under C, as a V: its three values are x, y and the width
    Point position;
    LineFields line;
};

struct Optimisation {  // G under C
    ControlGRecord values{};
};

struct OrientationLine {  // G under OR
    Segment segment;
};

struct Settings {  // A under S
    double arrowhead_length = 0.0;
    double crossing_gap = 0.0;
    int next_point_id = 0;
};

struct ModeRow {  // 0 to 4 under S
    DrawingMode mode = DrawingMode::PROCESS;
    ModeSettings settings;
};

}  // namespace record

using Record = std::variant<record::Unrecognised, record::Extents, record::Stream, record::Line,
                            record::Polygon, record::Control, record::Texts, record::Arc, record::Pattern,
                            record::PartStart, record::PartEnd, record::Orientation, record::LayerFlag,
                            record::Grid, record::Viewpoint, record::SimulatorText, record::Bend,
                            record::Edge, record::Text, record::PatternStep, record::AuditLine, record::Spec,
                            record::Measurement, record::ControlVertex, record::ControlData,
                            record::Optimisation, record::OrientationLine, record::Settings, record::ModeRow>;

// The header records that take sub-records.
enum class Header { NONE, STREAM, LINE, POLYGON, CONTROL, TEXTS, ARC, PATTERN, PART, ORIENTATION, VIEWPOINT };

constexpr bool is_sub_record(std::string_view line) {
    return line.starts_with(' ');
}

// Turns the lines of one file into records, in order. A record that stops short is no error: the attributes,
// points and settings that it leaves out stay as the records before it left them.
class RecordParser {
public:
    RecordParser();

    // Starts from the attributes, points and settings of a drawing instead of the defaults.
    explicit RecordParser(const DrawingGlobals& drawing);

    // The line comes without its line end.
    Record parse(std::string_view line);

    // What the next sub-record would belong to.
    Header header() const { return header_; }

    // For a header that the reader refuses: its sub-records become unrecognised.
    void drop_header() { header_ = Header::NONE; }

    // From now on the text of a T record is the rest of its line, however long, with its tabs and blanks.
    void keep_whole_texts() { whole_texts_ = true; }

    // From now on a V or a D under C is read also before the first S or M. It then belongs to the
    // specification that the C record starts, which the first S fills.
    void take_vertices_before_nodes() { vertices_before_nodes_ = true; }

private:
    class Fields;

    // What a short record falls back on.
    struct Current {
        Point first_point;
        Point second_point;
        LineFields line;
        double arrowhead = 0.0;
        int start_id = 13;
        int end_id = 13;
        LabelFields label;
        int text_colour = 0;
        int text_layer = 0;
    };

    Record parse_header(std::string_view line, Fields& fields);
    Record parse_sub_record(char code, Fields& fields);
    Record parse_control_sub_record(char code, Fields& fields);
    Record parse_viewpoint_sub_record(char code, Fields& fields);
    Record parse_line(char second_letter, Fields& fields);
    Record parse_arc(Fields& fields);
    Record parse_control(Fields& fields);
    void read_lettering(Fields& fields);

    Header header_ = Header::NONE;
    bool takes_vertices_ = false;  // after a usable S or M of the control element, or before the first one
    bool vertices_before_nodes_ = false;
    bool whole_texts_ = false;
    Current current_;
    record::Grid grid_;
    View view_;
    record::Settings settings_;
    std::array<ModeSettings, drawing_mode_count> modes_;
};

// Adds the line of a record with its line end. It can always be read again: a number beyond its field becomes
// the nearest one inside it, and a character that would cut a text short becomes a blank ('_' in a part
// name).
void append_record(std::string& text, const Record& record);

// What every reader says about a line that it cannot use, and about one that it drops as too short.
std::string unrecognised_line_message(std::string_view line);
std::string zero_length_message(Segment segment);

}  // namespace moxten
