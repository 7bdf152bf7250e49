// Finds the stream line or the unit edge at a point without measuring all of them.
#pragma once

#include <cstddef>
#include <utility>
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

    struct CellSpan {
        std::size_t first_column = 0, last_column = 0, first_row = 0, last_row = 0;
        bool apart = false;   // listed apart from the grid, and tried at every search
        bool banded = false;  // long, and so listed only in the cells along it
        std::size_t count() const { return (last_column - first_column + 1) * (last_row - first_row + 1); }
    };

    void drop_repeated_segments();
    void lay_out_grid();
    CellSpan cells_near(const Entry& entry) const;
    template <typename Visit>
    void visit_cells(const Entry& entry, const CellSpan& span, Visit visit) const;
    // A long entry, as the search of its rows needs it.
    struct Band {
        explicit Band(const Entry& entry);
        Point start;
        double low_x, high_x, low_y, high_y;
        double slope;  // 0 when upright
    };

    std::pair<std::size_t, std::size_t> rows_near(const Band& band, std::size_t column,
                                                  const CellSpan& span) const;
    std::size_t cell_at(double x, double y) const;
    std::size_t row_at(double y) const;
    void test_entries(const std::size_t* first, const std::size_t* last, Point point, Test test,
                      DrawItem*& found) const;

    std::vector<Entry> entries_;

    // A grid of square cells over all the entries. Each cell lists the entries that come close to it, in
    // `cell_entries_` from `cell_starts_[cell]` on.
    Box bounds_{};
    double cell_size_ = 1.0;
    double band_margin_ = 0.0;  // beyond the close distance, for the rounding of a cell's edges and slopes
    std::size_t columns_ = 0;
    std::size_t rows_ = 0;
    std::vector<std::size_t> cell_starts_;
    std::vector<std::size_t> cell_entries_;
    std::vector<std::size_t> wide_entries_;
};

}  // namespace moxten
