/*
 * Keeps the items in a linked list, with a compact index of their kinds beside it. Each item holds
 * its own list position, so stepping to a neighbour takes no search. Removal looks up the index
 * entry by serial.
 */
#include "common/draw_item.h"

#include <algorithm>
#include <iterator>

namespace moxten {

DrawItem* ItemList::first() const {
    // The item's own iterator gives a mutable pointer, though the list is const here.
    return items_.empty() ? nullptr : &*items_.front().place_;
}

DrawItem* ItemList::last() const {
    return items_.empty() ? nullptr : &*items_.back().place_;
}

DrawItem* ItemList::next(const DrawItem& item) const {
    const auto following = std::next(item.place_);
    return following == items_.end() ? nullptr : &*following;
}

DrawItem* ItemList::previous(const DrawItem& item) const {
    return item.place_ == items_.begin() ? nullptr : &*std::prev(item.place_);
}

std::vector<DrawItem*> ItemList::of_kind(ItemKind mask) const {
    std::vector<DrawItem*> found;
    for (const Entry& entry : kinds_) {
        // A removed entry has kind 0, which no mask includes, so its null is never returned.
        if (includes(mask, entry.kind)) found.push_back(entry.item);
    }
    return found;
}

DrawItem& ItemList::new_draw_item(Element element) {
    DrawItem& item = items_.emplace_back(std::move(element), ++last_serial_);
    item.place_ = std::prev(items_.end());
    // Serials only grow, so appending keeps kinds_ sorted for the binary search in remove.
    kinds_.push_back({item.serial(), item.kind(), &item});
    return item;
}

// Closing each gap at once would move the entries behind it, for every item that a large window deletes.
void ItemList::remove(DrawItem& item) {
    *std::ranges::lower_bound(kinds_, item.serial(), {}, &Entry::serial) = {item.serial(), ItemKind{},
                                                                            nullptr};
    // With 10 entries, the sixth removal closes the gaps.
    if (++removed_entries_ > kinds_.size() / 2) {
        std::erase_if(kinds_, [](const Entry& entry) { return entry.item == nullptr; });
        removed_entries_ = 0;
    }
    items_.erase(item.place_);
}

}  // namespace moxten
