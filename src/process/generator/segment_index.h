// Finds the stream line or the unit edge at a point without measuring all of them.
#pragma once

#include <span>
#include <vector>

#include "common/draw_item.h"

namespace moxten {

class SegmentIndex {
public:
    // Of the stream lines and the unit edges among the kinds in the mask.
    SegmentIndex(const ItemList& items, ItemKind mask);

    // It must fail for every segment that is farther from the point than `close_distance` in x or in y.
    using Test = bool (*)(Segment, Point);

    // The oldest item that has a segment which passes the test, or null.
    DrawItem* first_at(Point point, Test test) const;

private:
    struct Entry {
        StoredPoint start;
        StoredPoint end;
        DrawItem* item;
    };

    struct Query {
        Point point;
        Test test;
        DrawItem* found;
    };

    void build(std::size_t node, std::span<Entry> entries);
    void search(std::size_t node, std::span<const Entry> entries, Query& query) const;

    // A tree of halves: node n covers a stretch of the entries, and nodes 2n and 2n + 1 the halves of that.
    std::vector<Entry> entries_;
    std::vector<Box> bounds_;
};

}  // namespace moxten
