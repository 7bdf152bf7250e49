/*
 * Builds each kind of element and appends it to the drawing's item list, cutting names and texts
 * to their maximum length. Only create_line_element also draws and connects: it makes a stream,
 * ties its ends to connection points, adds crossings, and then splits older streams its ends
 * touch. Polygons, polylines and part markers are made in steps, where a first call creates the
 * item and later calls extend or pair it. Text records are returned by value and join no list.
 */
#include "model/constructors.h"

#include "common/text.h"
#include "model/network/connectivity.h"
#include "model/network/crossings.h"
#include "model/network/walks.h"

namespace moxten {
namespace {

// Moves a point shared by several streams. They are erased while the old position still holds and
// drawn again after the move; an unchanged position costs no redraw.
void move_point(ModelListener& listener, ConnectionPoint& point, StoredPoint position) {
    if (point.position == position) return;
    const std::vector<DrawItem*> streams = streams_at(point);
    for (DrawItem* stream : streams) listener.erase(*stream);
    point.position = position;
    for (DrawItem* stream : streams) listener.draw(*stream);
}

// Makes a junction where an end of a new stream lies on an older one.
void join_older_stream(DrawingGlobals& drawing, ModelListener& listener, DrawItem& stream,
                       ConnectionPoint& end) {
    // The new stream is left out of the search, as it would otherwise be found through its own
    // end.
    const auto hit = find_line_through_point(drawing.elements, end.position, drawing.view.tolerance, &stream);
    if (!hit) return;
    // The end is first moved onto the older line, so that the split happens exactly on it and
    // leaves no gap within the tolerance.
    move_point(listener, end, stored(hit->foot));
    split_line_at_point(drawing.elements, listener, *hit->stream, end);
}

}  // namespace

// A plain line is created and drawn, with no connections or crossings.
DrawItem& create_line_element(DrawingGlobals& drawing, ModelListener& listener, LineKind kind,
                              const LineData& data) {
    Elements& elements = drawing.elements;
    if (kind == LineKind::PLAIN) {
        DrawItem& line = create_plain_line(elements, data);
        listener.draw(line);
        return line;
    }

    DrawItem& stream = create_unconnected_stream(elements, data);
    const double tolerance = drawing.view.tolerance;
    ConnectionPoint& start =
        connect_line_end(elements, stream, LineEnd::START, data.segment.start, tolerance);
    ConnectionPoint& end = connect_line_end(elements, stream, LineEnd::END, data.segment.end, tolerance);
    add_stream_crossings(elements, listener, stream, drawing.attributes.crossing_gap);
    // Drawn before the joins, because move_point erases and redraws the streams at an end, this
    // one among them.
    listener.draw(stream);
    join_older_stream(drawing, listener, stream, end);
    join_older_stream(drawing, listener, stream, start);
    return stream;
}

DrawItem& create_plain_line(Elements& elements, const LineData& data) {
    return elements.items.new_draw_item(
        PlainLine{stored(data.segment.start), stored(data.segment.end), data.line, stored(data.arrowhead)});
}

DrawItem& create_unconnected_stream(Elements& elements, const LineData& data) {
    return elements.items.new_draw_item(StreamLine{.line = data.line, .arrowhead = stored(data.arrowhead)});
}

// Each attach must follow its own push, since back() means the point added last.
DrawItem& create_loose_stream(Elements& elements, const LineData& data, PointIds ids) {
    DrawItem& stream = create_unconnected_stream(elements, data);
    elements.loose_points.push_back({stored(data.segment.start), ids.start});
    attach_line_end(stream, LineEnd::START, elements.loose_points.back());
    elements.loose_points.push_back({stored(data.segment.end), ids.end});
    attach_line_end(stream, LineEnd::END, elements.loose_points.back());
    return stream;
}

// The draft starts with both `last` and `corner` at the first vertex and no visible edge.
PolygonDraft create_polygon(Elements& elements, Point first, LineAttributes line) {
    // Room for the corners of most outlines, which would otherwise grow them a vertex at a time.
    constexpr std::size_t usual_vertices = 8;
    UnitPolygon unit;
    unit.vertices.reserve(usual_vertices);
    // A vertex carries the attributes of the edge that arrives at it. None arrives at the first,
    // hence colour and layer 0.
    unit.vertices.push_back(
        {stored(first), {.style = line.style, .colour = 0, .layer = 0, .width = line.width}});
    return {&elements.items.new_draw_item(std::move(unit)), first, first};
}

// False means the edge was too short: the listener is told, and the draft stays as it was, so the
// caller can go on with another point.
bool add_polygon_vertex(PolygonDraft& draft, ModelListener& listener, Point point, LineAttributes line,
                        double tolerance) {
    // With a tolerance of 2 the limit is 2.9, and a distance of exactly 2.9 is still refused.
    if (point_distance(draft.last, point) <= shortest_line * tolerance) {
        listener.notify(Notice::LINE_TOO_SHORT);
        return false;
    }
    draft.item->as<UnitPolygon>().vertices.push_back({stored(point), line});
    draft.last = point;
    if (line.colour != 0) draft.has_visible_edge = true;

    // Left of or level with the corner, and above or level with it, each within the tolerance.
    // With a corner at (10, 10) and a tolerance of 0.5, the point (10.3, 9.8) passes and becomes
    // the new corner.
    const bool upper_left = point.x - tolerance <= draft.corner.x && point.y + tolerance >= draft.corner.y;
    // Until an edge is visible the corner follows every point, so it waits at the start of the
    // first visible edge. That edge's own end already has to pass the test, as the flag is set
    // above.
    if (upper_left || !draft.has_visible_edge) draft.corner = point;
    return true;
}

DrawItem& create_arc_element(Elements& elements, const ArcElement& arc) {
    return elements.items.new_draw_item(arc);
}

DrawItem& create_control_element(Elements& elements, ControlKind kind, std::string_view name,
                                 const Label& label, int colour, int layer) {
    return elements.items.new_draw_item(
        ControlElement{label, copy_bounded(name, max_name_length), colour, layer, kind});
}

DrawItem& create_text_group(Elements& elements) {
    return elements.items.new_draw_item(TextGroup{});
}

DrawItem& create_polyline(Elements& elements, Segment base, LineAttributes line) {
    return elements.items.new_draw_item(Polyline{stored(base.start), stored(base.end), line});
}

PolylineSegment& add_polyline_segment(Polyline& pattern, Point start_step, Point end_step, int repeat) {
    pattern.segments.push_back({stored(start_step), stored(end_step), repeat});
    return pattern.segments.back();
}

// The marker points into part_bodies, so the body must stay where it is for as long as the marker
// is used.
DrawItem& create_part_marker(Elements& elements, std::string_view name) {
    elements.part_bodies.push_back({copy_bounded(name, max_text_length)});
    DrawItem& start = elements.items.new_draw_item(PartMarker{&elements.part_bodies.back()});
    // A start marker is its own partner until an end marker is made, so the pointer is not null in
    // between.
    start.as<PartMarker>().partner = &start;
    return start;
}

// Both markers share one body and point at each other. A second call for the same start would
// redirect its partner to the newer end.
DrawItem& create_part_marker(Elements& elements, DrawItem& start) {
    auto& opening = start.as<PartMarker>();
    DrawItem& end = elements.items.new_draw_item(PartMarker{opening.body, &start, false});
    opening.partner = &end;
    return end;
}

TextRecord create_text_record(std::string_view text, TagType type, const Label& label, int colour,
                              int layer) {
    return {label, copy_bounded(text, max_text_length), colour, layer, type};
}

// The label, colour and layer all come from the given settings, and the position only places the
// label.
TextRecord create_text_record(std::string_view text, TagType type, Point position,
                              const ModeSettings& settings) {
    return create_text_record(text, type, settings.label_at(position), settings.text_colour,
                              settings.text_layer);
}

}  // namespace moxten
