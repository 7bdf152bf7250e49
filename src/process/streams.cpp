/*
 * Follows a stream from line to line through elbows and numbers it among the links of the unit or
 * point at its ends. line_after and line_before make single steps; stream_run and stream_origin
 * repeat them downstream and upstream. The places are found in two ways that must agree: a Walk
 * straight over short lists, and a table kept by the flowsheet's StreamNumbers for crowded ones.
 */
#include "process/streams.h"

#include <algorithm>

#include "model/network/walks.h"
#include "process/simulator_text.h"
#include "process/tags.h"

namespace moxten {
namespace {

const ConnectionPoint& start_of(const DrawItem& line) {
    return *line.as<StreamLine>().start;
}

const ConnectionPoint& end_of(const DrawItem& line) {
    return *line.as<StreamLine>().end;
}

std::string name_downstream(const Flowsheet& flowsheet, DrawItem& line) {
    // The run begins with the line itself, so its own name comes before those further down.
    for (const DrawItem* next : stream_run(flowsheet, line)) {
        if (std::string name = joined_names(*next); !name.empty()) return name;
    }
    return {};
}

// Null where the stream ends or begins. A dormant line is not in the lists of its points, and what is there
// belongs to another stream.
DrawItem* line_after(const Flowsheet& flowsheet, const DrawItem& line) {
    const ConnectionPoint& end = end_of(line);
    // The elbow test must come first: it proves that both lists hold exactly one entry, which
    // makes front() valid.
    return is_elbow(flowsheet, end) && end.in_list.front() == &line ? end.out_list.front() : nullptr;
}

DrawItem* line_before(const Flowsheet& flowsheet, const DrawItem& line) {
    const ConnectionPoint& start = start_of(line);
    return is_elbow(flowsheet, start) && start.out_list.front() == &line ? start.in_list.front() : nullptr;
}

// Where a stream runs on through a point inside a unit, the unit is in both lists of that point. It is no
// link of its own.
std::vector<DrawItem*> links_of(const DrawItem& unit, const std::vector<ConnectionPoint*>& points,
                                std::vector<DrawItem*> ConnectionPoint::*list) {
    std::vector<DrawItem*> links;
    for (const ConnectionPoint* point : points) {
        links.insert(links.end(), (point->*list).begin(), (point->*list).end());
    }
    // One pass at the end removes the unit from the links of all its points, however often it
    // occurs.
    std::erase(links, &unit);
    return links;
}

bool has_few_links(const std::vector<ConnectionPoint*>& points,
                   std::vector<DrawItem*> ConnectionPoint::*list) {
    // Many points count as crowded even with few links on them, and leaving here also keeps the
    // loop below short.
    if (is_crowded(points.size())) return false;
    std::size_t links = 0;
    for (const ConnectionPoint* point : points) links += (point->*list).size();
    return !is_crowded(links);
}

bool is_stream(const DrawItem& link) {
    return link.is<StreamLine>();
}

// Numbers a line among the links that a list of them would hold, and counts others, without making the lists.
struct Walk {
    StreamNumbers::Place place;
    int position = 0;

