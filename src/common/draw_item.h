// An element with the texts attached to it, and the list of all of them in the order of their creation.
// That order is the order of drawing and of every file. An item stays at its address until it is removed.
#pragma once

#include <cstdint>
#include <list>
#include <utility>
#include <variant>
#include <vector>

#include "common/control_element.h"
#include "common/element_records.h"

namespace moxten {

// Counts up as items are made, so it tells which of two came first.
using Serial = std::uint64_t;

// In the order of the bits of ItemKind.
using Element = std::variant<StreamLine, PlainLine, UnitPolygon, PartMarker, ControlElement, ArcElement,
                             Polyline, TextGroup>;

// One bit for each kind, so that kinds combine into a mask.
enum class ItemKind : unsigned {
    ITEM_STREAM_LINE = 1,
    ITEM_PLAIN_LINE = 2,
    ITEM_UNIT_POLYGON = 4,
    ITEM_PART_MARKER = 8,
    ITEM_CONTROL_ELEMENT = 16,
    ITEM_ARC = 32,
    ITEM_POLYLINE = 64,
    ITEM_TEXT_GROUP = 128,
    ITEM_ANY = 255,
};
using enum ItemKind;

constexpr ItemKind operator|(ItemKind a, ItemKind b) {
    return static_cast<ItemKind>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

constexpr bool includes(ItemKind mask, ItemKind kind) {
    return (static_cast<unsigned>(mask) & static_cast<unsigned>(kind)) != 0;
}

class DrawItem {
public:
    DrawItem(Element record, Serial serial) : element(std::move(record)), serial_(serial) {}
    DrawItem(const DrawItem&) = delete;
    DrawItem& operator=(const DrawItem&) = delete;

    ItemKind kind() const { return static_cast<ItemKind>(1U << element.index()); }
    Serial serial() const { return serial_; }

    template <typename Record>
    bool is() const {
        return std::holds_alternative<Record>(element);
    }

    // The record, which must be of this kind.
    template <typename Record>
    Record& as() {
        return std::get<Record>(element);
    }
    template <typename Record>
    const Record& as() const {
        return std::get<Record>(element);
    }

    // The record, or null when it is of another kind.
    template <typename Record>
    Record* get_if() {
        return std::get_if<Record>(&element);
    }
    template <typename Record>
    const Record* get_if() const {
        return std::get_if<Record>(&element);
    }

    Element element;
    std::list<TextRecord> texts;
    bool mark = false;  // selected or already dealt with; whoever sets it clears it again

private:
    friend class ItemList;

    Serial serial_;
    std::list<DrawItem>::iterator place_;
};

class ItemList {
public:
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

    // Each of these gives null where there is no such item.
    DrawItem* first() const;
    DrawItem* last() const;
    DrawItem* next(const DrawItem& item) const;
    DrawItem* previous(const DrawItem& item) const;

    // The items of the kinds in a mask, in order.
    std::vector<DrawItem*> of_kind(ItemKind mask) const;

    // The same, one at a time, without a list of them. No item may come or go meanwhile.
    template <typename Visit>
    void for_each_of_kind(ItemKind mask, Visit visit) const {
        for (const Entry& entry : kinds_) {
            if (includes(mask, entry.kind)) visit(*entry.item);
        }
    }

    DrawItem& new_draw_item(Element element);

    // Only takes the item out of the list. Deleting an element is the model's business.
    void remove(DrawItem& item);

private:
    // That of a removed item has no kind, and stays until such entries are half of all.
    struct Entry {
        Serial serial;
        ItemKind kind;
        DrawItem* item;
    };

    std::list<DrawItem> items_;
    std::vector<Entry>
        kinds_;  // in the same order; a large drawing's items do not fit the cache, but these do
    std::size_t removed_entries_ = 0;
    Serial last_serial_ = 0;
};

}  // namespace moxten
