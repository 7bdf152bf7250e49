/*
 * Walks the items of a drawing, turns each into a header record with its sub-records, and appends
 * them as lines to one string. Each public function makes the head of the text, picks the items
 * and their order, and hands both to completed(), which runs an ElementWriter over them and then
 * adds the settings. A sub-record does not name its owner but belongs to the header before it, so
 * the order of the calls matters. An audit line that cannot be read back does not stop the
 * writing: it clears a flag, and completed() then gives up the text.
 */
#include "model/file/writer.h"

#include <utility>

#include "model/file/records.h"

namespace moxten {
namespace {

// Adds the records of elements to a text, with their coordinates relative to an origin.
class ElementWriter {
public:
    // The text and the store are held by reference, so both must outlive the writer.
    ElementWriter(std::string& text, const AuditLineStore& audit_lines, Point origin)
        : text_(text), audit_lines_(audit_lines), origin_(origin) {}

    // Ask after the last item: one failed audit line turns this false for good.
    bool complete() const { return complete_; }

    // The visit picks the overload for the element, which writes the header and its own
    // sub-records. The T records follow, since a T belongs to the header in front of it.
    void write_item(const DrawItem& item) {
        std::visit([this](const auto& element) { this->write(element); }, item.element);
        for (const TextRecord& t : item.texts) {
            put(record::Text{placed(t.label), t.colour, t.layer, t.tag_type, t.text});
        }
    }

    // Public because completed() also calls it, for the orientation of a part file. The points go
    // out as they are stored, without taking off the origin.
    void write(const PartOrientation& orientation) {
        put(record::Orientation{orientation.point});
        for (const auto& [start, end] : orientation.segments) put(record::OrientationLine{{start, end}});
    }

private:
    void write(const StreamLine& stream) {
        put(record::Stream{placed(stream.segment()), LineFields::of(stream.line), stream.arrowhead,
                           stream.start->point_id, stream.end->point_id});
        // An H record holds nothing but a position, so the pairs are known by their order: stop,
        // then resume. Two gaps give four H records.
        for (const Gap& gap : stream.bends) {
            put(record::Bend{placed(gap.stop)});
            put(record::Bend{placed(gap.resume)});
        }
    }

    void write(const PlainLine& plain) {
        put(record::Line{placed(plain.segment()), LineFields::of(plain.line), plain.arrowhead});
    }

    void write(const UnitPolygon& unit) {
        // The PO record carries the first vertex, so the unit must have at least one. Four
        // vertices give one PO and three V records.
        auto vertex = unit.vertices.begin();
        LineFields first = LineFields::of(vertex->line);
        first.colour = 0;
        put(record::Polygon{placed(vertex->position), first});
        while (++vertex != unit.vertices.end()) {
            put(record::Edge{placed(vertex->position), LineFields::of(vertex->line)});
        }
    }

    void write(const PartMarker& marker) {
        const PartBody& body = *marker.body;
        if (marker.is_start) return put(record::PartStart{body.name});
        // The orientation goes out before the end record, so it still stands between the two PA
        // records of its part. The end record gets all five placement numbers, without which a
        // reader would take it as having no placement.
        if (body.orientation) write(*body.orientation);
        put(record::PartEnd{body.name,
                            record::Placement{body.x_scale, body.y_scale, body.angle, body.insertion}});
    }

    void write(const ArcElement& arc) {
        put(record::Arc{placed(arc.centre), arc.radius, arc.begin, arc.end, LineFields::of(arc.line),
                        arc.aspect});
    }

    void write(const Polyline& pattern) {
        put(record::Pattern{placed(pattern.segment()), LineFields::of(pattern.line)});
        for (const PolylineSegment& s : pattern.segments) {
            // The steps are written as stored; the origin affects only the segment in the header.
            put(record::PatternStep{s.start_step, s.end_step, s.repeat});
        }
    }

    void write(const ControlElement& control) { write_control_element_records(control); }

    void write_control_element_records(const ControlElement& control) {
        put(record::Control{placed(control.label), control.colour, control.layer, control.control_kind,
                            control.name});
        for (const AuditLineNode& node : control.audit_lines) write(node);
        // The vertices must directly follow their own S or M, because a V or D does not say which
        // one it belongs to.
        for (const SpecNode& spec : control.specifications) {
            put(record::Spec{placed(spec.label), spec.value, spec.spec_kind, spec.name});
            write(spec.vertices);
        }
        for (const MeasurementNode& m : control.measurements) {
            put(record::Measurement{placed(m.label), m.colour, m.layer, m.measured, m.weighting, m.completion,
                                    m.name});
            write(m.vertices);
        }
        if (control.optimisation) put(record::Optimisation{*control.optimisation});
    }

    void write(const TextGroup&) { put(record::Texts{}); }

    void write(const AuditLineNode& node) {
        // The element holds just a reference to its audit line, and the text comes from the store.
        // On failure the line is skipped and the loss is remembered for completed().
        if (auto line = audit_lines_.read_audit_line(node.record)) {
            put(record::AuditLine{std::move(*line)});
        } else {
            complete_ = false;
        }
    }

    void write(const std::vector<ControlLineVertex>& vertices) {
        for (const ControlLineVertex& vertex : vertices) {
            // A corner on layer 0 shares the D record with data, but is still a place in the drawing.
            const Point position = vertex.is_data_record() ? Point(vertex.position) : placed(vertex.position);
            // The layer alone picks the record, while the position was settled above. With the
            // origin at (10, 0), a corner at (12, 5) on layer 2 becomes a V at (2, 5), but a data
            // record holding 12 and 5 keeps those values.
            if (vertex.line.layer > 0) {
                put(record::ControlVertex{position, LineFields::of(vertex.line)});
            } else {
                put(record::ControlData{position, LineFields::of(vertex.line)});
            }
        }
    }

