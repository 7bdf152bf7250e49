/*
 * Turns the items of a drawing into calls of the pen. draw_element sends an item to the method for
 * its kind, and that method tests the layer and the look, displaces the points, replaces the
 * colour when erasing and sets the stroke. Texts go their own way through draw_item_texts, since
 * they have layers of their own. Flashing and repainting are built on these methods and add the
 * rules for switched-off graphics. Drawing leaves the pen's stroke changed, so each method sets or
 * passes its own.
 */
#include "render/renderer.h"

#include <vector>

#include "common/overloaded.h"
#include "model/parts.h"
#include "render/text/text.h"

namespace moxten {
namespace {

Segment displaced(Segment line, const Appearance& look) {
    return {look.displacement(line.start), look.displacement(line.end)};
}

// Just the colour changes, so erasing goes over the same line with the same width and style as
// drawing did.
LineAttributes painted(LineAttributes line, const Appearance& look) {
    line.colour = look.colour(line.colour);
    return line;
}

// The lines that one segment of a pattern adds. Copy 0 is the line before them.
struct PatternRun {
    // Held by value, because draw_polyline_element overwrites its line with the last copy while
    // the run still exists.
    Segment base;
    const PolylineSegment& segment;

    // Worked out from the base rather than from the copy before, so that any copy can be had
    // directly and rounding errors do not add up. With a start at 0 and a step of 5, copy 3 starts
    // at 15.
    Segment copy(int index) const {
        return {base.start + Point(segment.start_step) * index, base.end + Point(segment.end_step) * index};
    }
};

// All copies lie between the first and the last, so whole stretches of them are rejected at once. Copies
// that fall on the same dots, or within a thousandth of an enormous pen, are drawn as one.
void draw_copies(Pen& pen, const PatternRun& run, int first, int last, double width) {
    const Segment from = run.copy(first);
    const Segment to = run.copy(last);
    // Both ends move by equal steps, so a box around the first and the last copy holds those
    // between. Widening it keeps a thick line whose middle lies just outside.
    Box box = Box::spanning(from.start, from.end);
    box.include(to.start);
    box.include(to.end);
    if (!pen.may_show(box.widened(width))) {
        // Like any line, they carry a plot on even where they pass above or below it.
        if (pen.plot() != nullptr) pen.world_line({box.max, box.max});
        return;
    }

    // Half a dot, or more for a very wide pen. Both ends must stay within it, since a pattern can
    // turn about one end.
    const double close = std::max(0.5 / pen.resolution().x, width / 1000.0);
    if (first == last || (within(from.start, to.start, close) && within(from.end, to.end, close))) {
        pen.world_line(from);
        return;
    }
    // The halves have no copy in common: 1 to 8 becomes 1 to 4 and 5 to 8. A copy drawn twice
    // would vanish in XOR. Halving also keeps the recursion shallow for large repeat counts.
    const int middle = first + (last - first) / 2;
    draw_copies(pen, run, first, middle, width);
    draw_copies(pen, run, middle + 1, last, width);
}

}  // namespace

void Renderer::draw_element(const DrawItem& item, const Appearance& look) {
    // There is no catch-all case, so a new kind of element fails to compile until it is handled
    // here. Part markers and text groups have nothing to draw but their texts.
    std::visit(Overloaded{
                   [&](const StreamLine& stream) { draw_stream_line(stream, look); },
                   [&](const PlainLine& line) { draw_plain_line(line, look); },
                   [&](const UnitPolygon& unit) { draw_edge_chain(unit.vertices, look); },
                   [&](const ControlElement& element) { draw_control_element(element, look); },
                   [&](const ArcElement& arc) { draw_arc_element(arc, look); },
                   [&](const Polyline& pattern) { draw_polyline_element(pattern, look); },
                   [](const PartMarker&) {},
                   [](const TextGroup&) {},
               },
               item.element);
}

void Renderer::draw_item_texts(const DrawItem& item, const Appearance& look) {
    for (const TextRecord& text : item.texts) draw_text(text, look);
}

void Renderer::draw_item(const DrawItem& item, const Appearance& look) {
    draw_element(item, look);
    draw_item_texts(item, look);
}

void Renderer::draw_stream_line(const StreamLine& stream, const Appearance& look) {
    if (!visible(stream.line.layer) || !look.shows(stream)) return;
    std::vector<Segment> gaps;
    gaps.reserve(stream.bends.size());
    // The gaps are displaced along with the line, so that they stay at the same places on it.
    for (const Gap& gap : stream.bends) gaps.push_back(look.displacement(gap));
    pen_.draw_line_path(displaced(stream.segment(), look), painted(stream.line, look), stream.arrowhead,
                        gaps);
}

void Renderer::draw_plain_line(const PlainLine& line, const Appearance& look) {
    if (!visible(line.line.layer) || !look.shows(line)) return;
    pen_.draw_line_path(displaced(line.segment(), look), painted(line.line, look), line.arrowhead);
}

void Renderer::draw_polyline_element(const Polyline& pattern, const Appearance& look) {
    Segment line = displaced(pattern.segment(), look);
    // The first line grows the extents even if the pattern is then left out; the last copy does so
    // after drawing. Callers that must leave the extents alone have to keep a hidden pattern away
    // from here.
    drawing_.grow_extents(line.start);
    drawing_.grow_extents(line.end);

    const auto is_shown = [&](const PolylineSegment& segment) { return look.shows(segment); };
    if (!visible(pattern.line.layer)) return;
    // A look limited to one segment still draws the whole pattern, because a segment has meaning
    // only as a continuation of the lines before it.
    if (!look.shows(pattern) && std::ranges::none_of(pattern.segments, is_shown)) return;

    pen_.set_stroke(painted(pattern.line, look));
    pen_.world_line(line);
    for (const PolylineSegment& segment : pattern.segments) {
        if (segment.repeat < 1) continue;
        const PatternRun run = {line, segment};
        // Copy 0 is already on the screen, as the line above or the last copy of the segment
        // before, so the run begins at 1. The width is halved because a line spreads to both sides
        // of its middle; a negative one counts as 0.
        draw_copies(pen_, run, 1, segment.repeat, std::max(0.5 * pattern.line.width, 0.0));
        // The next segment starts from here. Three copies at a step of 5 from 0 lie at 5, 10 and
        // 15, and its first copy is then one step from 15.
        line = run.copy(segment.repeat);
    }
    drawing_.grow_extents(line.start);
    drawing_.grow_extents(line.end);
}

void Renderer::draw_arc_element(const ArcElement& arc, const Appearance& look) {
    if (!visible(arc.line.layer) || !look.shows(arc)) return;
    // The displacement moves the centre alone; radius, angles and aspect stay as recorded.
    pen_.draw_arc({look.displacement(arc.centre), arc.radius, arc.begin, arc.end, arc.aspect},
                  painted(arc.line, look));
}

// An edge belongs to the entry before its end, which may be one of a specification's values. It starts at
// the last point of the chain, for values are no points.
void Renderer::draw_edge_chain(std::span<const Vertex> vertices, const Appearance& look) {
    const Vertex* previous = nullptr;
    const Vertex* last_point = nullptr;
    for (const Vertex& vertex : vertices) {
        if (!vertex.is_data_record()) {
            // For the entries point A, value, point B, the edge runs from A to B with the line of
            // B, while the look is asked about the value. Once there is a last point, previous is
            // set too.
            if (last_point != nullptr && vertex.line.colour != 0 && visible(vertex.line.layer) &&
                look.shows(*previous)) {
                pen_.set_stroke(painted(vertex.line, look));
                pen_.world_line(displaced({last_point->position, vertex.position}, look));
            }
            // Also done when the edge was left out, so that a hidden edge does not lengthen the
            // next one.
            last_point = &vertex;
        }
        previous = &vertex;
    }
}

void Renderer::draw_text(const TextRecord& text, const Appearance& look) {
    if (!visible(text.layer) || !look.shows(text)) return;
    pen_.set_stroke({.colour = look.colour(text.colour)});
    draw_stroke_text(pen_, look.displacement(text.label.position), text_style(text.label), text.text);
}

void Renderer::walk_draw_items(std::span<DrawItem* const> items, const Appearance& look,
                               WithTexts with_texts) {
    for (const DrawItem* item : items) {
        draw_element(*item, look);
        if (with_texts == WithTexts::YES) draw_item_texts(*item, look);
    }
    drawing_.attributes.load_mode_settings();
}

void Renderer::draw_item_or_part(DrawItem& item, const Appearance& look) {
    // A marker draws nothing of its own but texts, so the items of its part are drawn first.
    if (item.is<PartMarker>()) walk_draw_items(part_items(drawing_.elements.items, item), look);
    draw_item(item, look);
}

void Renderer::hide_switched_off_graphics(DrawItem& item) {
    // Flashing ends with the item drawn, which would leave switched-off graphics on the screen.
    // Their texts are not erased.
    if (switched_off(item)) erase_element(item);
    if (!item.is<PartMarker>()) return;
    for (const DrawItem* inside : part_items(drawing_.elements.items, item)) {
        if (switched_off(*inside)) erase_element(*inside);
    }
}

bool Renderer::switched_off(const DrawItem& item) const {
    return !drawing_.nonprocess_visible && includes(ITEM_PLAIN_LINE | ITEM_POLYLINE | ITEM_ARC, item.kind());
}

bool Renderer::shown_in_repaint(const DrawItem& item) const {
    if (const auto* element = item.get_if<ControlElement>()) {
        // The pieces of a control element may lie on different layers, so a visible first
        // measurement is enough to let it through. Each piece is tested again when it is drawn.
        return visible(element->layer) ||
               (!element->measurements.empty() && visible(element->measurements.front().layer));
    }
    // Stopped here rather than in the drawing method, which would first grow the extents.
    if (const auto* pattern = item.get_if<Polyline>(); pattern != nullptr && !visible(pattern->line.layer)) {
        return false;
    }
    return !switched_off(item);
}

void Renderer::repaint_item(const DrawItem& item) {
    if (shown_in_repaint(item)) draw_element(item);
    // Drawn even if the element is not shown, for each text has its own layer.
    draw_item_texts(item);
}

void Renderer::repaint_items(BandIndex* index) {
    // The index is used for plots alone; on the screen the items are gone through in their stored
    // order.
    if (index != nullptr && pen_.plot() != nullptr) {
        index->draw_items(pen_, drawing_.elements.items,
                          [this](const DrawItem& item) { repaint_item(item); });
        return;
    }
    for (const DrawItem& item : drawing_.elements.items) repaint_item(item);
}

}  // namespace moxten
