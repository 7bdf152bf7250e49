// The network of streams, connection points and units.
//
// A stream is in the out_list of its start point and in the in_list of its end point. A unit that a point
// feeds is in that point's out_list and has it among its inlets; a unit that feeds a point is in its in_list
// and has it among its outlets.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/elements.h"

namespace moxten {

enum class LineEnd { START, END };
enum class LinkSide { IN_LIST, OUT_LIST };

inline constexpr int max_point_id = 32767;

// Where this many items meet at a point, a job that links or crosses them there takes an index: below it,
// the plain search costs less.
inline constexpr std::size_t crowded_point = 16;

// Whether so many items meet at a point that an index pays.
constexpr bool is_crowded(std::size_t items) {
    return items >= crowded_point;
}

double match_tolerance(double tolerance);

// The point that matches a position, or a new one there with the next ID and nothing linked to it.
ConnectionPoint& connect_line_end(Elements& elements, Point position, double tolerance);

// Gives one end of a stream the point that matches a position. A new point is linked to the units that hold
// it, and gets the first free ID from `file_id` on, or without one from the next ID on.
ConnectionPoint& connect_line_end(Elements& elements, DrawItem& stream, LineEnd end, Point position,
                                  double tolerance, std::optional<int> file_id = std::nullopt);

// Joins a stream to the network where its loose points now lie. They keep their IDs if they can.
void connect_placed_stream(Elements& elements, DrawItem& stream, double tolerance);

// Links items to points exactly as add_connection does, for a job that links thousands of them at one place:
// a link costs the same however much its point holds already. While it lives, only it changes the lists of a
// point that it has linked anything to.
class LinkIndex {
public:
    void add_connection(ConnectionPoint& point, LinkSide side, DrawItem& item);

    // Whether a unit is linked to a point, on either side.
    bool holds(ConnectionPoint& point, const DrawItem& unit);

private:
    struct Link {
        const ConnectionPoint* point;
        const DrawItem* unit;
        LinkSide side;

        bool operator==(const Link&) const = default;
    };
    struct LinkHash {
        std::size_t operator()(const Link& link) const;
    };

    // The units put on each side while the other lacked them, in list order. Some may be on both by now.
    using Unmirrored = std::array<std::vector<DrawItem*>, 2>;

    static bool is_short(const ConnectionPoint& point);
    Unmirrored& learn(ConnectionPoint& point);
    void link(ConnectionPoint& point, LinkSide side, DrawItem& item, Unmirrored& unmirrored);
    void mirror_units(ConnectionPoint& point, LinkSide side, Unmirrored& unmirrored);

    std::unordered_map<const ConnectionPoint*, Unmirrored> points_;
    std::unordered_set<Link, LinkHash> unit_links_;
};

// The two halves of connecting a new point: the stream itself, then a unit if that holds the point.
void attach_line_end(DrawItem& stream, LineEnd end, ConnectionPoint& point);
void attach_line_end(DrawItem& stream, LineEnd end, ConnectionPoint& point, LinkIndex& links);
void connect_point_to_unit(ConnectionPoint& point, LineEnd end, DrawItem& unit, double tolerance,
                           LinkIndex& links);

// Links a point at one end of a stream to every older unit that holds it.
void connect_point_to_units(Elements& elements, ConnectionPoint& point, LineEnd end, const DrawItem& stream,
                            double tolerance);

// Makes every point inside a unit its inlet or its outlet.
void connect_polygon_streams(Elements& elements, DrawItem& unit, double tolerance);
void connect_polygon_stream(DrawItem& unit, ConnectionPoint& point, double tolerance, LinkIndex& links);

// Whether a unit holds a point: inside its outline or on it.
bool point_in_polygon(Point point, const UnitPolygon& polygon, double tolerance);

// Where several items meet, a unit among them is linked on both sides of the point.
void add_connection(ConnectionPoint& point, LinkSide side, DrawItem& item);

enum class KeepPoint { NO, YES };

// Takes an item out of the point's lists, and the units that no stream reaches through it any more. A point
// without streams is freed unless it is to be kept.
void disconnect_from_point(Elements& elements, ConnectionPoint& point, DrawItem& item, KeepPoint keep);

// Takes a unit off all of its points.
void disconnect_polygon(DrawItem& unit);

// Takes every unit off the point, which keeps its streams in their order.
void disconnect_units(ConnectionPoint& point);

// The first ID from `candidate` on that no other point carries.
int next_free_point_id(const Elements& elements, const ConnectionPoint& point, int candidate);

// Puts points that have moved back into their places in the point list. The others keep their order.
void restore_point_order(Elements& elements, const std::vector<ConnectionPoint*>& moved, double tolerance);

}  // namespace moxten
