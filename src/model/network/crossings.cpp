/*
 * Maintains the gaps drawn in streams where they cross. For one stream, change_crossings visits
 * the streams it meets, gives_way chooses which of the two is interrupted, crossing_points
 * computes the gap, and a GapChange function adds it to that stream's bends or takes it out. The
 * bends are kept in order along the stream, and both GapChange functions depend on that. Splitting
 * a stream at a point shares its bends out between the two halves.
 */
#include "model/network/crossings.h"

#include <algorithm>

#include "model/geometry.h"
#include "model/network/connectivity.h"

namespace moxten {
namespace {

// The side on which `to` lies as seen from `from`.
Side heading(Point from, Point to) {
    // The start is treated as a tiny box, so a direction comes out as a Side and can be compared
    // with what side_of returns for a gap.
    return point_outside_box(from, from + Point{0.0001, 0.0001}, to);
}

Side heading(const StreamLine& line) {
    return heading(line.start->position, line.end->position);
}

// The functions that change bends take the gap's start to be the end met first along the stream; a
// gap given the other way round is swapped.
Segment turned_along(const StreamLine& line, Segment gap) {
    return heading(gap.start, gap.end) == heading(line) ? gap : Segment{gap.end, gap.start};
}

Side side_of(const Gap& gap, Point point) {
    return point_outside_box(gap.stop, gap.resume, point);
}

bool spans(Segment segment, Point point) {
    return point_in_widened_box(segment.start, segment.end, point);
}

// The wider stream is drawn through, and of two equally wide ones the flatter.
bool gives_way(const StreamLine& line, const StreamLine& other) {
    constexpr double margin = 1e-5;
    if (line.line.width > other.line.width + margin) return false;
    if (line.line.width < other.line.width - margin) return true;

    const Point own = line.segment().vector();
    const Point theirs = other.segment().vector();
    // The tests for a vertical stream come before the division by its x extent. With equal widths,
    // a stream of slope 2 gives way to one of slope 0.5.
    if (std::abs(own.x) < margin) return true;
    if (std::abs(theirs.x) < margin) return false;
    return std::abs(own.y / own.x) > std::abs(theirs.y / theirs.x);
}

using GapChange = void (*)(StreamLine&, Segment);

// Only the crossed stream is erased and drawn again here. A gap in `line` itself changes without a
// redraw, which is left to the caller.
void change_crossing(ModelListener& listener, StreamLine& line, DrawItem& crossed, Point where,
                     double crossing_gap, GapChange change) {
    auto& other = crossed.as<StreamLine>();
    if (gives_way(line, other)) {
        if (const auto gap = crossing_points(line, other, where, crossing_gap)) change(line, *gap);
    } else if (const auto gap = crossing_points(other, line, where, crossing_gap)) {
        listener.erase(crossed);
        change(other, *gap);
        listener.draw(crossed);
    }
}

void change_crossings(Elements& elements, ModelListener& listener, DrawItem& stream, double crossing_gap,
                      GapChange change) {
    auto& line = stream.as<StreamLine>();
    elements.items.for_each_of_kind(ITEM_STREAM_LINE, [&](DrawItem& crossed) {
        if (&crossed == &stream) return;
        const auto where = crossing_on_both(line.segment(), crossed.as<StreamLine>().segment());
        if (where) change_crossing(listener, line, crossed, *where, crossing_gap, change);
    });
}

void change_crossings(const CrossingIndex& index, ModelListener& listener, DrawItem& stream,
                      double crossing_gap, GapChange change) {
    auto& line = stream.as<StreamLine>();
    // The index returns streams by the places they had when it was built and not where they cross,
    // so the crossing is worked out again from the current segments.
    for (DrawItem* crossed : index.crossing(stream)) {
        const auto where = crossing_on_both(line.segment(), crossed->as<StreamLine>().segment());
        if (where) change_crossing(listener, line, *crossed, *where, crossing_gap, change);
    }
}

// Hands the stream's place in a point's in_list to another.
void replace_link_target(ConnectionPoint& point, const DrawItem& stream, DrawItem& successor,
                         ModelListener& listener) {
    // The successor takes the same slot, so the order of the list is kept. If the stream is
    // missing, only a notice goes out and the list stays as it is.
    const auto link = std::ranges::find(point.in_list, &stream);
    if (link == point.in_list.end()) {
        listener.notify(Notice::NOTHING_TO_CHANGE);
        return;
    }
    *link = &successor;
}

// A gap across the point between the two is dropped.
void share_gaps(StreamLine& first, StreamLine& second) {
    // Needs both streams to have their new ends already. For a horizontal stream from 0 to 10
    // split at 4, a gap 1 to 2 stays, 6 to 7 moves to the second, and 3.5 to 4.5 fits neither. All
    // gaps are taken out first, since insert_crossing_points refills the same list.
    for (const Gap& gap : std::exchange(first.bends, {})) {
        for (StreamLine* line : {&first, &second}) {
            if (!spans(line->segment(), gap.stop) || !spans(line->segment(), gap.resume)) continue;
            insert_crossing_points(*line, {gap.stop, gap.resume});
            break;
        }
    }
}

void report_orphaned_formats(const DrawItem& stream, Segment rest, ModelListener& listener) {
    for (const TextRecord& text : stream.texts) {
        if (text.tag_type != TagType::FORMAT) continue;
        const Point position = text.label.position;
        // The stream is already shortened here, so this compares its remaining part with the part
        // split off. The text stays with the first stream; a tie gives no message.
        const double to_own = point_segment_distance(position, stream.as<StreamLine>().segment()).distance;
        if (point_segment_distance(position, rest).distance < to_own) {
            listener.acknowledge("format " + text.text + " now orphaned from original line segment");
        }
    }
}

}  // namespace

std::optional<Point> crossing_on_both(Segment line, Segment other) {
    const auto where = segment_intersection(line, other);
    if (!where || !spans(line, *where) || !spans(other, *where)) return std::nullopt;
    return where;
}

std::optional<Segment> crossing_points(const StreamLine& gapped, const StreamLine& crossing, Point where,
                                       double crossing_gap) {
    constexpr double margin = 1e-6;
    const Segment line = gapped.segment();
    const Point d1 = line.vector();
    const Point d2 = crossing.segment().vector();

    // Half the width of the stream drawn through, plus the clearance, measured across that stream.
    // With width 2 and a crossing gap of 3 this is 4.
    double half_length = crossing.line.width * 0.5 + crossing_gap;
    if (const double dot = d1.x * d2.x + d1.y * d2.y; std::abs(dot) > margin) {
        const double angle = std::atan((d2.x * d1.y - d2.y * d1.x) / dot);
        if (std::abs(angle) <= margin) return std::nullopt;
        // A slanting crossing needs a longer gap for the same clearance: at 30 degrees the sine is
        // 0.5, so 4 becomes 8. Perpendicular streams skip this, which also avoids dividing by a
        // dot product near zero; parallel ones get no gap.
        half_length /= std::abs(std::sin(angle));
    }

    const Point offset = d1 * half_length / point_distance(line.start, line.end);
    const Segment gap{where - offset, where + offset};
    // A gap that would run past either end is refused outright, not cut short.
    if (!spans(line, gap.start) || !spans(line, gap.end)) return std::nullopt;
    return gap;
}

void insert_crossing_points(StreamLine& line, Segment gap) {
    gap = turned_along(line, gap);
    const Side ahead = heading(line);
    const Gap added{stored(gap.start), stored(gap.end)};

    // Finds the first gap that the new start does not lie beyond. On a stream running right with
    // gaps 2 to 3 and 6 to 7, a new gap 4 to 5 passes the first, stops at the second and is
    // inserted before it.
    const auto old = std::ranges::find_if(
        line.bends, [&](const Gap& other) { return side_of(other, gap.start) != ahead; });
    if (old == line.bends.end()) {
        line.bends.push_back(added);
        return;
    }

    const Side end_side = side_of(*old, gap.end);
    // Overlaps widen the old gap. Against 6 to 7, a new 6.5 to 8 gives 6 to 8, 5 to 6.5 gives 5 to
    // 7, 5 to 8 replaces it, and 6.2 to 6.8 changes nothing.
    if (side_of(*old, gap.start) == Side::INSIDE) {
        if (end_side != Side::INSIDE) old->resume = added.resume;
    } else if (end_side == ahead) {
        *old = added;
    } else if (end_side == Side::INSIDE) {
        old->stop = added.stop;
    } else {
        line.bends.insert(old, added);
    }
}

void remove_crossing_points(StreamLine& line, Segment gap) {
    gap = turned_along(line, gap);
    // Matches an old gap that contains the given one or is covered by it. Against 2 to 3, both 2.2
    // to 2.8 and 1 to 4 match, but 2.5 to 4 does not. The first match is erased whole.
    const auto found = std::ranges::find_if(line.bends, [&](const Gap& old) {
        const Side start_side = side_of(old, gap.start);
        const Side end_side = side_of(old, gap.end);
        if (start_side == Side::INSIDE) return end_side == Side::INSIDE;
        return start_side != end_side && end_side == heading(line);
    });
    if (found != line.bends.end()) line.bends.erase(found);
}

void add_stream_crossings(Elements& elements, ModelListener& listener, DrawItem& stream,
                          double crossing_gap) {
    change_crossings(elements, listener, stream, crossing_gap, insert_crossing_points);
}

// The gaps are computed anew and not looked up, so this has to run while positions, widths and
// crossing gap are still those with which they were added.
void remove_stream_crossings(Elements& elements, ModelListener& listener, DrawItem& stream,
                             double crossing_gap) {
    change_crossings(elements, listener, stream, crossing_gap, remove_crossing_points);
}

void add_stream_crossings(const CrossingIndex& index, ModelListener& listener, DrawItem& stream,
                          double crossing_gap) {
    change_crossings(index, listener, stream, crossing_gap, insert_crossing_points);
}

void remove_stream_crossings(const CrossingIndex& index, ModelListener& listener, DrawItem& stream,
                             double crossing_gap) {
    change_crossings(index, listener, stream, crossing_gap, remove_crossing_points);
}

std::optional<Point> foot_on_stream(const StreamLine& line, Point point, double tolerance) {
    const double reach = match_tolerance(tolerance);
    const Segment segment = line.segment();
    if (!point_in_widened_box(segment.start, segment.end, point, reach)) return std::nullopt;

    const Point foot = project_on_segment(segment, point);
    // A foot near an end is no hit. With a reach of 2 on a horizontal stream from 0 to 100, a
    // point 1 above x = 50 gives a foot at 50, but one above x = 1 gives none.
    const bool at_an_end = within(foot, segment.start, reach) || within(foot, segment.end, reach);
    if (at_an_end || point_distance(point, foot) >= reach) return std::nullopt;
    return foot;
}

std::optional<LineHit> find_line_through_point(Elements& elements, Point point, double tolerance,
                                               const DrawItem* limit) {
    for (DrawItem* item : elements.items.of_kind(ITEM_STREAM_LINE)) {
        // Stopping here counts on ascending serials. The result is the first stream that fits, not
        // the nearest.
        if (limit != nullptr && item->serial() >= limit->serial()) break;
        if (const auto foot = foot_on_stream(item->as<StreamLine>(), point, tolerance))
            return LineHit{item, *foot};
    }
    return std::nullopt;
}

DrawItem& split_line_at_point(Elements& elements, ModelListener& listener, DrawItem& stream,
                              ConnectionPoint& point) {
    listener.erase(stream);
    auto& first = stream.as<StreamLine>();
    // `first` is used again after this call, so the list must not move its items when it grows.
    // The new stream takes over the old end, which is why first.end changes only later.
    DrawItem& rest = elements.items.new_draw_item(StreamLine{&point, first.end, first.line, first.arrowhead});
    replace_link_target(*first.end, stream, rest, listener);
    // The lists are extended directly, without the mirroring of units that add_connection does.
    point.out_list.push_back(&rest);
    first.end = &point;
    point.in_list.push_back(&stream);

    // Both calls measure against the two new segments, so they have to follow the change of
    // first.end.
    share_gaps(first, rest.as<StreamLine>());
    report_orphaned_formats(stream, rest.as<StreamLine>().segment(), listener);
    listener.draw(stream);
    listener.draw(rest);
    return rest;
}

}  // namespace moxten
