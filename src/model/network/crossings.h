// Where two streams cross, one of them gets a gap; where a stream ends on another, that one is split.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/elements.h"
#include "model/listener.h"

namespace moxten {

// The gap that `gapped` needs where `crossing` passes it; nothing when the gap would not fit on the line.
std::optional<Segment> crossing_points(const StreamLine& gapped, const StreamLine& crossing, Point where,
                                       double crossing_gap);

// A gap that touches an existing one widens it.
void insert_crossing_points(StreamLine& line, Segment gap);
void remove_crossing_points(StreamLine& line, Segment gap);

// Whether two streams cross at a place that lies on both, and where.
std::optional<Point> crossing_on_both(Segment line, Segment other);

// The streams of a drawing by their place, for a job that changes the crossings of many streams: those drawn
// over each other are looked at once, and only the places near a stream are looked at for it. It finds the
// streams that the plain search over all of them would, but for those that only share an end with the stream
// where a gap of `crossing_gap` could not fit at that end anyway. It holds while only gaps change and streams
// are forgotten.
class CrossingIndex {
public:
    CrossingIndex(const ItemList& items, double crossing_gap);

    // The other streams whose crossing with this one lies on both, in item order.
    std::vector<DrawItem*> crossing(const DrawItem& stream) const;

    // The stream is about to leave the drawing.
    void forget(const DrawItem& stream);

private:
    struct Place {
        Segment segment;
        std::vector<DrawItem*> streams;  // in item order; a forgotten one is null until they are half
        std::size_t forgotten = 0;
    };

    // A place in a cell that it passes, under the crowded end by which it is skipped, if it has one.
    struct Entry {
        std::uint64_t cell;
        std::size_t end;
        std::size_t place;

        bool operator<(const Entry& other) const {
            return std::tie(cell, end, place) < std::tie(other.cell, other.end, other.place);
        }
    };

    template <typename Visit>
    void for_each_cell(Segment segment, Visit visit) const;
    std::size_t crowded_end(Point end) const;

    std::vector<Place> places_;
    std::unordered_map<const DrawItem*, std::pair<std::size_t, std::size_t>> place_of_;  // and slot
    std::map<std::pair<double, double>, std::size_t> crowded_ends_;  // numbered from 1; 0 is none
    std::vector<Entry> entries_;                                     // sorted
    std::unordered_map<std::uint64_t, std::pair<std::size_t, std::size_t>> cells_;  // ranges of entries
    mutable std::vector<std::uint64_t> last_query_;  // that found each place, so that it is looked at once
    mutable std::uint64_t query_ = 0;
    Point origin_;
    double cell_size_ = 1.0;
    std::int64_t last_cell_ = 0;
};

// Both redraw the other streams that change. Drawing `stream` itself is left to the caller.
void add_stream_crossings(Elements& elements, ModelListener& listener, DrawItem& stream, double crossing_gap);
void remove_stream_crossings(Elements& elements, ModelListener& listener, DrawItem& stream,
                             double crossing_gap);
void add_stream_crossings(const CrossingIndex& index, ModelListener& listener, DrawItem& stream,
                          double crossing_gap);
void remove_stream_crossings(const CrossingIndex& index, ModelListener& listener, DrawItem& stream,
                             double crossing_gap);

// The place on a stream, away from its ends, that a point lies on.
std::optional<Point> foot_on_stream(const StreamLine& line, Point point, double tolerance);

struct LineHit {
    DrawItem* stream = nullptr;
    Point foot;  // the caller moves its point here
};

// The first stream on which the point lies, among those made before `limit` (among all without one).
std::optional<LineHit> find_line_through_point(Elements& elements, Point point, double tolerance,
                                               const DrawItem* limit = nullptr);

// The stream now ends at the point. The result is the new stream that goes on from there.
DrawItem& split_line_at_point(Elements& elements, ModelListener& listener, DrawItem& stream,
                              ConnectionPoint& point);

}  // namespace moxten
