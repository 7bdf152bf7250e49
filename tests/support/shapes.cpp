/*
 * Writes the text of flowsheets of any requested size in a handful of regular layouts. A layout
 * starts with the fluid and then appends streams, units and control elements, placed by arithmetic
 * on a running index. The variable `id` threads through the stream calls: polyline numbers its
 * points from it and returns the next free number. Elements and terms are appended in a set order,
 * because a term belongs to the element before it, and streams meet where their points coincide.
 */
#include "support/shapes.h"

#include <cmath>
#include <vector>

#include "common/text.h"
#include "model/file/records.h"
#include "support/plant_text.h"

namespace moxten::shape {
namespace {

using namespace plant;

constexpr int units_in_a_row = 100;
constexpr double side = 20.0;  // of a heater

std::string fluid() {
    return water({"TEMPERATURE", "PRESSURE"});
}

// What a source needs, on its stream.
std::string fed_at(Point at) {
    return spec("WATER", at, 100) + spec("TEMPERATURE", at, 20) + spec("PRESSURE", at, 300);
}

// A stream through the points; its points are numbered from `id` on. Gives the number after the last one.
int polyline(std::string& text, const std::vector<Point>& points, int id) {
    // Neighbouring pieces share a number: three points from 101 on give the streams 101-102 and
    // 102-103, and 104 is returned.
    for (std::size_t at = 1; at < points.size(); ++at, ++id) {
        append_record(text, record::Stream{{points[at - 1], points[at]}, {1, 6, 1, 0.1}, 3.0, id, id + 1});
    }
    return id + 1;
}

// A rectangle from its lower left corner, of any size.
std::string outline(Point corner, Point size) {
    std::string text;
    append_record(text, record::Polygon{corner, {1, 0, 0, 0.75}});
    // The ends of the four edges in turn, the last one back on the corner.
    for (const Point step : {Point{size.x, 0}, size, Point{0, size.y}, Point{}}) {
        append_record(text, record::Edge{corner + step, {1, 1, 3, 0.75}});
    }
    return text;
}

// A heater of the size with its name, entered half way up its left side and left on its right. Its outlet
// stream must follow, and `outlet` is a place on that.
std::string heater(Point corner, Point size, int index, Point outlet) {
    // The pressure element on the outlet gets two EQUATE terms, and the second one stands a unit
    // to the left of this inlet. A caller must therefore have a stream arriving there from the
    // left.
    const Point inlet = corner + Point{0, size.y / 2};
    return outline(corner, size) + name(formatted("HEATER%d", index + 1)) +
           spec("HTEFF", corner + Point{size.x / 2, 0}, 95) + spec("TEMPERATURE", outlet, 60) +
           element("PRESSURE", outlet) + term(SpecKind::EQUATE, "PRESSURE") +
           term(SpecKind::EQUATE, "PRESSURE", 1, inlet - Point{1, 0});
}

Point in_rows(int index, Point pitch) {
    // With a pitch of 80 by 40, index 0 stands at (80, 40), index 99 at (8000, 40) and index 100
    // at (80, 80). Adding 1 to the column leaves room for a feed to the left of the first unit.
    const int row = index / units_in_a_row;
    return {(index % units_in_a_row + 1) * pitch.x, (row + 1) * pitch.y};
}

// A source whose flow is left for the dialogue.
std::string flow_free_at(Point at) {
    return spec("TEMPERATURE", at, 20) + spec("PRESSURE", at, 300);
}

// A source with a flow set twice over, once as water and once as the whole stream.
std::string overspecified_at(Point at) {
    // fed_at already gives the water flow, so this second flow, 4 to the right on the same stream,
    // is one too many.
    return fed_at(at) + spec("FLOW", at + Point{4, 0}, 100);
}

// Heaters apart, each between a source and a free end, the heater of the size at each corner. `feed` gives
// what stands on each source.
std::string fed_heaters(int units, Point size, Point pitch, std::string (*feed)(Point) = fed_at) {
    std::string text = fluid();
    int id = 101;
    for (int index = 0; index < units; ++index) {
        const Point corner = in_rows(index, pitch);
        const Point inlet = corner + Point{0, size.y / 2};
        const Point outlet = inlet + Point{size.x, 0};
        // The inlet and outlet streams take separate numbers, as the heater stands between them
        // and they share no point.
        id = polyline(text, {inlet - Point{20, 0}, inlet}, id);
        text += feed(inlet - Point{10, 0});
        text += heater(corner, size, index, outlet + Point{10, 0});
        id = polyline(text, {outlet, outlet + Point{20, 0}}, id);
    }
    return text;
}

}  // namespace

std::string separate_units(int units) {
    // A heater with its two streams spans 60 of the pitch of 80, so a gap of 20 keeps it from
    // touching its neighbour.
    return fed_heaters(units, {side, side}, {80, 40});
}

std::string units_with_free_feeds(int units) {
    return fed_heaters(units, {side, side}, {80, 40}, flow_free_at);
}

std::string overspecified_units(int units) {
    return fed_heaters(units, {side, side}, {80, 40}, overspecified_at);
}

std::string large_units(int units) {
    // Here the streams and the heater take 640 of the 660, which leaves the same gap of 20.
    return fed_heaters(units, {600, 600}, {660, 640});
}

namespace {

// With `side_feeds`, a source whose flow is left free joins the stream out of each heater, past the
// heater's own element on it.
std::string chain_of(int units, bool side_feeds) {
    std::string text = fluid();
    int id = 101;
    for (int index = 0; index < units; ++index) {
        const Point corner = in_rows(index, {40, 40});
        const Point inlet = corner + Point{0, side / 2};
        const Point outlet = inlet + Point{side, 0};
        // Later heaters are fed by the stream out of the one before: at a pitch of 40, a heater 20
        // wide and a stream of 20 end exactly at the next inlet.
        if (index == 0) {
            id = polyline(text, {inlet - Point{20, 0}, inlet}, id);
            text += fed_at(inlet - Point{10, 0});
        }
        text += heater(corner, {side, side}, index, outlet + Point{10, 0});
        // The stream out of the heater, with the point where a side feed may join it: from below, or from the
        // right on the way up to the next row.
        std::vector<Point> points = {outlet, outlet + Point{15, 0}, outlet + Point{20, 0}};
        // The index in `points` of the place where a side feed joins. It must stay in step with
        // the list, which the turn below replaces.
        std::size_t joins = 1;
        Point from_side = points[joins] - Point{0, 12};
        // True for the last heater of a full row when another follows, such as index 99 of 150.
        // The very last heater keeps the straight stream, which then has a free end.
        if (index + 1 < units && (index + 1) % units_in_a_row == 0) {
            const Point next = in_rows(index + 1, {40, 40}) + Point{0, side / 2};
            // Goes up between the rows and back to the left: after the first row, whose heaters
            // reach from 40 to 60, it runs along y = 70, below the next row at 80, and then up at
            // x = 30 to the first inlet there.
            points = {outlet,
                      outlet + Point{10, 0},
                      outlet + Point{10, 5},
                      outlet + Point{10, 20},
                      {next.x - 10, outlet.y + 20},
                      next - Point{10, 0},
                      next};
            joins = 2;
            from_side = points[joins] + Point{12, 0};
        }
        if (!side_feeds) {
            // The joining point lies on a straight line between its neighbours, so the path is the
            // same without it.
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(joins));
            id = polyline(text, points, id);
            continue;
        }
        // The point where the feeds meet sets the pressure after it.
        const Point meeting = points[joins];
        id = polyline(text, points, id);
        // Placed two fifths of the way to the next point, so that it lies past the meeting and not
        // on it: 2 units on in a row, 6 on the way up.
        text += spec("PRESSURE", meeting + (points[joins + 1] - meeting) * 0.4, 300);
        // Ends on a point that the main stream has already placed, and so joins it there by
        // position.
        id = polyline(text, {from_side, meeting}, id);
        text += flow_free_at((from_side + meeting) * 0.5);
    }
    return text;
}

}  // namespace

