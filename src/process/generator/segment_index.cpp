#include "process/generator/segment_index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <utility>

#include "model/picking.h"

namespace moxten {
namespace {

// An entry whose box comes close to more cells than this is listed only in the cells along it.
constexpr std::size_t most_cells_of_entry = 64;

Box near_box(StoredPoint start, StoredPoint end) {
    return Box::spanning(start, end).widened(close_distance);
}

// The bits of both ends: what compares equal as a float but differs in its bits is kept apart.
using SegmentKey = std::array<std::uint32_t, 4>;

SegmentKey key_of(StoredPoint start, StoredPoint end) {
    return {std::bit_cast<std::uint32_t>(start.x), std::bit_cast<std::uint32_t>(start.y),
            std::bit_cast<std::uint32_t>(end.x), std::bit_cast<std::uint32_t>(end.y)};
}

bool is_finite(const Box& box) {
    return std::isfinite(box.min.x) && std::isfinite(box.min.y) && std::isfinite(box.max.x) &&
           std::isfinite(box.max.y);
}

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
    drop_repeated_segments();
    if (!entries_.empty()) lay_out_grid();
}

// A test says the same of segments with the same ends, so of those only the one of the oldest item is kept.
// The entries are in the order of the items, so the sort puts that one first.
void SegmentIndex::drop_repeated_segments() {
    std::vector<std::pair<SegmentKey, std::size_t>> keyed;
    keyed.reserve(entries_.size());
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        keyed.emplace_back(key_of(entries_[index].start, entries_[index].end), index);
    }
    std::ranges::sort(keyed);
    std::vector<bool> repeated(entries_.size());
    for (std::size_t next = 1; next < keyed.size(); ++next) {
        if (keyed[next].first == keyed[next - 1].first) repeated[keyed[next].second] = true;
    }
    std::size_t kept = 0;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        if (!repeated[index]) entries_[kept++] = entries_[index];
    }
    entries_.resize(kept);
}

// About as many cells as entries, and never more than a few times that. An entry that reaches no finite
// place (an infinite or undefined coordinate) stays out of the grid and is tried at every search.
void SegmentIndex::lay_out_grid() {
    bool any_finite = false;
    for (const Entry& entry : entries_) {
        const Box near = near_box(entry.start, entry.end);
        if (!is_finite(near)) continue;
        if (!std::exchange(any_finite, true)) bounds_ = near;
        bounds_.include(near.min);
        bounds_.include(near.max);
    }
    if (!any_finite) {
        wide_entries_.resize(entries_.size());
        std::iota(wide_entries_.begin(), wide_entries_.end(), std::size_t{0});
        return;
    }
    const auto count = static_cast<double>(entries_.size());
    const double width = bounds_.width();
    const double height = bounds_.height();
    cell_size_ = std::max(
        {2 * close_distance, std::sqrt(width / count) * std::sqrt(height), width / count, height / count});
    columns_ = static_cast<std::size_t>(width / cell_size_) + 1;
    const double magnitude = std::max(
        {std::abs(bounds_.min.x), std::abs(bounds_.min.y), std::abs(bounds_.max.x), std::abs(bounds_.max.y)});
    band_margin_ = close_distance * (1 + 1e-3) + magnitude * 1e-9;
    rows_ = static_cast<std::size_t>(height / cell_size_) + 1;

    // Counted first, then filled in, so that each cell lists its entries in their order.
    cell_starts_.assign(columns_ * rows_ + 1, 0);
    std::vector<CellSpan> spans;
    spans.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        const CellSpan& span = spans.emplace_back(cells_near(entry));
        if (!span.apart) visit_cells(entry, span, [&](std::size_t cell) { ++cell_starts_[cell + 1]; });
    }
    std::partial_sum(cell_starts_.begin(), cell_starts_.end(), cell_starts_.begin());
    cell_entries_.resize(cell_starts_.back());
    std::vector<std::size_t> filled(cell_starts_.begin(), cell_starts_.end() - 1);
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        const CellSpan& span = spans[index];
        if (span.apart) {
            wide_entries_.push_back(index);
            continue;
        }
        visit_cells(entries_[index], span, [&](std::size_t cell) { cell_entries_[filled[cell]++] = index; });
    }
}

