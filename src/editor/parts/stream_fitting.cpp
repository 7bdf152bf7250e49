/*
 * Works out how a dropped part sits on a stream that is already drawn: the angle that lines it up,
 * and the pieces of stream that give way to it. Both jobs start from the same search, which
 * prefers a stream passing under the position to one that merely starts or ends there. The cutting
 * works segment by segment on the drawing's own list, so a later segment meets the pieces left by
 * an earlier one. The part's segments are relative to its insertion point, which has to be added
 * before they are compared with the drawing.
 */
#include "editor/parts/stream_fitting.h"

#include <cmath>
#include <optional>

#include "common/angles.h"
#include "model/deletion.h"
#include "model/geometry.h"
#include "model/network/connectivity.h"
#include "model/network/crossings.h"
#include "model/network/walks.h"

namespace moxten {
namespace {

constexpr double precision = 0.001;

struct StreamHit {
    DrawItem* stream = nullptr;
    std::optional<Point> foot = {};  // nothing at one of its ends
};

// The part's own streams are passed over: they are not yet where they seem to be. Pieces that an earlier cut
// has made come behind them in the list.
std::optional<StreamHit> find_drawing_stream(DrawingGlobals& drawing, const MovingPart& part,
                                             Point position) {
    const double tolerance = drawing.view.tolerance;
    for (DrawItem& item : drawing.elements.items) {
        const auto* line = item.get_if<StreamLine>();
        if (line == nullptr || part.contains(item)) continue;
        if (const auto foot = foot_on_stream(*line, position, tolerance)) return StreamHit{&item, foot};
    }
    // No stream passes here, so one that starts or ends at a nearby connection point is taken. Its
    // hit carries no foot, which tells the caller that there is nothing to split at this position.
    if (DrawItem* stream = find_stream_at_connection_point(drawing.elements, position, tolerance)) {
        return StreamHit{stream};
    }
    return std::nullopt;
}

// From -90 to 270 degrees.
double heading_of(Point vector) {
    // The half turn separates the two directions of one slope: (1, 1) gives 45 degrees, and (-1,
    // -1) gives 45 + 180 = 225.
    return vector_angle({}, vector) + (vector.x < -precision ? half_turn : 0.0);
}

// An oblique stream is matched by its slope alone.
bool runs_along(Point stream, Point segment) {
    // Vertical vectors are settled first, because the slopes below divide by x.
    if (std::abs(stream.x) < precision) return std::abs(segment.x) < precision && stream.y * segment.y > 0.0;
    if (std::abs(segment.x) < precision) return false;
    if (std::abs(stream.y / stream.x - segment.y / segment.x) >= precision) return false;
    // Equal slopes are not enough for a horizontal stream: (2, 0) and (-1, 0) both have slope 0,
    // but their product of -2 rejects the pair.
    return std::abs(stream.y) >= precision || stream.x * segment.x > 0.0;
}

class StreamCutter {
public:
    StreamCutter(DrawingGlobals& drawing, ModelListener& listener, const MovingPart& part)
        : drawing_(drawing), listener_(listener), part_(part), tolerance_(drawing.view.tolerance) {}

    void cut_out(Segment replaced) {
        const Segment cut = {replaced.start + part_.insertion(), replaced.end + part_.insertion()};
        const auto hit = find_drawing_stream(drawing_, part_, cut.start);
        if (!hit) return;
        const auto& line = hit->stream->as<StreamLine>();
        const Segment course = line.segment();
        if (!runs_along(course.vector(), replaced.vector())) return;

        // This has to come before the cutting, which may delete the stream that `line` refers to.
        pass_on_look(line.line, replaced);
        if (hit->foot) {
            delete_up_to(split_without_arrowhead(*hit->stream, *hit->foot), cut.end);
        } else if (point_distance(cut.start, course.start) < point_distance(cut.start, course.end)) {
            // The whole stream is the piece to shorten. One that ends at the start of the cut has
            // nothing beyond it and is left alone.
            delete_up_to(*hit->stream, cut.end);
        }
    }

private:
    void pass_on_look(const LineAttributes& look, Segment replaced) const {
        for (DrawItem* item : part_.items()) {
            auto* own = item->get_if<StreamLine>();
            if (own != nullptr && within(own->start->position, replaced.start, precision) &&
                within(own->end->position, replaced.end, precision)) {
                own->line.width = look.width;
                own->line.style = look.style;
            }
        }
    }

    // Both give the piece beyond the point.
    DrawItem& split(DrawItem& stream, Point position) {
        Elements& elements = drawing_.elements;
        return split_line_at_point(elements, listener_, stream,
                                   connect_line_end(elements, position, tolerance_));
    }

    DrawItem& split_without_arrowhead(DrawItem& stream, Point position) {
        DrawItem& rest = split(stream, position);
        // The picture is erased while the arrowhead is still set, so that the head goes with it.
        listener_.erase(stream);
        stream.as<StreamLine>().arrowhead = 0.0F;
        listener_.draw(stream);
        listener_.draw(rest);
        return rest;
    }

    // A piece that ends short of the point stays whole.
    void delete_up_to(DrawItem& piece, Point end) {
        const auto& line = piece.as<StreamLine>();
        // With a stream from 0 to 10 and a cut from 4 to 6, the piece runs from 4 to 10. It is
        // split at 6, so 4 to 6 goes and 6 to 10 stays. A cut that ends at 10 deletes the piece
        // whole.
        if (const auto foot = foot_on_stream(line, end, tolerance_)) {
            DrawItem& beyond = split(piece, *foot);
            // The texts move to the surviving piece first, or they would go with the deleted one.
            beyond.texts.splice(beyond.texts.end(), piece.texts);
            delete_draw_item(drawing_, listener_, piece);
            listener_.draw(beyond);
        } else if (within(line.end->position, end, precision)) {
            delete_draw_item(drawing_, listener_, piece);
        }
    }

    DrawingGlobals& drawing_;
    ModelListener& listener_;
    const MovingPart& part_;
    double tolerance_;
};

}  // namespace

DrawItem* find_stream_at_connection_point(const Elements& elements, Point position, double tolerance) {
    const Box window = Box{position, position}.widened(match_tolerance(tolerance));
    for (const ConnectionPoint& point : elements.points) {
        // Relies on the points being sorted by x: none after this one can lie in the window.
        if (point.position.x > window.max.x) break;
        if (!window.contains(point.position)) continue;
        std::vector<DrawItem*> streams = streams_in(point.out_list);
        if (streams.empty()) streams = streams_in(point.in_list);
        return streams.empty() ? nullptr : streams.front();
    }
    return nullptr;
}

double rotation_along_stream(DrawingGlobals& drawing, const MovingPart& part) {
    if (part.orientation() == nullptr) return 0.0;
    const auto hit = find_drawing_stream(drawing, part, part.insertion());
    if (!hit) return 0.0;
    const double stream_angle = heading_of(hit->stream->as<StreamLine>().segment().vector());
    // The part's present angle counts as already turned: a stream at 90, an orientation at 0 and
    // an angle of 30 leave 60. The difference is not brought into a fixed range.
    return stream_angle - (heading_of(part.orientation()->point) + part.angle());
}

void cut_out_streams(DrawingGlobals& drawing, ModelListener& listener, const MovingPart& part) {
    StreamCutter cutter(drawing, listener, part);
    for (const Segment replaced : part.replaced_segments()) cutter.cut_out(replaced);
}

}  // namespace moxten
