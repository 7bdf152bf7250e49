/*
 * Finds the drawn piece nearest to a point by measuring every item in list order and keeping the
 * best so far. Each kind of element breaks itself up into segments, which pass through offer,
 * where hidden layers drop out, to keep_if_nearer; arcs are measured apart and join at that last
 * step. No distance is too great to be picked, so callers must judge the distance in the result
 * themselves. A Pick points into the elements and holds only while they stay in place.
 */
#include "model/picking.h"

#include "common/angles.h"
#include "model/shapes.h"

namespace moxten {
namespace {

Nearest nearest_on_arc(const ArcElement& arc, Point point) {
    // Keeps the division by aspect below from dividing by zero on a flat arc.
    const double aspect = std::max<double>(arc.aspect, 0.001);
    const auto at = [&](double angle) {
        const Point unit = direction(angle);
        const Point on_arc = arc.centre + Point{unit.x, unit.y * aspect} * arc.radius;
        return Nearest{on_arc, point_distance(point, on_arc)};
    };

    const Point offset = point - arc.centre;
    // Dividing y by the aspect turns the ellipse back into a circle, on which the angle is taken,
    // in degrees.
    const double angle = std::atan2(offset.y / aspect, offset.x) / degrees_to_radians;
    // The arc runs from begin down to end, and a sweep of 0 means the whole round. With begin 90
    // and end 0 the sweep is 90; a point at angle 30 lies 60 past begin, so it is on the arc. Off
    // the arc, the nearer end counts.
    const double clockwise_sweep = reduced_angle(double{arc.begin} - arc.end);
    if (clockwise_sweep == 0.0 || reduced_angle(arc.begin - angle) <= clockwise_sweep) return at(angle);
    const Nearest begin = at(arc.begin);
    const Nearest end = at(arc.end);
    return begin.distance < end.distance ? begin : end;
}

// Keeps the nearest of the pieces that it is shown.
class Search {
public:
    Search(Point point, const Layers& layers, WithTexts with_texts, PickOptions options)
        : point_(point), layers_(layers), with_texts_(with_texts), options_(options) {}

    const std::optional<Pick>& best() const { return best_; }

    void measure_item(DrawItem& item) {
        // A kind outside the mask also loses its texts.
        if (!includes(options_.pick_mask, item.kind())) return;
        // Must be set before anything is offered, as keep_if_nearer puts it into the Pick.
        item_ = &item;
        std::visit([this](auto& element) { this->measure(element); }, item.element);
        if (with_texts_ == WithTexts::NO) return;
        for (TextRecord& text : item.texts) offer(text_box(text), text.layer, PickKind::TEXT, &text);
    }

private:
    void measure(StreamLine& stream) {
        offer(stream.segment(), stream.line.layer, PickKind::STREAM_LINE, &stream);
    }
    void measure(PlainLine& line) { offer(line.segment(), line.line.layer, PickKind::PLAIN_LINE, &line); }
    void measure(UnitPolygon& unit) { measure_edges(unit.vertices, PickKind::POLYGON_EDGE); }
    void measure(PartMarker&) {}
    // Has no outline of its own, so such an item can be hit only through its texts.
    void measure(TextGroup&) {}

    void measure(ArcElement& arc) {
        // Does not go through offer, so it has to test the layer here.
        if (layers_.visible(arc.line.layer)) keep_if_nearer(nearest_on_arc(arc, point_), PickKind::ARC, &arc);
    }

    void measure(Polyline& pattern) {
        offer(pattern.segment(), pattern.line.layer, PickKind::LINE_PATTERN, &pattern);
        // The pattern's own segment was offered first, so a copy wins only when it is strictly
        // nearer.
        for_each_pattern_copy(pattern, pattern.segment(), [&](Segment copy, PolylineSegment& segment) {
            offer(copy, pattern.line.layer, PickKind::LINE_PATTERN, &segment);
        });
    }

    void measure(ControlElement& control) {
        offer(label_rectangle(control.label), control.layer, PickKind::CONTROL_LABEL, &control);
        for (SpecNode& spec : control.specifications) {
            if (spec.being_built()) continue;
            // A shared bubble is not offered for the specification, but its lines still are.
            if (!control.shares_bubble(spec)) {
                offer(label_rectangle(spec.label), control.layer, PickKind::SPECIFICATION, &spec);
            }
            measure_edges(spec.vertices, PickKind::CONTROL_LINE);
        }
        for (MeasurementNode& measurement : control.measurements) {
            if (measurement.being_built()) continue;
            offer(label_rectangle(measurement.label), measurement.layer, PickKind::MEASUREMENT, &measurement);
            measure_edges(measurement.vertices, PickKind::CONTROL_LINE);
        }
    }

    void measure_edges(std::vector<Vertex>& vertices, PickKind kind) {
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            Vertex& from = vertices[i - 1];
            const Vertex& to = vertices[i];
            // One data record takes out both edges that touch it.
            if (kind == PickKind::CONTROL_LINE && (from.is_data_record() || to.is_data_record())) continue;
            // The layer comes from the vertex that ends the edge, while the piece handed back is
            // the one that starts it.
            offer(Segment{from.position, to.position}, to.line.layer, kind, &from);
        }
    }

    // Only the outline counts: a point in the middle of a label is measured to its nearest side.
    void offer(const Quadrangle& corners, int layer, PickKind kind, Piece piece) {
        for (std::size_t i = 0; i < corners.size(); ++i) {
            offer(Segment{corners[i], corners[(i + 1) % corners.size()]}, layer, kind, piece);
        }
    }

    void offer(Segment segment, int layer, PickKind kind, Piece piece) {
        if (layers_.visible(layer)) {
            keep_if_nearer(point_segment_distance(point_, segment, options_.snap), kind, piece);
        }
    }

    void keep_if_nearer(Nearest nearest, PickKind kind, Piece piece) {
        // On equal distances the piece offered first stays, so the order of items and of the
        // offers within one matters.
        if (!best_ || nearest.distance < best_->nearest.distance) best_ = Pick{item_, kind, piece, nearest};
    }

    Point point_;
    const Layers& layers_;
    WithTexts with_texts_;
    PickOptions options_;
    DrawItem* item_ = nullptr;
    std::optional<Pick> best_;
};

std::optional<Pick> search_all(Elements& elements, Search search) {
    for (DrawItem& item : elements.items) search.measure_item(item);
    return search.best();
}

}  // namespace

std::optional<Pick> nearest_item(Elements& elements, const Layers& layers, Point point, PickOptions options) {
    return search_all(elements, Search(point, layers, WithTexts::NO, options));
}

std::optional<Pick> pick_nearest_item(Elements& elements, const Layers& layers, Point point,
                                      PickOptions options) {
    return search_all(elements, Search(point, layers, WithTexts::YES, options));
}

// The box cuts off points beyond the ends, and the distance those beside a slanting segment: from
// (0, 0) to (10, 10), the point (9, 1) is in the box but about 5.7 away from the line.
bool passes_closely(Segment segment, Point point) {
    return point_in_widened_box(segment.start, segment.end, point, 0.1) &&
           point_segment_distance(point, segment).distance < close_distance;
}

}  // namespace moxten
