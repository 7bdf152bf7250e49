/*
 * Takes a connection point out of the network before it is moved and fits it in again at its new
 * place. The first step strips its streams of crossings and bends and unlinks its units; the
 * second merges the point into another one or links it where it lies, then works out the crossings
 * anew. Both steps choose between the plain crossing search and an index by how many streams meet
 * at the point.
 */
#include "model/network/moved_point.h"

#include <algorithm>

#include "model/network/connectivity.h"
#include "model/network/crossings.h"
#include "model/network/walks.h"

namespace moxten {
namespace {

// Never the other end of one of its own streams, which would shrink to nothing.
ConnectionPoint* point_under(Elements& elements, const ConnectionPoint& point, double tolerance) {
    const Box reach = Box{point.position, point.position}.widened(tolerance);
    const Box stored_reach{stored(reach.min), stored(reach.max)};
    const std::vector<DrawItem*> streams = streams_at(point);
    for (ConnectionPoint& other : elements.points) {
        if (!stored_reach.contains(other.position)) continue;
        // A point with streams shares them with itself, so this test also passes over the moved
        // point.
        if (std::ranges::find_first_of(streams, streams_at(other)) == streams.end()) return &other;
    }
    return nullptr;
}

void merge_into(Elements& elements, const ConnectionPoint& point, ConnectionPoint& target) {
    for (DrawItem* stream : point.in_list) attach_line_end(*stream, LineEnd::END, target);
    for (DrawItem* stream : point.out_list) attach_line_end(*stream, LineEnd::START, target);
    // The moved point is destroyed here, so the caller must not touch it afterwards.
    elements.points.remove_if([moved = &point](const ConnectionPoint& other) { return &other == moved; });
}

// Also those that are younger than its streams, which it may just have been taken from.
void link_to_units(Elements& elements, ConnectionPoint& point, double tolerance) {
    // A point where some streams end and others start is offered to each unit once in each role.
    const bool ends_stream = !point.in_list.empty();
    const bool starts_stream = !point.out_list.empty();
    LinkIndex links;  // units drawn over each other all hold the point
    for (DrawItem* unit : elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        if (ends_stream) connect_point_to_unit(point, LineEnd::END, *unit, tolerance, links);
        if (starts_stream) connect_point_to_unit(point, LineEnd::START, *unit, tolerance, links);
    }
}

// For the streams at a point that so many share. For a few, the plain search costs less than the index.
std::optional<CrossingIndex> crossing_index(const DrawingGlobals& drawing,
                                            const std::vector<DrawItem*>& streams) {
    if (!is_crowded(streams.size())) return std::nullopt;
    return CrossingIndex(drawing.elements.items, drawing.attributes.crossing_gap);
}

}  // namespace

void detach_moved_point(DrawingGlobals& drawing, ModelListener& listener, ConnectionPoint& point) {
    const std::vector<DrawItem*> streams = streams_at(point);
    const std::optional<CrossingIndex> index = crossing_index(drawing, streams);
    const double gap = drawing.attributes.crossing_gap;
    for (DrawItem* stream : streams) {
        // Erased first, while the stream still has the gaps and bends that it was drawn with.
        listener.erase(*stream);
        if (index) {
            remove_stream_crossings(*index, listener, *stream, gap);
        } else {
            remove_stream_crossings(drawing.elements, listener, *stream, gap);
        }
        stream->as<StreamLine>().bends.clear();
        listener.draw(*stream);
    }
    disconnect_units(point);
}

void attach_moved_point(DrawingGlobals& drawing, ModelListener& listener, ConnectionPoint& point) {
    Elements& elements = drawing.elements;
    const double tolerance = drawing.view.tolerance;
    // Copied now, because after a merge the point and its lists are gone.
    const std::vector<DrawItem*> streams = streams_at(point);

    std::optional<LineHit> hit;
    if (ConnectionPoint* target = point_under(elements, point, tolerance)) {
        merge_into(elements, point, *target);
    } else {
        hit = find_line_through_point(elements, point.position, tolerance);
        // Moved onto the stream before the units are linked, so that they get the final position.
        if (hit) point.position = stored(hit->foot);
        restore_point_order(elements, {&point}, tolerance);
        link_to_units(elements, point, tolerance);
    }

    // Built only now: the index files streams by place, and the merge or the shift above may have
    // changed theirs.
    const std::optional<CrossingIndex> index = crossing_index(drawing, streams);
    const double gap = drawing.attributes.crossing_gap;
    for (DrawItem* stream : streams) {
        if (index) {
            add_stream_crossings(*index, listener, *stream, gap);
        } else {
            add_stream_crossings(elements, listener, *stream, gap);
        }
    }
    for (DrawItem* stream : streams) listener.draw(*stream);
    // Comes last, since it makes a new stream, which the index would not know. After a merge there
    // is no hit, so the freed point is not used.
    if (hit) split_line_at_point(elements, listener, *hit->stream, point);
}

}  // namespace moxten
