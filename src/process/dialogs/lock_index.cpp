#include "process/dialogs/lock_index.h"

#include <algorithm>
#include <cmath>

#include "model/geometry.h"

namespace moxten {
namespace {

// `point_segment_distance` may take an end up to this far beyond the segment's box, in millimetres; the rest
// is for the rounding of the cells' edges.
constexpr double overhang = 0.1;
constexpr double margin = overhang + 0.01;

// A search that would visit more cells than this is left to the plain one.
constexpr std::size_t most_searched_cells = 256;

// Beyond this, in millimetres, the rounding of a distance may exceed the margin.
constexpr double largest_coordinate = 1e12;

// An entry whose box spans more cells than this is listed only in the columns' stretches along it.
constexpr std::size_t most_box_cells = 16;

bool is_finite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

bool is_moderate(Point point) {
    return is_finite(point) && std::abs(point.x) <= largest_coordinate &&
           std::abs(point.y) <= largest_coordinate;
}

// Where the segment is between two values of x, as far as its ends allow.
std::pair<double, double> y_span(Segment segment, double low_x, double high_x) {
    const double run = segment.end.x - segment.start.x;
    const auto y_at = [&](double x) {
        if (run == 0.0) return segment.start.y;
        const double share = std::clamp((x - segment.start.x) / run, 0.0, 1.0);
        return segment.start.y + (segment.end.y - segment.start.y) * share;
    };
    const double at_low = y_at(low_x);
    const double at_high = y_at(high_x);
    return {std::min(at_low, at_high), std::max(at_low, at_high)};
}

}  // namespace

LockIndex::LockIndex(const ItemList& items) {
    for (DrawItem* item : items.of_kind(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON)) {
        if (const auto* stream = item->get_if<StreamLine>()) {
            entries_.push_back({stream->segment(), stream->line.layer, item});
            continue;
        }
        const std::vector<PolygonVertex>& vertices = item->as<UnitPolygon>().vertices;
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            entries_.push_back(
                {Segment{vertices[i - 1].position, vertices[i].position}, vertices[i].line.layer, item});
        }
    }
    if (entries_.empty()) return;
    for (const Entry& entry : entries_) {
        plain_only_ = plain_only_ || !is_moderate(entry.segment.start) || !is_moderate(entry.segment.end);
    }
    if (plain_only_) return;

    bounds_ = Box::spanning(entries_.front().segment.start, entries_.front().segment.end);
    for (const Entry& entry : entries_) {
        bounds_.include(entry.segment.start);
        bounds_.include(entry.segment.end);
    }
    bounds_ = bounds_.widened(margin);
    // About as many cells as entries.
    const double count = static_cast<double>(entries_.size());
    cell_size_ = std::max({std::sqrt(bounds_.width() * bounds_.height() / count),
                           std::max(bounds_.width(), bounds_.height()) / count, margin});
    columns_ = static_cast<std::size_t>(bounds_.width() / cell_size_) + 1;
    rows_ = static_cast<std::size_t>(bounds_.height() / cell_size_) + 1;

    // Each entry is listed in the cells that it comes near: those of its box, or for a long one, in each
    // column those of the stretch that it crosses.
    std::vector<std::size_t> counts(columns_ * rows_ + 1, 0);
    const auto for_cells = [&](const Entry& entry, auto visit) {
        const Box near = Box::spanning(entry.segment.start, entry.segment.end).widened(margin);
        const std::size_t first_column = column_at(near.min.x), last_column = column_at(near.max.x);
        const std::size_t first_row = row_at(near.min.y), last_row = row_at(near.max.y);
        const bool long_entry =
            (last_column - first_column + 1) * (last_row - first_row + 1) > most_box_cells;
        for (std::size_t column = first_column; column <= last_column; ++column) {
            std::size_t low_row = first_row, high_row = last_row;
            if (long_entry) {
                const double left = bounds_.min.x + cell_size_ * static_cast<double>(column);
                const auto [low, high] = y_span(entry.segment, left - margin, left + cell_size_ + margin);
                low_row = std::max(first_row, row_at(low - margin));
                high_row = std::min(last_row, row_at(high + margin));
            }
            for (std::size_t row = low_row; row <= high_row; ++row) visit(row * columns_ + column);
        }
    };
    for (const Entry& entry : entries_) for_cells(entry, [&](std::size_t cell) { ++counts[cell + 1]; });
    for (std::size_t cell = 1; cell < counts.size(); ++cell) counts[cell] += counts[cell - 1];
    cell_starts_ = counts;
    cell_entries_.resize(counts.back());
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        for_cells(entries_[index], [&](std::size_t cell) { cell_entries_[counts[cell]++] = index; });
    }
}

std::size_t LockIndex::column_at(double x) const {
    const double column = std::floor((x - bounds_.min.x) / cell_size_);
    return static_cast<std::size_t>(std::clamp(column, 0.0, static_cast<double>(columns_ - 1)));
}

std::size_t LockIndex::row_at(double y) const {
    const double row = std::floor((y - bounds_.min.y) / cell_size_);
    return static_cast<std::size_t>(std::clamp(row, 0.0, static_cast<double>(rows_ - 1)));
}

std::optional<DrawItem*> LockIndex::nearest_within(const Layers& layers, Point point, double reach) const {
    if (entries_.empty() || plain_only_ || !is_finite(point) || !(reach >= 0.0)) return std::nullopt;
    const Box around = Box::spanning(point, point).widened(reach + margin);
    if (!(around.max.x >= bounds_.min.x && around.min.x <= bounds_.max.x && around.max.y >= bounds_.min.y &&
          around.min.y <= bounds_.max.y)) {
        return std::nullopt;
    }
    const std::size_t first_column = column_at(around.min.x), last_column = column_at(around.max.x);
    const std::size_t first_row = row_at(around.min.y), last_row = row_at(around.max.y);
    if ((last_column - first_column + 1) * (last_row - first_row + 1) > most_searched_cells)
        return std::nullopt;

    // Of equally near segments the plain search keeps the first that it measures.
    std::optional<std::pair<double, std::size_t>> best;
    for (std::size_t row = first_row; row <= last_row; ++row) {
        for (std::size_t column = first_column; column <= last_column; ++column) {
            const std::size_t cell = row * columns_ + column;
            for (std::size_t at = cell_starts_[cell]; at < cell_starts_[cell + 1]; ++at) {
                const std::size_t index = cell_entries_[at];
                const Entry& entry = entries_[index];
                if (!layers.visible(entry.layer)) continue;
                const std::pair found{point_segment_distance(point, entry.segment).distance, index};
                if (!best || found < *best) best = found;
            }
        }
    }
    if (!best || !(best->first <= reach)) return std::nullopt;
    return entries_[best->second].item;
}

}  // namespace moxten
