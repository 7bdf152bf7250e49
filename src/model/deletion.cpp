/*
 * Every entry point builds a short-lived Deletion object, which does the work in one order: note
 * the neighbours of what goes, take it off the screen and out of the network and the list, then
 * settle the parts around the gap. A single deletion passes no lookups and searches the drawing at
 * each step. ItemDeletion passes the same lookups to each of its deletions, and these are filled
 * at first need and must then follow every change. Both ways have to leave the same drawing, so a
 * change to one branch on lookups_ needs its match in the other.
 */
#include "model/deletion.h"

#include <list>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "model/network/bulk_disconnect.h"
#include "model/network/connectivity.h"
#include "model/network/crossings.h"
#include "model/parts.h"

namespace moxten {

// Each is made when a deletion first needs it, and kept in step with the drawing from then on.
struct DeletionLookups {
    std::optional<CrossingIndex> crossings;
    // Built once from the owners of that moment. Entries may go stale later, so forget_owner
    // checks each one before it writes.
    std::optional<std::unordered_map<const DrawItem*, std::vector<DrawItem*>>> standing_on;  // by owner
    // These pointers are compared but not followed, since their items have left the list.
    std::unordered_set<const DrawItem*> deleted_controls;  // that may still stand in standing_on
    std::optional<BulkDisconnect> disconnection;
    // Erasing from a std::list leaves the iterators to its other elements valid, so the map holds
    // good while bodies go one by one.
    std::optional<std::unordered_map<const PartBody*, std::list<PartBody>::iterator>> bodies;
};

namespace {

constexpr int deleted_colour = 5;

// The audit lines, name, label and owner stay. Several specifications shrink to one that carries
// the control's own name and label; a control without any gets none.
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

// The order of the tests matters: the listener is asked only about a control element that has
// audit lines, so no other item raises the question.
bool keeps_audit_trail(const DrawItem& item, ModelListener& listener) {
    const auto* control = item.get_if<ControlElement>();
    return control && !control->audit_lines.empty() &&
           listener.ask_about_audit_trail() == AuditChoice::KEEP_TRAIL;
}

// Null gives false here and in is_end, which lets the walks below run off either end of the
// drawing without a check of their own.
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
    // Take S1 S2 E2 x E1 with x deleted: before is E2, the walk jumps over the inner part to S1,
    // and after is E1, so S1 is returned. Had an element y stood between x and E1, the result
    // would be null, as the outer part still has an element of its own there.
    if (is_start(before)) return before;
    while (is_end(before)) before = items.previous(start_marker(*before));
    if (!is_start(before)) return nullptr;
    while (is_start(after)) after = items.next(end_marker(*after));
    return is_end(after) ? before : nullptr;
}

// Elements of nested parts count, their markers do not. The part must have its end marker: with
// none, the walk would run on to the end of the drawing.
bool holds_element(const ItemList& items, DrawItem& start) {
    const DrawItem* end = &end_marker(start);
    for (const DrawItem* item = items.next(start); item != nullptr && item != end; item = items.next(*item)) {
        if (!item->is<PartMarker>()) return true;
    }
    return false;
}

// Without lookups, each step searches the drawing as a single deletion may.
class Deletion {
public:
    Deletion(DrawingGlobals& drawing, ModelListener& listener, DeletionLookups* lookups)
        : drawing_(drawing), elements_(drawing.elements), listener_(listener), lookups_(lookups) {}

    // The neighbours are looked up while the item is still in the list. For a part they lie
    // outside its two markers, whichever of them was given.
    DrawItem* delete_item(DrawItem& item) {
        const ItemList& items = elements_.items;
        const bool whole_part = item.is<PartMarker>();
        DrawItem* before = items.previous(whole_part ? start_marker(item) : item);
        DrawItem* after = items.next(whole_part ? end_marker(item) : item);
        if (whole_part) {
            delete_part(item);
        } else {
            delete_element(item);
        }
        // With A x B, the item after A is B once x has gone, but still x if it was kept. The same
        // test finds a control that was kept from inside a deleted part. Without a neighbour
        // before, the first item of the drawing stands in for it.
        const bool stays = (before ? items.next(*before) : items.first()) != after;  // for its audit trail
        return stays ? after : settle_parts(before, after);
    }

    DrawItem& move_control_element_to_end(DrawItem& element) {
        ItemList& items = elements_.items;
        DrawItem* before = items.previous(element);
        DrawItem* after = items.next(element);
        // The listener is told while the old item still has its contents; the next lines move them
        // out.
        listener_.leaving(element);
        DrawItem& moved = items.new_draw_item(std::move(element.element));
        moved.texts = std::move(element.texts);
        items.remove(element);
        settle_parts(before, after);
        return moved;
    }

