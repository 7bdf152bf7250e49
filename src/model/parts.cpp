/*
 * Finds the extent of a part from either of its markers, through the partner link and the item
 * order.
 */
#include "model/parts.h"

namespace moxten {

DrawItem& start_marker(DrawItem& marker) {
    const auto& record = marker.as<PartMarker>();
    return record.is_start ? marker : *record.partner;
}

DrawItem& end_marker(DrawItem& marker) {
    const auto& record = marker.as<PartMarker>();
    return record.is_start ? *record.partner : marker;
}

// Relies on serials growing along the list: the walk stops at the first one not below the end
// marker's.
std::vector<DrawItem*> part_items(const ItemList& items, DrawItem& marker) {
    std::vector<DrawItem*> inside;
    const Serial end = end_marker(marker).serial();
    for (DrawItem* item = items.next(start_marker(marker)); item && item->serial() < end;
         item = items.next(*item)) {
        inside.push_back(item);
    }
    return inside;
}

// The first marker met going back decides, so an end marker itself gives null.
DrawItem* enclosing_part(const ItemList& items, DrawItem& item) {
    for (DrawItem* earlier = &item; earlier != nullptr; earlier = items.previous(*earlier)) {
        if (const auto* marker = earlier->get_if<PartMarker>()) return marker->is_start ? earlier : nullptr;
    }
    return nullptr;
}

}  // namespace moxten
