#include "process/generator/segment_index.h"

#include <algorithm>

#include "model/picking.h"

namespace moxten {
namespace {

constexpr std::size_t root = 1;
constexpr std::size_t leaf_size = 8;

}  // namespace

SegmentIndex::SegmentIndex(const ItemList& items, ItemKind mask) {
    for (DrawItem* item : items.of_kind(mask)) {
        if (const auto* stream = item->get_if<StreamLine>()) {
            entries_.push_back({stream->start->position, stream->end->position, item});
        } else if (const auto* unit = item->get_if<UnitPolygon>()) {
            for (std::size_t end = 1; end < unit->vertices.size(); ++end) {
                entries_.push_back({unit->vertices[end - 1].position, unit->vertices[end].position, item});
            }
        }
    }
    if (!entries_.empty()) build(root, entries_);
}

DrawItem* SegmentIndex::first_at(Point point, Test test) const {
    Query query{point, test, nullptr};
    if (!entries_.empty()) search(root, entries_, query);
    return query.found;
}

void SegmentIndex::build(std::size_t node, std::span<Entry> entries) {
    Box box = Box::spanning(entries.front().start, entries.front().end);
    Box starts{entries.front().start, entries.front().start};
    for (const Entry& entry : entries) {
        box.include(entry.start);
        box.include(entry.end);
        starts.include(entry.start);
    }
    if (bounds_.size() <= node) bounds_.resize(2 * node);
    bounds_[node] = box.widened(close_distance);
    if (entries.size() <= leaf_size) return;

    const std::size_t half = entries.size() / 2;
    const auto axis = starts.width() > starts.height() ? &StoredPoint::x : &StoredPoint::y;
    std::nth_element(entries.begin(), entries.begin() + std::ssize(entries) / 2, entries.end(),
                     [axis](const Entry& a, const Entry& b) { return a.start.*axis < b.start.*axis; });
    build(2 * node, entries.first(half));
    build(2 * node + 1, entries.subspan(half));
}

void SegmentIndex::search(std::size_t node, std::span<const Entry> entries, Query& query) const {
    if (!bounds_[node].contains(query.point)) return;
    if (entries.size() > leaf_size) {
        search(2 * node, entries.first(entries.size() / 2), query);
        search(2 * node + 1, entries.subspan(entries.size() / 2), query);
        return;
    }
    for (const Entry& entry : entries) {
        if (!query.test({entry.start, entry.end}, query.point)) continue;
        if (query.found == nullptr || entry.item->serial() < query.found->serial()) query.found = entry.item;
    }
}

}  // namespace moxten