    void delete_part_markers(DrawItem& marker) {
        const ItemList& items = elements_.items;
        DrawItem& start = start_marker(marker);
        DrawItem& end = end_marker(marker);
        DrawItem* before = items.previous(start);
        // In an empty part the item after the start is the end marker, which is about to go, so
        // the one behind it is taken. S E y gives y, S a E gives a.
        DrawItem* after = items.next(start) == &end ? items.next(end) : items.next(start);
        remove_part_markers(start);
        settle_parts(before, after);
    }

private:
    void delete_element(DrawItem& item) {
        listener_.erase(item);
        // The answer decides everything that follows. An item that stays is drawn again in its new
        // form and keeps its place in the list, so its neighbours and its part need no settling.
        const bool stays = keeps_audit_trail(item, listener_);
        listener_.erase_texts(item);
        if (stays) {
            item.texts.clear();
            mark_as_deleted(item.as<ControlElement>());
            listener_.notify(Notice::MARKED_FOR_DELETE);
            listener_.draw(item);
            return;
        }

        // The network lets go of the item before it leaves the list, because these steps still
        // read its element.
        if (item.is<StreamLine>()) {
            remove_crossings(item);
            disconnect_stream(item);
        } else if (item.is<UnitPolygon>()) {
            disconnect_unit(item);
        } else if (item.is<ControlElement>() && lookups_ != nullptr) {
            // Noting the pointer is cheaper than searching standing_on for it.
            lookups_->deleted_controls.insert(&item);
        }
        // Must come before the removal, or control elements would be left pointing at an item that
        // no longer exists.
        forget_owner(item);
        listener_.leaving(item);
        elements_.items.remove(item);
    }

    void remove_crossings(DrawItem& stream) {
        const double gap = drawing_.attributes.crossing_gap;
        if (lookups_ == nullptr) return remove_stream_crossings(elements_, listener_, stream, gap);
        if (!lookups_->crossings) lookups_->crossings.emplace(elements_.items, gap);
        remove_stream_crossings(*lookups_->crossings, listener_, stream, gap);
        // Keeps the index in step, so that a later deletion does not meet this stream in it.
        lookups_->crossings->forget(stream);
    }

    void disconnect_stream(DrawItem& stream) {
        const auto& line = stream.as<StreamLine>();
        // A stream that starts and ends at the same point is taken off it once, not twice.
        if (line.start != line.end) disconnect(*line.start, stream);
        disconnect(*line.end, stream);
    }

    void disconnect(ConnectionPoint& point, DrawItem& stream) {
        if (lookups_ == nullptr) return disconnect_from_point(elements_, point, stream, KeepPoint::NO);
        disconnection().disconnect_from_point(point, stream);
    }

    void disconnect_unit(DrawItem& unit) {
        if (lookups_ == nullptr) return disconnect_polygon(unit);
        disconnection().disconnect_polygon(unit);
    }

    // For callers that have found lookups_ not null. What it makes lives on in the lookups, for
    // the deletions that follow.
    BulkDisconnect& disconnection() {
        if (!lookups_->disconnection) lookups_->disconnection.emplace(elements_);
        return *lookups_->disconnection;
    }

    // Only a stream or a unit has control elements standing on it.
    void forget_owner(const DrawItem& owner) {
        if (!includes(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON, owner.kind())) return;
        if (lookups_ == nullptr) {
            elements_.items.for_each_of_kind(ITEM_CONTROL_ELEMENT, [&](DrawItem& item) {
                auto& control = item.as<ControlElement>();
                if (control.owner == &owner) control.owner = nullptr;
            });
            return;
        }

        auto& standing_on = lookups_->standing_on;
        // Control elements without an owner are left out. Those deleted earlier are no longer
        // among the items, and those deleted later are caught by deleted_controls.
        if (!standing_on) {
            standing_on.emplace();
            for (DrawItem* item : elements_.items.of_kind(ITEM_CONTROL_ELEMENT)) {
                if (const DrawItem* on = item->as<ControlElement>().owner) (*standing_on)[on].push_back(item);
            }
        }
        const auto found = standing_on->find(&owner);
        if (found == standing_on->end()) return;
        for (DrawItem* item : found->second) {
            // This test must come first, as a deleted control may not be read. If c1 and c2 stood
            // on a stream and c1 has gone, the list still names both: c1 is skipped and c2 loses
            // its owner.
            if (lookups_->deleted_controls.contains(item)) continue;
            auto& control = item->as<ControlElement>();
            if (control.owner == &owner) control.owner = nullptr;
        }
        standing_on->erase(found);
    }