std::string chain(int units) {
    return chain_of(units, false);
}

std::string chain_with_side_feeds(int units) {
    return chain_of(units, true);
}

namespace {

// A tank inserted as a part, entered half way up its left side; its outlet leads to a free end.
std::string tank(Point corner, int index, int& id) {
    const Point outlet = corner + Point{side, side / 2};
    // "TANK" is a tag inside the part, while "T1", "T2" and so on name the inserted part from
    // outside.
    std::string text = part("TANK.PAR", formatted("T%d", index + 1), unit(corner) + name("TANK"));
    // `id` is the caller's own counter and is moved on here.
    id = polyline(text, {outlet, outlet + Point{20, 0}}, id);
    return text + spec("PRESSURE", outlet + Point{10, 0}, 100);
}

std::string tanks(int parts, std::string (*feed)(Point)) {
    std::string text = fluid();
    int id = 101;
    for (int index = 0; index < parts; ++index) {
        // The tank is 20 wide and has streams of 20 on both sides, so a pitch of 80 leaves 20 free
        // between neighbours.
        const Point corner = in_rows(index, {80, 40});
        const Point inlet = corner + Point{0, side / 2};
        id = polyline(text, {inlet - Point{20, 0}, inlet}, id);
        text += feed(inlet - Point{10, 0});
        text += tank(corner, index, id);
    }
    return text;
}

}  // namespace

