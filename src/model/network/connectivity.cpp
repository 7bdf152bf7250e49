/*
 * Keeps points, streams and units naming each other consistently. Connecting a stream's end finds
 * a matching point in the ordered point list or inserts one, sets the stream's pointer and lists
 * the stream there; a new point is then offered to the units older than the stream. add_connection
 * finishes with mirror_units, which spreads units over both sides of a shared point, while taking
 * a single item off a point finishes with unlink_idle_units. LinkIndex does the same linking with
 * hash sets for crowded points and has to leave the same lists in the same order.
 */
#include "model/network/connectivity.h"

#include <algorithm>
#include <unordered_set>

#include "common/lists.h"
#include "common/view.h"
#include "model/network/point_index.h"

namespace moxten {
namespace {

using Links = std::vector<DrawItem*>;

constexpr LinkSide opposite(LinkSide side) {
    return side == LinkSide::IN_LIST ? LinkSide::OUT_LIST : LinkSide::IN_LIST;
}

constexpr std::size_t at(LinkSide side) {
    return side == LinkSide::IN_LIST ? 0 : 1;
}

Links& links_of(ConnectionPoint& point, LinkSide side) {
    return side == LinkSide::IN_LIST ? point.in_list : point.out_list;
}

// The unit's own record of the points on whose `side` it is listed.
std::vector<ConnectionPoint*>& ports_of(DrawItem& unit, LinkSide side) {
    auto& polygon = unit.as<UnitPolygon>();
    return side == LinkSide::IN_LIST ? polygon.outlets : polygon.inlets;
}

bool holds(const Links& links, const DrawItem& item) {
    return is_among(links, &item);
}

bool holds_stream(const Links& links) {
    return std::ranges::any_of(links, [](const DrawItem* item) { return item->is<StreamLine>(); });
}

// A unit and a point always name each other, and only once on each side.
void link(ConnectionPoint& point, LinkSide side, DrawItem& item) {
    // Only units are checked for duplicates. A stream is appended unchecked, so attaching the same
    // end to a point twice lists it twice.
    if (item.is<UnitPolygon>()) {
        if (holds(links_of(point, side), item)) return;
        ports_of(item, side).push_back(&point);
    }
    links_of(point, side).push_back(&item);
}

// Erasing does nothing where the item is not listed, so callers may unlink both sides without
// asking first.
void unlink(ConnectionPoint& point, LinkSide side, DrawItem& item) {
    std::erase(links_of(point, side), &item);
    if (item.is<UnitPolygon>()) std::erase(ports_of(item, side), &point);
}

void mirror_units(ConnectionPoint& point, LinkSide side) {
    const Links& links = links_of(point, side);
    if (links.size() < 2) return;
    // The loop stays valid because link appends to the opposite list, not to this one. With a
    // stream and a unit in in_list and nothing in out_list, the unit joins out_list too.
    for (DrawItem* item : links) {
        if (item->is<UnitPolygon>()) link(point, opposite(side), *item);
    }
}

// As unlinking each in turn would, but once for all of them, however many are drawn over each other.
void unlink_units(ConnectionPoint& point, LinkSide side) {
    Links& links = links_of(point, side);
    // The units' own records go first: once the list is purged, nothing here names the units any
    // more.
    for (DrawItem* item : links) {
        if (item->is<UnitPolygon>()) std::erase(ports_of(*item, side), &point);
    }
    std::erase_if(links, [](const DrawItem* item) { return item->is<UnitPolygon>(); });
}

// A unit stays on one side of a point only while a stream is on the other.
void unlink_idle_units(ConnectionPoint& point, LinkSide side) {
    if (!holds_stream(links_of(point, opposite(side)))) unlink_units(point, side);
}

bool erase_point(PointList& points, const ConnectionPoint& point) {
    // Compares addresses, since two points may share a position. The point dies with its list
    // node, so a caller's reference to it is dead after a true result.
    const auto place =
        std::ranges::find_if(points, [&](const ConnectionPoint& other) { return &other == &point; });
    if (place == points.end()) return false;
    points.erase(place);
    return true;
}

// A stream leaves the point at its start; a unit there feeds the point.
constexpr LinkSide stream_side(LineEnd end) {
    return end == LineEnd::START ? LinkSide::OUT_LIST : LinkSide::IN_LIST;
}

constexpr LinkSide unit_side(LineEnd end) {
    return end == LineEnd::START ? LinkSide::IN_LIST : LinkSide::OUT_LIST;
}

void set_line_end(DrawItem& stream, LineEnd end, ConnectionPoint& point) {
    auto& line = stream.as<StreamLine>();
    (end == LineEnd::START ? line.start : line.end) = &point;
}

// A unit drawn over a point is fed by it unless the point starts nothing.
LineEnd end_for_unit(const ConnectionPoint& point) {
    // An empty out_list gives END, which unit_side turns into OUT_LIST, so the point feeds the
    // unit. Otherwise the answer is START and the unit goes into in_list.
    return point.out_list.empty() ? LineEnd::END : LineEnd::START;
}

PointIndex::Found find_or_create(Elements& elements, Point position, double tolerance,
                                 std::optional<int> file_id, const ConnectionPoint* avoided = nullptr) {
    const PointSearch search(position, match_tolerance(tolerance));
    // The scan stops at the first point that the search does not pass. That is both the first
    // candidate for a match and the place where a new point keeps the list in order.
    const auto stop = std::ranges::find_if_not(
        elements.points, [&](const ConnectionPoint& point) { return search.passes(point.position); });
    if (stop != elements.points.end() && &*stop != avoided && search.matches(stop->position))
        return {*stop, false};

    // In a file, the ends that were joined have the very same coordinates.
    const PointSearch second_look(position, file_id ? 0.0 : match_tolerance(tolerance));
    const auto missed = std::find_if(stop, elements.points.end(), [&](const ConnectionPoint& point) {
        return &point != avoided && second_look.matches(point.position);
    });
    if (missed != elements.points.end()) return {*missed, false};

    ConnectionPoint& point = *elements.points.insert(stop, {.position = stored(position)});
    // The new point is already in the list here, so next_free_point_id is told which one to
    // ignore.
    point.point_id = next_free_point_id(elements, point, file_id.value_or(elements.next_point_id + 1));
    // The counter takes the ID really given: if it stands at 7 and 8 is taken, the point gets 9
    // and the counter becomes 9. An ID asked for by the caller leaves the counter alone.
    if (!file_id) elements.next_point_id = point.point_id;
    return {point, true};
}

}  // namespace

double match_tolerance(double tolerance) {
    return std::max(least_tolerance, tolerance);
}

ConnectionPoint& connect_line_end(Elements& elements, Point position, double tolerance) {
    return find_or_create(elements, position, tolerance, std::nullopt).point;
}

ConnectionPoint& connect_line_end(Elements& elements, DrawItem& stream, LineEnd end, Point position,
                                  double tolerance, std::optional<int> file_id) {
    // Seen from far away a whole stream of a part lies within the tolerance; it must not shrink to a point.
    const bool coarse = end == LineEnd::END && tolerance > least_tolerance;
    // Needs the start to be connected before the end. With a fine tolerance, or a null start, no
    // point is avoided.
    const ConnectionPoint* own_start = coarse ? stream.as<StreamLine>().start : nullptr;
    const PointIndex::Found found = find_or_create(elements, position, tolerance, file_id, own_start);
    attach_line_end(stream, end, found.point);
    // A point that was already there keeps the units it has, and add_connection has just mirrored
    // them if need be. Only a new one must be tested against the outlines.
    if (found.is_new) connect_point_to_units(elements, found.point, end, stream, tolerance);
    return found.point;
}

void connect_placed_stream(Elements& elements, DrawItem& stream, double tolerance) {
    const auto& line = stream.as<StreamLine>();
    // START has to come first, because connecting END may compare candidates with line.start,
    // which by then must name a living point.
    for (const LineEnd end : {LineEnd::START, LineEnd::END}) {
        const ConnectionPoint& loose = end == LineEnd::START ? *line.start : *line.end;
        // Position and ID are copied because erase_point frees the loose point. The stream's
        // pointer dangles until connect_line_end sets it anew.
        const Point position = loose.position;
        const int id = loose.point_id;
        if (erase_point(elements.loose_points, loose)) {
            // Passing the old ID also makes the second look exact and leaves next_point_id
            // unchanged. An end whose point is not among the loose ones stays as it is.
            connect_line_end(elements, stream, end, position, tolerance, id);
        }
    }
}

// The former point is not told: a stream that was attached elsewhere must be taken off that point
// separately, or it stays in its list.
void attach_line_end(DrawItem& stream, LineEnd end, ConnectionPoint& point) {
    set_line_end(stream, end, point);
    add_connection(point, stream_side(end), stream);
}

void attach_line_end(DrawItem& stream, LineEnd end, ConnectionPoint& point, LinkIndex& links) {
    set_line_end(stream, end, point);
    links.add_connection(point, stream_side(end), stream);
}

void connect_point_to_unit(ConnectionPoint& point, LineEnd end, DrawItem& unit, double tolerance,
                           LinkIndex& links) {
    if (point_in_polygon(point.position, unit.as<UnitPolygon>(), tolerance)) {
        links.add_connection(point, unit_side(end), unit);
    }
}

// Units drawn over each other all hold the point.
void connect_point_to_units(Elements& elements, ConnectionPoint& point, LineEnd end, const DrawItem& stream,
                            double tolerance) {
    LinkIndex links;
    for (DrawItem* unit : elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        // Leaving the loop at the first younger unit counts on the units coming in ascending
        // serial order.
        if (unit->serial() > stream.serial()) return;
        connect_point_to_unit(point, end, *unit, tolerance, links);
    }
}

// A point where many units and streams meet is read once, and not again for each side of each unit there.
void connect_polygon_streams(Elements& elements, DrawItem& unit, double tolerance) {
    LinkIndex links;
    for (ConnectionPoint& point : elements.points) connect_polygon_stream(unit, point, tolerance, links);
}

void connect_polygon_stream(DrawItem& unit, ConnectionPoint& point, double tolerance, LinkIndex& links) {
    // Without this test a second visit could switch sides: a unit put into an empty out_list makes
    // it non-empty, so end_for_unit would then answer START and the unit would join in_list as
    // well.
    if (links.holds(point, unit)) return;
    connect_point_to_unit(point, end_for_unit(point), unit, tolerance, links);
}

void add_connection(ConnectionPoint& point, LinkSide side, DrawItem& item) {
    link(point, side, item);
    mirror_units(point, LinkSide::IN_LIST);
    mirror_units(point, LinkSide::OUT_LIST);
}

std::size_t LinkIndex::LinkHash::operator()(const Link& link) const {
    const std::hash<const void*> hash;
    // Doubling frees the lowest bit for the side, so the two links of one unit to one point hash
    // differently. Collisions cost only time, as equality compares all three fields.
    return (hash(link.point) * 0x9E3779B97F4A7C15U ^ hash(link.unit)) * 2 + at(link.side);
}

void LinkIndex::add_connection(ConnectionPoint& point, LinkSide side, DrawItem& item) {
    if (is_short(point)) {
        moxten::add_connection(point, side, item);
        return;
    }
    // Learning must precede linking: link finds duplicates through unit_links_, which has to know
    // the units already listed.
    Unmirrored& unmirrored = learn(point);
    link(point, side, item, unmirrored);
    mirror_units(point, LinkSide::IN_LIST, unmirrored);
    mirror_units(point, LinkSide::OUT_LIST, unmirrored);
}

bool LinkIndex::holds(ConnectionPoint& point, const DrawItem& unit) {
    if (is_short(point)) return moxten::holds(point.in_list, unit) || moxten::holds(point.out_list, unit);
    learn(point);
    return unit_links_.contains({&point, &unit, LinkSide::IN_LIST}) ||
           unit_links_.contains({&point, &unit, LinkSide::OUT_LIST});
}

// Its lists only grow while the index lives, so a point with short ones has never been learnt.
bool LinkIndex::is_short(const ConnectionPoint& point) {
    // Both lists count together, so 8 units mirrored on both sides make 16 items and a crowded
    // point.
    return !is_crowded(point.in_list.size() + point.out_list.size());
}

// A point is read once, when it is first met.
LinkIndex::Unmirrored& LinkIndex::learn(ConnectionPoint& point) {
    const auto [place, is_new] = points_.try_emplace(&point);
    if (!is_new) return place->second;
    std::array<Links, 2> first_seen;
    for (const LinkSide side : {LinkSide::IN_LIST, LinkSide::OUT_LIST}) {
        for (DrawItem* item : links_of(point, side)) {
            if (item->is<UnitPolygon>() && unit_links_.insert({&point, item, side}).second) {
                first_seen[at(side)].push_back(item);
            }
        }
    }
    // A second pass, because whether a unit is unmirrored can be told only when the links of both
    // sides are recorded.
    for (const LinkSide side : {LinkSide::IN_LIST, LinkSide::OUT_LIST}) {
        for (DrawItem* unit : first_seen[at(side)]) {
            if (!unit_links_.contains({&point, unit, opposite(side)})) {
                place->second[at(side)].push_back(unit);
            }
        }
    }
    return place->second;
}

void LinkIndex::link(ConnectionPoint& point, LinkSide side, DrawItem& item, Unmirrored& unmirrored) {
    if (item.is<UnitPolygon>()) {
        if (!unit_links_.insert({&point, &item, side}).second) return;
        ports_of(item, side).push_back(&point);
        if (!unit_links_.contains({&point, &item, opposite(side)})) unmirrored[at(side)].push_back(&item);
    }
    links_of(point, side).push_back(&item);
}

// Of all the units on the side, only those put there while the other side lacked them can change anything.
void LinkIndex::mirror_units(ConnectionPoint& point, LinkSide side, Unmirrored& unmirrored) {
    std::vector<DrawItem*>& units = unmirrored[at(side)];
    // With fewer than two items on the side, the units stay in `unmirrored` and wait for a later
    // link to bring the second.
    if (links_of(point, side).size() < 2 || units.empty()) return;
    // The exchange empties the record, so a unit is handled once. One that has reached the other
    // side meanwhile is turned away by link.
    for (DrawItem* unit : std::exchange(units, {})) link(point, opposite(side), *unit, unmirrored);
}

void disconnect_from_point(Elements& elements, ConnectionPoint& point, DrawItem& item, KeepPoint keep) {
    // Both sides are cleared, since a mirrored unit, or a stream that starts and ends here, is in
    // both lists.
    unlink(point, LinkSide::IN_LIST, item);
    unlink(point, LinkSide::OUT_LIST, item);
    // Say in_list holds stream A and unit U, and out_list holds stream B and U. Removing A leaves
    // in_list without a stream, so U leaves out_list; B still flows out, so U stays in in_list.
    // The order of these two calls does not matter, as only units are removed and only streams are
    // looked for.
    unlink_idle_units(point, LinkSide::OUT_LIST);
    unlink_idle_units(point, LinkSide::IN_LIST);
    if (keep == KeepPoint::YES || !point.in_list.empty() || !point.out_list.empty()) return;
    // A stream's own start or end pointer is not reset, so after this it may name a freed point
    // until it is set again.
    if (!erase_point(elements.loose_points, point)) erase_point(elements.points, point);
}

void disconnect_polygon(DrawItem& unit) {
    for (const LinkSide side : {LinkSide::OUT_LIST, LinkSide::IN_LIST}) {
        // Takes the last entry anew each time, because unlink erases from this very vector and
        // would invalidate an iterator. Each round removes at least that entry, so the loop ends.
        // Points left empty are not freed here.
        while (!ports_of(unit, side).empty()) {
            ConnectionPoint& point = *ports_of(unit, side).back();
            unlink(point, side, unit);
            unlink_idle_units(point, LinkSide::OUT_LIST);
            unlink_idle_units(point, LinkSide::IN_LIST);
        }
    }
}

void disconnect_units(ConnectionPoint& point) {
    unlink_units(point, LinkSide::IN_LIST);
    unlink_units(point, LinkSide::OUT_LIST);
}

int next_free_point_id(const Elements& elements, const ConnectionPoint& point, int candidate) {
    // A candidate may be below 1: with -3 the table starts at -3, and ID -3 has index 0.
    const int lowest = std::min(candidate, 1);
    std::vector<bool> taken(max_point_id + 1 - lowest);
    for (const ConnectionPoint& other : elements.points) {
        const bool in_range = other.point_id >= lowest && other.point_id <= max_point_id;
        if (in_range && &other != &point) taken[other.point_id - lowest] = true;
    }
    // A file holds no larger ID, so the count starts again at 1.
    for (const int first : {candidate, 1}) {
        for (int id = first; id <= max_point_id; ++id) {
            if (!taken[id - lowest]) return id;
        }
    }
    // Reached only when no ID is free from the candidate up or from 1 up; the result is then one
    // that another point carries.
    return std::min(candidate, max_point_id);
}

void restore_point_order(Elements& elements, const std::vector<ConnectionPoint*>& moved, double tolerance) {
    const std::unordered_set<const ConnectionPoint*> is_moved(moved.begin(), moved.end());
    PointList waiting;
    for (auto next = elements.points.begin(); next != elements.points.end();) {
        // The iterator moves on before the splice, which carries the node into the other list.
        // Splicing keeps addresses, so the pointers held by streams and units stay valid.
        const auto point = next++;
        if (is_moved.contains(&*point)) waiting.splice(waiting.end(), elements.points, point);
    }
    // Built only after the moved points are out, so that it starts from points still in order.
    PointIndex index(elements.points);
    while (!waiting.empty()) index.take(waiting, waiting.begin(), match_tolerance(tolerance));
}

}  // namespace moxten
