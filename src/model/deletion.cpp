#include "model/deletion.h"

#include <utility>

#include "model/network/connectivity.h"
#include "model/network/crossings.h"
#include "model/parts.h"

namespace moxten {
namespace {

constexpr int deleted_colour = 5;

void disconnect_stream(Elements& elements, DrawItem& stream) {
    const auto& line = stream.as<StreamLine>();
    if (line.start != line.end) disconnect_from_point(elements, *line.start, stream, KeepPoint::NO);
    disconnect_from_point(elements, *line.end, stream, KeepPoint::NO);
}

// Only a stream or a unit has control elements standing on it.
void forget_owner(Elements& elements, const DrawItem& owner) {
    if (!includes(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON, owner.kind())) return;
    for (DrawItem* item : elements.items.of_kind(ITEM_CONTROL_ELEMENT)) {
        auto& control = item->as<ControlElement>();
        if (control.owner == &owner) control.owner = nullptr;
    }
}

void mark_as_deleted(ControlElement& control) {
    if (!control.specifications.empty()) {
        control.specifications = {
            {.label = control.label, .name = control.name, .spec_kind = SpecKind::SPEC_DELETED}};
    }
    control.measurements.clear();
    control.optimisation.reset();
    control.colour = deleted_colour;
    control.control_kind = ControlKind::BOTH;
}

bool keeps_audit_trail(const DrawItem& item, ModelListener& listener) {
    const auto* control = item.get_if<ControlElement>();
    return control && !control->audit_lines.empty() &&
           listener.ask_about_audit_trail() == AuditChoice::KEEP_TRAIL;
}

void delete_element(DrawingGlobals& drawing, ModelListener& listener, DrawItem& item) {
    Elements& elements = drawing.elements;
    listener.erase(item);
    const bool stays = keeps_audit_trail(item, listener);
    listener.erase_texts(item);
    if (stays) {
        item.texts.clear();
        mark_as_deleted(item.as<ControlElement>());
        listener.notify(Notice::MARKED_FOR_DELETE);
        listener.draw(item);
        return;
    }

    if (item.is<StreamLine>()) {
        remove_stream_crossings(elements, listener, item, drawing.attributes.crossing_gap);
        disconnect_stream(elements, item);
    } else if (item.is<UnitPolygon>()) {
        disconnect_polygon(item);
    }
    forget_owner(elements, item);
    listener.leaving(item);
    elements.items.remove(item);
}

void remove_part_markers(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker) {
    Elements& elements = drawing.elements;
    const PartBody* body = marker.as<PartMarker>().body;
    DrawItem& start = start_marker(marker);
    DrawItem& end = end_marker(marker);
    if (&end != &start) {
        listener.erase_texts(end);
        listener.leaving(end);
        elements.items.remove(end);
    }
    listener.erase_texts(start);
    listener.leaving(start);
    elements.items.remove(start);
    elements.part_bodies.remove_if([&](const PartBody& other) { return &other == body; });
}

void delete_part(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker) {
    for (DrawItem* inside : part_items(drawing.elements.items, marker)) {
        if (!inside->is<PartMarker>()) {
            delete_element(drawing, listener, *inside);
        } else if (!inside->as<PartMarker>().is_start) {
            remove_part_markers(drawing, listener, *inside);
        }
    }
    remove_part_markers(drawing, listener, marker);
}

bool is_start(const DrawItem* item) {
    const auto* marker = item ? item->get_if<PartMarker>() : nullptr;
    return marker && marker->is_start;
}

bool is_end(const DrawItem* item) {
    const auto* marker = item ? item->get_if<PartMarker>() : nullptr;
    return marker && !marker->is_start;
}

// The part around the place between two neighbours, when the place may have left it one that a save drops:
// its start comes right before the place, or only whole parts lie between the place and its markers.
DrawItem* part_to_settle(const ItemList& items, DrawItem* before, DrawItem* after) {
    if (is_start(before)) return before;
    while (is_end(before)) before = items.previous(start_marker(*before));
    if (!is_start(before)) return nullptr;
    while (is_start(after)) after = items.next(end_marker(*after));
    return is_end(after) ? before : nullptr;
}

bool holds_element(const ItemList& items, DrawItem& start) {
    const DrawItem* end = &end_marker(start);
    for (const DrawItem* item = items.next(start); item != nullptr && item != end; item = items.next(*item)) {
        if (!item->is<PartMarker>()) return true;
    }
    return false;
}

// After the items between two neighbours have gone. Gives what follows them now.
DrawItem* settle_parts(DrawingGlobals& drawing, ModelListener& listener, DrawItem* before, DrawItem* after) {
    const ItemList& items = drawing.elements.items;
    DrawItem* following = after;
    while (DrawItem* start = part_to_settle(items, before, after)) {
        DrawItem& end = end_marker(*start);
        DrawItem* first = items.next(*start);
        if (&end == start || first == nullptr || !first->is<PartMarker>()) break;  // unfinished, or sound

        const bool whole = !holds_element(items, *start);
        before = items.previous(*start);
        after = whole ? items.next(end) : first;
        if (following != nullptr && following->serial() > start->serial() &&
            following->serial() <= end.serial() && (whole || following == &end)) {
            following = items.next(end);
        }
        whole ? delete_part(drawing, listener, *start) : remove_part_markers(drawing, listener, *start);
    }
    return following;
}

}  // namespace

DrawItem* delete_draw_item(DrawingGlobals& drawing, ModelListener& listener, DrawItem& item) {
    const ItemList& items = drawing.elements.items;
    const bool whole_part = item.is<PartMarker>();
    DrawItem* before = items.previous(whole_part ? start_marker(item) : item);
    DrawItem* after = items.next(whole_part ? end_marker(item) : item);
    whole_part ? delete_part(drawing, listener, item) : delete_element(drawing, listener, item);
    const bool stays = (before ? items.next(*before) : items.first()) != after;  // for its audit trail
    return stays ? after : settle_parts(drawing, listener, before, after);
}

DrawItem& move_control_element_to_end(DrawingGlobals& drawing, ModelListener& listener, DrawItem& element) {
    ItemList& items = drawing.elements.items;
    DrawItem* before = items.previous(element);
    DrawItem* after = items.next(element);
    DrawItem& moved = items.new_draw_item(std::move(element.element));
    moved.texts = std::move(element.texts);
    listener.leaving(element);
    items.remove(element);
    settle_parts(drawing, listener, before, after);
    return moved;
}

void delete_part_markers(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker) {
    const ItemList& items = drawing.elements.items;
    DrawItem& start = start_marker(marker);
    DrawItem& end = end_marker(marker);
    DrawItem* before = items.previous(start);
    DrawItem* after = items.next(start) == &end ? items.next(end) : items.next(start);
    remove_part_markers(drawing, listener, start);
    settle_parts(drawing, listener, before, after);
}

}  // namespace moxten
