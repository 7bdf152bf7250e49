// A drawing file does not say which stream or unit a bubble belongs to: it is tied to what lies at its place.
#pragma once

#include <optional>

#include "model/picking.h"
#include "process/generator/segment_index.h"

namespace moxten {

// Where a stream meets the edge of a unit, a control element goes to the unit, and the label of a term or of
// a measurement to the stream. Among several streams, or several units, the oldest wins.
enum class Tied { ELEMENT, LABEL };

// It stays true while no stream or unit changes.
class Ties {
public:
    explicit Ties(const ItemList& items);

    // Null when nothing lies there.
    DrawItem* entity_at(Tied what, Point place) const;

    // The place near the wanted one, on a segment of the entity, at which a bubble is tied to that entity,
    // and still is after a save. Nothing when others cover all of the segment.
    std::optional<Point> safe_place(Tied what, const DrawItem& entity, Segment segment, Point wanted) const;

private:
    DrawItem* find_stream_at_point(Point point) const { return streams_.first_at(point, passes_closely); }
    DrawItem* find_polygon_edge_at_point(Point point) const { return units_.first_at(point, passes_closely); }

    bool is_safe(Tied what, const DrawItem& entity, Point place) const;

    SegmentIndex streams_;
    SegmentIndex units_;
};

}  // namespace moxten