    void remove_part_markers(DrawItem& marker) {
        // Everything is read from the markers before the first of them goes, since marker may
        // itself be the end that is removed first.
        const PartBody* body = marker.as<PartMarker>().body;
        DrawItem& start = start_marker(marker);
        DrawItem& end = end_marker(marker);
        // A part without an end marker gives its start for both, and the item must be removed once
        // only.
        if (&end != &start) {
            listener_.erase_texts(end);
            listener_.leaving(end);
            elements_.items.remove(end);
        }
        listener_.erase_texts(start);
        listener_.leaving(start);
        elements_.items.remove(start);
        // Last, because the markers point to the body.
        remove_body(body);
    }

    // Bodies are matched by address, not by content, so two alike parts are not confused. One that
    // is not found changes nothing.
    void remove_body(const PartBody* body) {
        std::list<PartBody>& bodies = elements_.part_bodies;
        if (lookups_ == nullptr) {
            bodies.remove_if([&](const PartBody& other) { return &other == body; });
            return;
        }
        auto& places = lookups_->bodies;
        if (!places) {
            places.emplace();
            for (auto place = bodies.begin(); place != bodies.end(); ++place) places->emplace(&*place, place);
        }
        if (const auto found = places->find(body); found != places->end()) {
            bodies.erase(found->second);
            places->erase(found);
        }
    }

    void delete_part(DrawItem& marker) {
        // A nested part loses its markers when its end is reached, after its contents; doing so at
        // its start would take away an end that the loop has yet to visit. S1 S2 a E2 b E1 goes as
        // a, then E2 and S2, then b, then E1 and S1. A control kept for its audit trail remains
        // without its part.
        for (DrawItem* inside : part_items(elements_.items, marker)) {
            if (!inside->is<PartMarker>()) {
                delete_element(*inside);
            } else if (!inside->as<PartMarker>().is_start) {
                remove_part_markers(*inside);
            }
        }
        remove_part_markers(marker);
    }

    // After the items between two neighbours have gone. Gives what follows them now.
    DrawItem* settle_parts(DrawItem* before, DrawItem* after) {
        const ItemList& items = elements_.items;
        DrawItem* following = after;
        // Works outwards, one part a turn, since removing a part may leave the one around it with
        // a marker right behind its start. With S1 S2 x E2 E1 y and x deleted, the first turn
        // takes S2 and E2, the second S1 and E1, and y is returned.
        while (DrawItem* start = part_to_settle(items, before, after)) {
            DrawItem& end = end_marker(*start);
            DrawItem* first = items.next(*start);
            if (&end == start || first == nullptr || !first->is<PartMarker>()) break;  // unfinished, or sound

            const bool whole = !holds_element(items, *start);
            before = items.previous(*start);
            // When only the markers go, the part's first item moves up behind before. It cannot be
            // the part's own end, as the part holds an element.
            after = whole ? items.next(end) : first;
            // The result must outlive this turn. A whole part takes away all from its start to its
            // end, so a following item in that range is replaced by the one behind the end;
            // otherwise only the end marker itself needs replacing. Relies on serials that rise
            // along the list.
            if (following != nullptr && following->serial() > start->serial() &&
                following->serial() <= end.serial() && (whole || following == &end)) {
                following = items.next(end);
            }
            if (whole) {
                delete_part(*start);
            } else {
                remove_part_markers(*start);
            }
        }
        return following;
    }

    DrawingGlobals& drawing_;
    Elements& elements_;
    ModelListener& listener_;
    DeletionLookups* lookups_;
};

}  // namespace

DrawItem* delete_draw_item(DrawingGlobals& drawing, ModelListener& listener, DrawItem& item) {
    return Deletion(drawing, listener, nullptr).delete_item(item);
}

DrawItem& move_control_element_to_end(DrawingGlobals& drawing, ModelListener& listener, DrawItem& element) {
    return Deletion(drawing, listener, nullptr).move_control_element_to_end(element);
}

void delete_part_markers(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker) {
    Deletion(drawing, listener, nullptr).delete_part_markers(marker);
}

// The choice is made once, from the size at the start, and holds although the drawing shrinks.
// With the default, 255 items are searched and 256 are looked up.
ItemDeletion::ItemDeletion(DrawingGlobals& drawing, ModelListener& listener, std::size_t fewest_items)
    : drawing_(drawing),
      listener_(listener),
      lookups_(std::make_unique<DeletionLookups>()),
      looks_up_(drawing.elements.items.size() >= fewest_items) {}

// Defined here, where DeletionLookups is a complete type, as unique_ptr needs to destroy it.
ItemDeletion::~ItemDeletion() = default;

DrawItem* ItemDeletion::delete_item(DrawItem& item) {
    return Deletion(drawing_, listener_, looks_up_ ? lookups_.get() : nullptr).delete_item(item);
}

}  // namespace moxten
