#include "model/deletion.h"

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

void forget_owner(Elements& elements, const DrawItem& owner) {
    for (DrawItem& item : elements.items) {
        auto* control = item.get_if<ControlElement>();
        if (control && control->owner == &owner) control->owner = nullptr;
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
    elements.items.remove(item);
}

}  // namespace

DrawItem* delete_draw_item(DrawingGlobals& drawing, ModelListener& listener, DrawItem& item) {
    const ItemList& items = drawing.elements.items;
    if (!item.is<PartMarker>()) {
        DrawItem* following = items.next(item);
        delete_element(drawing, listener, item);
        return following;
    }

    DrawItem* following = items.next(end_marker(item));
    for (DrawItem* inside : part_items(items, item)) {
        if (!inside->is<PartMarker>()) {
            delete_element(drawing, listener, *inside);
        } else if (!inside->as<PartMarker>().is_start) {
            delete_part_markers(drawing, listener, *inside);
        }
    }
    delete_part_markers(drawing, listener, item);
    return following;
}

DrawItem* delete_draw_item_and_emptied_parts(DrawingGlobals& drawing, ModelListener& listener,
                                             DrawItem& item) {
    const ItemList& items = drawing.elements.items;
    DrawItem* before = items.previous(item.is<PartMarker>() ? start_marker(item) : item);
    DrawItem* following = delete_draw_item(drawing, listener, item);
    if ((before ? items.next(*before) : items.first()) != following) return following;  // something stayed
    DrawItem* part = emptied_part(items, before, following);
    return part ? delete_draw_item(drawing, listener, *part) : following;
}

void delete_part_markers(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker) {
    Elements& elements = drawing.elements;
    const PartBody* body = marker.as<PartMarker>().body;
    DrawItem& start = start_marker(marker);
    DrawItem& end = end_marker(marker);
    if (&end != &start) {
        listener.erase_texts(end);
        elements.items.remove(end);
    }
    listener.erase_texts(start);
    elements.items.remove(start);
    elements.part_bodies.remove_if([&](const PartBody& other) { return &other == body; });
}

}  // namespace moxten