    template <typename Numbered, typename Counted>
    void along(const std::vector<DrawItem*>& links, const DrawItem& line, Numbered numbered,
               Counted counted) {
        for (const DrawItem* link : links) {
            if (counted(*link)) ++place.count;
            if (!numbered(*link)) continue;
            ++position;
            // Only the first match is kept, as in the tables of StreamNumbers, so a line that is
            // listed twice has the lower number.
            if (place.number == 0 && link == &line) place.number = position;
        }
    }
};

}  // namespace

StreamsAtPoint count_streams_at_point(const std::vector<DrawItem*>& links) {
    StreamsAtPoint found;
    for (DrawItem* link : links) {
        if (link->is<UnitPolygon>()) {
            // A later unit replaces an earlier one, while the first stream line is kept.
            found.unit = link;
        } else if (++found.count == 1) {
            found.first = link;
        }
    }
    return found;
}

std::vector<DrawItem*> inlet_links(const DrawItem& unit) {
    return links_of(unit, unit.as<UnitPolygon>().inlets, &ConnectionPoint::in_list);
}

std::vector<DrawItem*> outlet_links(const DrawItem& unit) {
    return links_of(unit, unit.as<UnitPolygon>().outlets, &ConnectionPoint::out_list);
}

DrawItem* feeding_unit(const ConnectionPoint& point) {
    DrawItem* unit = count_streams_at_point(point.in_list).unit;
    // The other list is tried as well, so the result is null only when neither list holds a unit.
    // is_elbow relies on that to rule out a unit on both sides.
    return unit != nullptr ? unit : count_streams_at_point(point.out_list).unit;
}

DrawItem* receiving_unit(const ConnectionPoint& point) {
    DrawItem* unit = count_streams_at_point(point.out_list).unit;
    return unit != nullptr ? unit : count_streams_at_point(point.in_list).unit;
}

bool is_elbow(const Flowsheet& flowsheet, const ConnectionPoint& point) {
    if (point.in_list.size() != 1 || point.out_list.size() != 1 || feeding_unit(point) != nullptr) {
        return false;
    }
    // The fluids are compared only when there are several. The size test above has made front()
    // valid for both lists.
    return !flowsheet.fluids().several() ||
           fluid_class(*point.in_list.front()) == fluid_class(*point.out_list.front());
}

std::vector<DrawItem*> stream_run(const Flowsheet& flowsheet, DrawItem& line) {
    std::vector<DrawItem*> run = {&line};
    while (DrawItem* next = line_after(flowsheet, *run.back())) {
        // Without this stop a ring would be followed for ever. A ring of A, B and C that is
        // entered at A gives A, B, C, with each line once.
        if (next == &line) break;
        run.push_back(next);
    }
    return run;
}

StreamOrigin stream_origin(const Flowsheet& flowsheet, DrawItem& line) {
    DrawItem* first = &line;
    while (DrawItem* previous = line_before(flowsheet, *first)) {
        first = previous;
        // The line is stored before the test, so on a ring the given line itself becomes the first
        // one.
        if (first == &line) break;
    }

    const ConnectionPoint& point = start_of(*first);
    DrawItem* unit = flowsheet.stream_numbers().feeding_unit(point);
    const auto* polygon = unit != nullptr ? &unit->as<UnitPolygon>() : nullptr;
    const StreamNumbers::Place port = outlet_place(flowsheet, point, unit, *first);
    // For a unit, has_inlet reads the stored inlet count, so the units must have been classified
    // before. At a node anything in the point's list of inlets will do.
    return {
        .first_line = first,
        .point = &point,
        .unit = unit,
        .port = port.number,
        .outlet_count = port.count,
        .has_inlet = polygon != nullptr ? polygon->classification.inlet_count > 0 : !point.in_list.empty()};
}

// The port is that of the stream's connection line.
StreamNumbers::Place outlet_place(const Flowsheet& flowsheet, const ConnectionPoint& point,
                                  const DrawItem* unit, const DrawItem& line) {
    if (unit == nullptr) {
        if (!is_crowded(point.out_list.size())) {
            // Units at the point are neither numbered nor counted here, which matches streams_in
            // in the table below.
            Walk walk;
            walk.along(point.out_list, line, is_stream, is_stream);
            return walk.place;
        }
        // The second argument keeps the two sides of one owner apart: 0 for its outlets and 1 for
        // its inlets. The list is built only at the first request for that pair.
        return flowsheet.stream_numbers().find(&point, 0, line, [&] {
            std::vector<DrawItem*> outlets = streams_in(point.out_list);
            const auto count = static_cast<int>(outlets.size());
            return std::pair{std::move(outlets), count};
        });
    }
    const auto& polygon = unit->as<UnitPolygon>();
    if (has_few_links(polygon.outlets, &ConnectionPoint::out_list)) {
        // Leaves out the unit itself, as links_of does, but numbers the units that overlap it.
        // With outlets holding {unit, s1} and {other unit, s2}, s1 is 1, the other unit 2 and s2
        // 3, while only 2 streams are counted: s2 has the place 3 of 2.
        const auto is_link = [unit](const DrawItem& link) { return &link != unit; };
        Walk walk;
        for (const ConnectionPoint* outlet : polygon.outlets)
            walk.along(outlet->out_list, line, is_link, is_stream);
        return walk.place;
    }
    return flowsheet.stream_numbers().find(unit, 0, line, [&] {
        // Number and count come from different lists on purpose: the first includes overlapping
        // units, the second streams alone. Both must follow the same rules as the Walk above, or a
        // port would change its number once the unit became crowded.
        return std::pair{outlet_links(*unit), static_cast<int>(outlet_streams(polygon).size())};
    });
}

StreamNumbers::Place inlet_place(const Flowsheet& flowsheet, const ConnectionPoint& point,
                                 const DrawItem* unit, const DrawItem& line) {
    if (unit == nullptr) {
        if (!is_crowded(point.in_list.size())) {
            // Unlike at the outlets, the whole list is numbered and counted here, whatever kind of
            // item it holds. The crowded case below does the same.
            return {stream_number(point.in_list, line), static_cast<int>(point.in_list.size())};
        }
        return flowsheet.stream_numbers().find(&point, 1, line, [&] {
            return std::pair{point.in_list, static_cast<int>(point.in_list.size())};
        });
    }
    const auto& polygon = unit->as<UnitPolygon>();
    if (has_few_links(polygon.inlets, &ConnectionPoint::in_list)) {
        // Overlapping units don't take a number at an inlet, so here number and count refer to the
        // same streams.
        Walk walk;
        for (const ConnectionPoint* inlet : polygon.inlets)
            walk.along(inlet->in_list, line, is_stream, is_stream);
        return walk.place;
    }
    return flowsheet.stream_numbers().find(unit, 1, line, [&] {
        std::vector<DrawItem*> inlets = inlet_streams(polygon);
        const auto count = static_cast<int>(inlets.size());
        return std::pair{std::move(inlets), count};
    });
}

int stream_number(const std::vector<DrawItem*>& streams, const DrawItem& stream) {
    const auto found = std::ranges::find(streams, &stream);
    return found == streams.end() ? 0 : static_cast<int>(found - streams.begin()) + 1;
}

std::string trace_stream_name(const Flowsheet& flowsheet, DrawItem& line, Trace direction) {
    // The name is cut to max_name_length before it is quoted, so the quotes may add two characters
    // to that.
    return quote_name(direction == Trace::UPSTREAM ? joined_names(flowsheet.naming_line(line))
                                                   : name_downstream(flowsheet, line),
                      max_name_length);
}

}  // namespace moxten
