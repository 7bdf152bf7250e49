// The places of streams in a grid of square cells. A place is listed in every cell that comes within
// `reach` of its segment, and so is found from every stream whose crossing with it lies on both: such a
// crossing lies within about 0.0015 of each segment, which the tolerance of their boxes allows.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include "common/lists.h"
#include "model/network/connectivity.h"
#include "model/network/crossings.h"

namespace moxten {
namespace {

constexpr double reach = 0.05;

// The widest grid, in cells, so that no cell number overflows and no long stream fills a million cells.
constexpr double most_cells = 65536.0;

// Two streams that share an end cross only there. A gap this long reaches past that end by more than the
// tolerance of a box, so neither gets one.
constexpr double shortest_gap_past_an_end = 0.1;

bool is_finite(Segment segment) {
    return std::isfinite(segment.start.x) && std::isfinite(segment.start.y) && std::isfinite(segment.end.x) &&
           std::isfinite(segment.end.y);
}

std::pair<double, double> key(Point point) {
    return {point.x, point.y};
}

double median_length(std::vector<double> lengths) {
    const auto middle = lengths.begin() + static_cast<std::ptrdiff_t>(lengths.size() / 2);
    std::ranges::nth_element(lengths, middle);
    return *middle;
}

}  // namespace

CrossingIndex::CrossingIndex(const ItemList& items, double crossing_gap) {
    std::map<std::array<std::uint64_t, 4>, std::size_t> place_at;
    double narrowest = 0.0;  // or of the widths below zero, which alone shorten a gap
    for (DrawItem* stream : items.of_kind(ITEM_STREAM_LINE)) {
        const auto& line = stream->as<StreamLine>();
        const Segment segment = line.segment();
        if (!is_finite(segment)) continue;  // it crosses nothing
        const auto bits = [](double coordinate) { return std::bit_cast<std::uint64_t>(coordinate); };
        const std::array place_key{bits(segment.start.x), bits(segment.start.y), bits(segment.end.x),
                                   bits(segment.end.y)};
        const auto [place, is_new] = place_at.try_emplace(place_key, places_.size());
        if (is_new) places_.push_back({segment, {}});
        std::vector<DrawItem*>& streams = places_[place->second].streams;
        place_of_.emplace(stream, std::pair{place->second, streams.size()});
        streams.push_back(stream);
        narrowest = std::min(narrowest, static_cast<double>(line.line.width));
    }
    if (places_.empty()) return;

    // Cells about as large as the places' median length, but no larger than their share of the drawing,
    // unless that would cut a place of that length into more than a few cells.
    Box extent{places_.front().segment.start, places_.front().segment.start};
    std::vector<double> lengths;
    std::map<std::pair<double, double>, std::size_t> ends;
    for (const Place& place : places_) {
        extent.include(place.segment.start);
        extent.include(place.segment.end);
        lengths.push_back(point_distance(place.segment.start, place.segment.end));
        ++ends[key(place.segment.start)];
        ++ends[key(place.segment.end)];
    }
    const double area = std::max(extent.width(), reach) * std::max(extent.height(), reach);
    const double share = std::sqrt(area / static_cast<double>(places_.size()));
    const double median = median_length(lengths);
    cell_size_ = std::max({std::min(median, share), median / 8, 4 * reach,
                           std::max(extent.width(), extent.height()) / most_cells});
    origin_ = extent.min - Point{1, 1} * 2 * reach;
    last_cell_ = static_cast<std::int64_t>(std::max(extent.width(), extent.height()) / cell_size_) + 1;

    if (crossing_gap + narrowest * 0.5 >= shortest_gap_past_an_end) {
        for (const auto& [end, count] : ends) {
            if (is_crowded(count)) crowded_ends_.emplace(end, crowded_ends_.size() + 1);
        }
    }
    for (std::size_t at = 0; at < places_.size(); ++at) {
        const Segment segment = places_[at].segment;
        const std::size_t start = crowded_end(segment.start);
        const std::size_t end = start != 0 ? start : crowded_end(segment.end);
        for_each_cell(segment, [&](std::uint64_t cell) { entries_.push_back({cell, end, at}); });
    }
    std::sort(entries_.begin(), entries_.end());
    last_query_.assign(places_.size(), 0);
    for (std::size_t at = 0; at < entries_.size();) {
        std::size_t next = at + 1;
        while (next < entries_.size() && entries_[next].cell == entries_[at].cell) ++next;
        cells_.emplace(entries_[at].cell, std::pair{at, next});
        at = next;
    }
}

std::size_t CrossingIndex::crowded_end(Point end) const {
    const auto found = crowded_ends_.find(key(end));
    return found == crowded_ends_.end() ? 0 : found->second;
}

// Column by column, the rows that the segment reaches within the column's width.
template <typename Visit>
void CrossingIndex::for_each_cell(Segment segment, Visit visit) const {
    const Box box = Box::spanning(segment.start, segment.end);
    // Beyond the last cell there is nothing to find.
    const auto cell_of = [this](double coordinate, double origin) {
        const double cell = std::floor((coordinate - origin) / cell_size_);
        return static_cast<std::int64_t>(std::clamp(cell, -1.0, static_cast<double>(last_cell_) + 1));
    };
    const Point d = segment.vector();
    const bool steep = std::abs(d.x) < cell_size_;
    for (std::int64_t column = cell_of(box.min.x - reach, origin_.x);
         column <= cell_of(box.max.x + reach, origin_.x); ++column) {
        double low = box.min.y;
        double high = box.max.y;
        if (!steep) {
            const double left = origin_.x + static_cast<double>(column) * cell_size_ - reach;
            const double right = left + cell_size_ + 2 * reach;
            const auto y_at = [&](double x) {
                return segment.start.y + (std::clamp(x, box.min.x, box.max.x) - segment.start.x) * d.y / d.x;
            };
            low = std::min(y_at(left), y_at(right));
            high = std::max(y_at(left), y_at(right));
        }
        for (std::int64_t row = cell_of(low - reach, origin_.y); row <= cell_of(high + reach, origin_.y);
             ++row) {
            visit(static_cast<std::uint64_t>(column) << 32 | static_cast<std::uint64_t>(row));
        }
    }
}

// A stream never crosses its own place.
std::vector<DrawItem*> CrossingIndex::crossing(const DrawItem& stream) const {
    const Segment line = stream.as<StreamLine>().segment();
    if (places_.empty() || !is_finite(line)) return {};
    const std::size_t own_ends[] = {crowded_end(line.start), crowded_end(line.end)};

    ++query_;
    std::vector<std::size_t> near;
    for_each_cell(line, [&](std::uint64_t cell) {
        const auto found = cells_.find(cell);
        if (found == cells_.end()) return;
        for (std::size_t at = found->second.first; at < found->second.second; ++at) {
            const Entry& entry = entries_[at];
            if (entry.end != 0 && is_among(own_ends, entry.end)) {
                // The rest of that end's places in the cell.
                at =
                    static_cast<std::size_t>(
                        std::lower_bound(entries_.begin() + static_cast<std::ptrdiff_t>(at),
                                         entries_.begin() + static_cast<std::ptrdiff_t>(found->second.second),
                                         Entry{cell, entry.end + 1, 0}) -
                        entries_.begin()) -
                    1;
                continue;
            }
            if (std::exchange(last_query_[entry.place], query_) != query_) near.push_back(entry.place);
        }
    });

    std::vector<DrawItem*> found;
    for (const std::size_t at : near) {
        const Place& place = places_[at];
        if (place.forgotten == place.streams.size() || !crossing_on_both(line, place.segment)) continue;
        for (DrawItem* other : place.streams) {
            if (other != nullptr) found.push_back(other);
        }
    }
    std::ranges::sort(found, {}, &DrawItem::serial);
    return found;
}

void CrossingIndex::forget(const DrawItem& stream) {
    const auto found = place_of_.find(&stream);
    if (found == place_of_.end()) return;
    Place& place = places_[found->second.first];
    place.streams[found->second.second] = nullptr;
    place_of_.erase(found);
    if (++place.forgotten * 2 <= place.streams.size()) return;

    std::erase(place.streams, nullptr);
    place.forgotten = 0;
    for (std::size_t slot = 0; slot < place.streams.size(); ++slot)
        place_of_[place.streams[slot]].second = slot;
}

}  // namespace moxten