std::string placed_parts(int parts) {
    return tanks(parts, fed_at);
}

std::string parts_with_free_feeds(int parts) {
    return tanks(parts, flow_free_at);
}

std::string parts_on_a_main(int parts) {
    std::string text = fluid();
    int id = polyline(text, {{0, 0}, {0, 20}}, 101);
    text += fed_at({0, 10});
    for (int index = 0; index < parts; ++index) {
        // The branches leave the main at heights 20, 60, 100 and so on; the first one is where the
        // feed ends.
        const Point tee{0, 40.0 * index + 20};
        // The main stops at the last branch, so no loose end is left above it.
        if (index + 1 < parts) id = polyline(text, {tee, tee + Point{0, 40}}, id);
        const Point inlet = tee + Point{20, 0};
        id = polyline(text, {tee, inlet}, id);
        // The last branch gets no flow of its own, since it carries what the others leave over.
        if (index + 1 < parts) text += spec("FLOW", tee + Point{10, 0}, 1);
        text += tank(inlet - Point{0, side / 2}, index, id);
    }
    return text;
}

std::string bent_streams(int bends) {
    constexpr int bends_in_a_stream = 40;
    constexpr double step = 10.0;
    std::string text = fluid();
    int id = 101;
    // Rounded down to whole streams of 40 bends, with at least one: 100 bends give two streams,
    // and 10 give one that still has all 40.
    for (int index = 0; index < std::max(1, bends / bends_in_a_stream); ++index) {
        const Point start{0, 30.0 * index};
        std::vector<Point> points = {start - Point{20, 0}, start};
        for (int bend = 0; bend < bends_in_a_stream; ++bend) {
            // Steps right and up by turns, so a stream climbs 200 in 40 bends. The next one starts
            // 30 higher and runs parallel to it.
            points.push_back(points.back() + (bend % 2 == 0 ? Point{step, 0} : Point{0, step}));
        }
        // Worked out before the last step is added, because it counts from the current end. That
        // step then arrives half way up the heater's left side.
        const Point corner = points.back() + Point{step, -side / 2};
        points.push_back(points.back() + Point{step, 0});
        id = polyline(text, points, id);
        text += fed_at(start - Point{10, 0});
        const Point outlet = corner + Point{side, side / 2};
        text += heater(corner, {side, side}, index, outlet + Point{10, 0});
        id = polyline(text, {outlet, outlet + Point{20, 0}}, id);
    }
    return text;
}

std::string fan(int streams) {
    const Point centre{0, 0};
    std::string text = fluid();
    int id = polyline(text, {centre - Point{40, 0}, centre}, 101);
    text += fed_at(centre - Point{20, 0});
    // Grows with the number beyond 400 streams, so the outer ones do not become steeper than 2 to
    // 1: 1000 streams reach 500 across and up to 1000 down.
    const double reach = std::max(200.0, 0.5 * streams);
    for (int index = 0; index < streams; ++index) {
        const int from_middle = index - streams / 2;
        const Point end{reach, 2.0 * from_middle};
        text += stream(centre, end, id);
        // Two numbers are used up for each stream, although the centre keeps the one it got from
        // the feed.
        id += 2;
        // Near the far end, where the streams have spread out: neighbours are 1.8 apart there. The
        // last stream is left to take the rest.
        if (index + 1 < streams) text += spec("FLOW", end * 0.9, 1);
    }
    return text;
}

