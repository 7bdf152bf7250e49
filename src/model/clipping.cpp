#include "model/clipping.h"

#include "model/geometry.h"

namespace moxten {
namespace {

// The coordinate on the edge is set, not computed, so that it is exact however far away the end lay.
Point clipped_end(Point end, Point other, const Box& window) {
    if (point_in_widened_box(window.min, window.max, end)) return end;

    const Point along = other - end;
    if (const double x = std::clamp(end.x, window.min.x, window.max.x); x != end.x) {
        end = {x, other.y + (x - other.x) * (along.y / along.x)};
    }
    if (const double y = std::clamp(end.y, window.min.y, window.max.y); y != end.y) {
        end = {other.x + (y - other.y) * (along.x / along.y), y};
    }
    return end;
}

}  // namespace

std::optional<Segment> segment_in_window(Segment segment, const Box& window) {
    if (!window.meets(Box::spanning(segment.start, segment.end))) return std::nullopt;

    const Segment piece = {clipped_end(segment.start, segment.end, window),
                           clipped_end(segment.end, segment.start, window)};
    for (const Point end : {piece.start, piece.end}) {
        if (!std::isfinite(end.x + end.y) || !point_in_widened_box(window.min, window.max, end)) {
            return std::nullopt;
        }
    }
    return piece;
}

}  // namespace moxten
