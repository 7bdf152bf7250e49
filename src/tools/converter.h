// The one loop that reads a drawing for every converter, and what a converter does with the things it finds.
#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

#include "model/file/records.h"
#include "tools/model_builder.h"

namespace moxten {

enum class DrawnKind { STREAM, PLAIN, PATTERN };

// A straight line of any kind.
struct DrawnLine {
    DrawnKind kind = DrawnKind::PLAIN;
    Segment segment;
    LineFields line;
    float arrowhead = 0.0F;
    std::span<const Gap> bends;

    bool has_arrowhead() const { return arrowhead > stored(converter_tolerance); }
};

// A line, a polygon or a control element arrives once its sub-records are read, and so after its texts.
// Everything else arrives as it is read.
class Converter {
public:
    virtual ~Converter() = default;

    // Whether a line, an arc or a line pattern on a layer is wanted. Edges and texts always arrive.
    virtual bool converts_layer(int layer) const = 0;

    // Whether streams on the other layers still make connection points, on which later ones then end.
    virtual bool connects_every_layer() const { return true; }

    virtual bool accepts_orientation() const { return true; }

    // Sees every record before it is handled. For a header the element before it has been written by then.
    virtual void note_record(const Record& /*record*/) {}

    virtual void convert_line(const DrawnLine& line) = 0;
    virtual void convert_polygon(const UnitPolygon& polygon) = 0;
    virtual void convert_arc(const record::Arc& arc) = 0;
    virtual void convert_control_element(const ControlElement& /*control*/) {}

    // The text is the whole rest of its line.
    virtual void convert_text(const record::Text& text) = 0;

    // Follows the last of consecutive texts.
    virtual void end_texts() {}
};

// Lines that cannot be used are reported on the console and left out.
void convert_drawing(std::string_view text, Converter& converter, std::ostream& console);

}  // namespace moxten