std::string mixer(int inlets) {
    constexpr double pitch = 4.0;
    // One pitch more than the inlets need, so none of them meets a corner: three inlets enter at
    // 4, 8 and 12 on a side 16 high.
    const double height = pitch * (inlets + 1);
    std::string text = fluid();
    int id = 101;
    for (int index = 0; index < inlets; ++index) {
        const Point end{0, pitch * (index + 1)};
        id = polyline(text, {end - Point{40, 0}, end}, id);
        text += fed_at(end - Point{20, 0});
    }
    text += outline({0, 0}, {side, height}) + name("MIXER1");
    polyline(text, {{side, height / 2}, {side + 20, height / 2}}, id);
    text += spec("PRESSURE", {side + 10, height / 2}, 100);
    return text;
}

std::string splitter(int outlets) {
    constexpr double pitch = 4.0;
    const double height = pitch * (outlets + 1);
    std::string text = fluid();
    int id = polyline(text, {{-40, height / 2}, {0, height / 2}}, 101);
    text += fed_at({-20, height / 2});
    text += outline({0, 0}, {side, height}) + name("SPLITTER1");
    for (int index = 0; index < outlets; ++index) {
        const Point start{side, pitch * (index + 1)};
        id = polyline(text, {start, start + Point{40, 0}}, id);
        // As in the fan, the last outlet takes what remains.
        if (index + 1 < outlets) text += spec("FLOW", start + Point{20, 0}, 1);
    }
    return text;
}

std::string controls_on_a_stream(int elements) {
    constexpr double pitch = 3.0;
    std::vector<std::string> lines = {"SDEF PROCESS ID=W", "WATER", "TEMPERATURE", "PRESSURE"};
    // Declares a variable for each element, so that the names S1, S2 and so on used below are
    // known to the fluid.
    for (int index = 0; index < elements; ++index) lines.push_back(formatted("SOLUBLE S%d", index + 1));
    // The views point into the strings of `lines`, which stays unchanged from here on.
    std::string text = simulator_lines({lines.begin(), lines.end()});

    // Leaves room at both ends: the feed stands at 6, the elements start at 30, and the last of
    // them is 9 short of the inlet, clear of the heater's own term there.
    const Point inlet{pitch * (elements + 12), 0};
    int id = polyline(text, {{0, 0}, inlet}, 101);
    text += fed_at({pitch * 2, 0});
    for (int index = 0; index < elements; ++index) {
        text += spec(formatted("S%d", index + 1), {pitch * (index + 10), 0}, 1);
    }
    const Point corner = inlet - Point{0, side / 2};
    const Point outlet = inlet + Point{side, 0};
    text += heater(corner, {side, side}, 0, outlet + Point{10, 0});
    polyline(text, {outlet, outlet + Point{20, 0}}, id);
    return text;
}

std::string slanted_streams(int streams) {
    std::string text = fluid();
    int id = 101;
    for (int index = 0; index < streams; ++index) {
        const Point start{0, 10.0 * index};
        const Point end = start + Point{1000, 400};
        id = polyline(text, {start, end}, id);
        // A fiftieth of the way along, at (20, 8) from the start. The streams are parallel, so
        // they do not cross.
        text += fed_at(start + (end - start) * 0.02);
    }
    return text;
}

std::string crossing_grid(int crossings) {
    constexpr double pitch = 10.0;
    // Rounded to the nearest square, with at least one line each way: 10 crossings become 3 by 3,
    // which is 9.
    const int lines = std::max(1, static_cast<int>(std::lround(std::sqrt(crossings))));
    const double length = pitch * (lines + 2);
    std::string text = fluid();
    int id = 101;
    for (int index = 0; index < lines; ++index) {
        const double across = pitch * (index + 1);
        id = polyline(text, {{0, across}, {length, across}}, id);
        // Half a pitch in, ahead of the first crossing. The lines cross between their ends and
        // have no point in common there.
        text += fed_at({pitch / 2, across});
        id = polyline(text, {{across, 0}, {across, length}}, id);
        text += fed_at({across, pitch / 2});
    }
    return text;
}

}  // namespace moxten::shape