SegmentIndex::CellSpan SegmentIndex::cells_near(const Entry& entry) const {
    const Box near = near_box(entry.start, entry.end);
    if (!is_finite(near)) return {.apart = true};
    const std::size_t first = cell_at(near.min.x, near.min.y);
    const std::size_t last = cell_at(near.max.x, near.max.y);
    CellSpan span{first % columns_, last % columns_, first / columns_, last / columns_};
    span.banded = span.count() > most_cells_of_entry;
    return span;
}

template <typename Visit>
void SegmentIndex::visit_cells(const Entry& entry, const CellSpan& span, Visit visit) const {
    if (!span.banded) {
        for (std::size_t row = span.first_row; row <= span.last_row; ++row) {
            for (std::size_t column = span.first_column; column <= span.last_column; ++column) {
                visit(row * columns_ + column);
            }
        }
        return;
    }
    const Band band(entry);
    for (std::size_t column = span.first_column; column <= span.last_column; ++column) {
        const auto [first_row, last_row] = rows_near(band, column, span);
        for (std::size_t row = first_row; row <= last_row; ++row) visit(row * columns_ + column);
    }
}

SegmentIndex::Band::Band(const Entry& entry)
    : start(entry.start),
      low_x(std::min(entry.start.x, entry.end.x)),
      high_x(std::max(entry.start.x, entry.end.x)),
      low_y(std::min(entry.start.y, entry.end.y)),
      high_y(std::max(entry.start.y, entry.end.y)),
      slope(low_x < high_x ? (entry.end.y - entry.start.y) / (entry.end.x - entry.start.x) : 0.0) {}

// The rows of a column in which a point may come as close to the entry as a test allows. The margin takes in
// what the rounding of a cell's edges and of the entry's slope may move.
std::pair<std::size_t, std::size_t> SegmentIndex::rows_near(const Band& band, std::size_t column,
                                                            const CellSpan& span) const {
    double low = band.low_y;
    double high = band.high_y;
    if (band.low_x < band.high_x) {
        const double left = bounds_.min.x + cell_size_ * static_cast<double>(column) - band_margin_;
        const double right = left + cell_size_ + 2 * band_margin_;
        const auto y_at = [&band](double x) {
            return band.start.y + (std::clamp(x, band.low_x, band.high_x) - band.start.x) * band.slope;
        };
        low = std::min(y_at(left), y_at(right));
        high = std::max(y_at(left), y_at(right));
    }
    return {std::max(row_at(low - band_margin_), span.first_row),
            std::min(row_at(high + band_margin_), span.last_row)};
}

std::size_t SegmentIndex::row_at(double y) const {
    if (!(y > bounds_.min.y)) return 0;
    return std::min(static_cast<std::size_t>((y - bounds_.min.y) / cell_size_), rows_ - 1);
}

// For a point within the bounds. It grows with x and with y, so a point within the near box of an entry lies
// in one of the cells of that entry.
std::size_t SegmentIndex::cell_at(double x, double y) const {
    const auto column = std::min(static_cast<std::size_t>((x - bounds_.min.x) / cell_size_), columns_ - 1);
    const auto row = std::min(static_cast<std::size_t>((y - bounds_.min.y) / cell_size_), rows_ - 1);
    return row * columns_ + column;
}

DrawItem* SegmentIndex::first_at(Point point, Test test) const {
    DrawItem* found = nullptr;
    if (!cell_starts_.empty() && bounds_.contains(point)) {
        const std::size_t cell = cell_at(point.x, point.y);
        const std::size_t* listed = cell_entries_.data();
        test_entries(listed + cell_starts_[cell], listed + cell_starts_[cell + 1], point, test, found);
    }
    test_entries(wide_entries_.data(), wide_entries_.data() + wide_entries_.size(), point, test, found);
    return found;
}

void SegmentIndex::test_entries(const std::size_t* first, const std::size_t* last, Point point, Test test,
                                DrawItem*& found) const {
    for (; first != last; ++first) {
        const Entry& entry = entries_[*first];
        if (found != nullptr && entry.item->serial() >= found->serial()) continue;
        if (test({entry.start, entry.end}, point)) found = entry.item;
    }
}

}  // namespace moxten