    void put(const Record& record) { append_record(text_, record); }
    Point placed(Point point) const { return point - origin_; }
    Segment placed(Segment segment) const { return {placed(segment.start), placed(segment.end)}; }

    // Only the position moves with the origin; height, width and angle do not depend on it.
    LabelFields placed(const Label& label) const {
        return {placed(label.position), label.height, label.width, label.angle};
    }

    std::string& text_;
    const AuditLineStore& audit_lines_;
    Point origin_;
    bool complete_ = true;
};

using ItemOrder = std::vector<const DrawItem*>;

// The first item of the part that a marker belongs to, or null when the part is empty.
const DrawItem* first_part_item(const ItemList& items, const DrawItem& item) {
    const auto& marker = item.as<PartMarker>();
    // An end marker goes through its partner to the start marker, so both markers of a part get
    // the same answer and are kept or dropped together. A marker right after the start means that
    // there is nothing in between.
    const DrawItem* first = items.next(marker.is_start ? item : *marker.partner);
    return first && !first->is<PartMarker>() ? first : nullptr;
}

// The control elements outside parts go in front of everything else.
ItemOrder drawing_order(const ItemList& items) {
    // Two passes in one: `order` takes the control elements outside parts, `rest` everything else,
    // and each keeps the order of the list. Line, control A, part start, control B, part end
    // becomes control A, line, part start, control B, part end. An empty part loses both markers.
    ItemOrder order;
    ItemOrder rest;
    bool in_part = false;
    for (const DrawItem& item : items) {
        if (const auto* marker = item.get_if<PartMarker>()) {
            in_part = marker->is_start;
            if (!first_part_item(items, item)) continue;
        }
        (item.is<ControlElement>() && !in_part ? order : rest).push_back(&item);
    }
    order.insert(order.end(), rest.begin(), rest.end());
    return order;
}

ItemOrder marked_items(const ItemList& items) {
    ItemOrder order;
    for (const DrawItem& item : items) {
        // Markers follow the mark of the first item in their part, other items their own. With A
        // and B in a part and only A marked, the result is start, A, end; with only B marked it is
        // B alone, without markers.
        const DrawItem* deciding = item.is<PartMarker>() ? first_part_item(items, item) : &item;
        if (deciding && deciding->mark) order.push_back(&item);
    }
    return order;
}

// Layers that are visible get no record, and the grid gets one only if a spacing is above zero.
void write_settings(std::string& text, const DrawingGlobals& drawing, Point origin) {
    for (int layer = 0; layer < layer_count; ++layer) {
        if (drawing.layers.invisible[layer]) {
            append_record(text, record::LayerFlag{record::Flag::INVISIBLE, layer});
        }
    }
    if (drawing.guide_spacing > 0.0 || drawing.snap_spacing > 0.0) {
        append_record(text, record::Grid{drawing.guide_spacing, drawing.snap_spacing});
    }
    // The S record must come before the settings and the mode rows, which are read as its
    // sub-records. An A line under another header would mean something else, such as an audit line
    // under C.
    append_record(text, record::Viewpoint{drawing.first_point - origin, drawing.second_point - origin,
                                          drawing.view.centre - origin, drawing.view.drawing_scale});

    const Attributes& attributes = drawing.attributes;
    append_record(text, record::Settings{attributes.arrowhead_length, attributes.crossing_gap,
                                         drawing.elements.next_point_id});
    for (int mode = 0; mode < drawing_mode_count; ++mode) {
        append_record(text, record::ModeRow{static_cast<DrawingMode>(mode), attributes.modes[mode]});
    }
}

std::optional<std::string> completed(std::string text, DrawingGlobals& drawing, const ItemOrder& order,
                                     const AuditLineStore& audit_lines, Point origin) {
    // More than most items take. A large text is only given memory where it is written, so room to spare
    // costs nothing, where growing would copy the text again and again.
    constexpr std::size_t room_for_an_item = 512;
    text.reserve(text.size() + order.size() * room_for_an_item);

    // Until the check for completeness the drawing is only read, so a failure leaves it unchanged.
    ElementWriter writer(text, audit_lines, origin);
    for (const DrawItem* item : order) writer.write_item(*item);
    if (const auto& orientation = drawing.elements.part_file_orientation) writer.write(*orientation);
    if (!writer.complete()) return std::nullopt;

    // Must come before write_settings, which takes the mode rows from these attributes.
    drawing.attributes.store_mode_settings();
    write_settings(text, drawing, origin);
    return text;
}

}  // namespace

std::optional<std::string> write_drawing_records(DrawingGlobals& drawing, const AuditLineStore& audit_lines) {
    std::string head;
    // The extents and the dormant and unique-name flags stand in front of the items; the invisible
    // layers come after them, in write_settings. The empty origin passed below leaves the
    // coordinates as they are.
    append_record(head, record::Extents{drawing.extents});
    for (int layer = 0; layer < layer_count; ++layer) {
        if (drawing.layers.dormant[layer]) {
            append_record(head, record::LayerFlag{record::Flag::DORMANT, layer});
        }
        if (drawing.layers.unique_names[layer]) {
            append_record(head, record::LayerFlag{record::Flag::UNIQUE_NAMES, layer});
        }
    }
    return completed(std::move(head), drawing, drawing_order(drawing.elements.items), audit_lines, {});
}

std::optional<std::string> write_part_records(DrawingGlobals& drawing, const AuditLineStore& audit_lines,
                                              Point origin) {
    // A part file starts with these fixed extents instead of those of the drawing, and has no
    // dormant or unique-name records.
    return completed("E 0.0 0.0 10.0 10.0\n", drawing, marked_items(drawing.elements.items), audit_lines,
                     origin);
}

}  // namespace moxten
