// Where two streams cross, one of them gets a gap; where a stream ends on another, that one is split.
#pragma once

#include <optional>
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

// The streams of a drawing by their place, for a job that changes the crossings of many streams drawn over
// each other: those at one place are looked at once. It finds the streams that the plain search over all of
// them would, and holds while only gaps change.
class CrossingIndex {
public:
    explicit CrossingIndex(const ItemList& items);

    // The other streams whose crossing with this one lies on both, in item order.
    std::vector<DrawItem*> crossing(const DrawItem& stream) const;

private:
    struct Place {
        Segment segment;
        std::vector<DrawItem*> streams;  // in item order
    };

    std::vector<Place> places_;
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
