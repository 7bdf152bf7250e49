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
    for (const DrawItem* next : stream_run(flowsheet, line)) {
        if (std::string name = joined_names(*next); !name.empty()) return name;
    }
    return {};
}

// Null where the stream ends or begins. A dormant line is not in the lists of its points, and what is there
// belongs to another stream.
DrawItem* line_after(const Flowsheet& flowsheet, const DrawItem& line) {
    const ConnectionPoint& end = end_of(line);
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
    std::erase(links, &unit);
    return links;
}

bool has_few_links(const std::vector<ConnectionPoint*>& points,
                   std::vector<DrawItem*> ConnectionPoint::*list) {
    if (points.size() > StreamNumbers::most_plainly_searched) return false;
    std::size_t links = 0;
    for (const ConnectionPoint* point : points) links += (point->*list).size();
    return links <= StreamNumbers::most_plainly_searched;
}

}  // namespace

StreamsAtPoint count_streams_at_point(const std::vector<DrawItem*>& links) {
    StreamsAtPoint found;
    for (DrawItem* link : links) {
        if (link->is<UnitPolygon>()) {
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
    return !flowsheet.fluids().several() ||
           fluid_class(*point.in_list.front()) == fluid_class(*point.out_list.front());
}

std::vector<DrawItem*> stream_run(const Flowsheet& flowsheet, DrawItem& line) {
    std::vector<DrawItem*> run = {&line};
    while (DrawItem* next = line_after(flowsheet, *run.back())) {
        if (next == &line) break;
        run.push_back(next);
    }
    return run;
}

StreamOrigin stream_origin(const Flowsheet& flowsheet, DrawItem& line) {
    DrawItem* first = &line;
    while (DrawItem* previous = line_before(flowsheet, *first)) {
        first = previous;
        if (first == &line) break;
    }

    const ConnectionPoint& point = start_of(*first);
    DrawItem* unit = flowsheet.stream_numbers().feeding_unit(point);
    const auto* polygon = unit != nullptr ? &unit->as<UnitPolygon>() : nullptr;
    const StreamNumbers::Place port = outlet_place(flowsheet, point, unit, *first);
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
    const auto numbered = [&] {
        if (unit == nullptr) {
            std::vector<DrawItem*> outlets = streams_in(point.out_list);
            const auto count = static_cast<int>(outlets.size());
            return std::pair{std::move(outlets), count};
        }
        const auto& polygon = unit->as<UnitPolygon>();
        return std::pair{outlet_links(*unit), static_cast<int>(outlet_streams(polygon).size())};
    };
    const bool is_plain = unit == nullptr
                              ? point.out_list.size() <= StreamNumbers::most_plainly_searched
                              : has_few_links(unit->as<UnitPolygon>().outlets, &ConnectionPoint::out_list);
    if (is_plain) {
        const auto [streams, count] = numbered();
        return {stream_number(streams, line), count};
    }
    return flowsheet.stream_numbers().find(unit != nullptr ? static_cast<const void*>(unit) : &point, 0, line,
                                           numbered);
}

StreamNumbers::Place inlet_place(const Flowsheet& flowsheet, const ConnectionPoint& point,
                                 const DrawItem* unit, const DrawItem& line) {
    const auto numbered = [&] {
        std::vector<DrawItem*> inlets =
            unit != nullptr ? inlet_streams(unit->as<UnitPolygon>()) : point.in_list;
        const auto count = static_cast<int>(inlets.size());
        return std::pair{std::move(inlets), count};
    };
    const bool is_plain = unit == nullptr
                              ? point.in_list.size() <= StreamNumbers::most_plainly_searched
                              : has_few_links(unit->as<UnitPolygon>().inlets, &ConnectionPoint::in_list);
    if (is_plain) {
        if (unit == nullptr) {
            return {stream_number(point.in_list, line), static_cast<int>(point.in_list.size())};
        }
        const auto [streams, count] = numbered();
        return {stream_number(streams, line), count};
    }
    return flowsheet.stream_numbers().find(unit != nullptr ? static_cast<const void*>(unit) : &point, 1, line,
                                           numbered);
}

int stream_number(const std::vector<DrawItem*>& streams, const DrawItem& stream) {
    const auto found = std::ranges::find(streams, &stream);
    return found == streams.end() ? 0 : static_cast<int>(found - streams.begin()) + 1;
}

std::string trace_stream_name(const Flowsheet& flowsheet, DrawItem& line, Trace direction) {
    return quote_name(direction == Trace::UPSTREAM ? joined_names(flowsheet.naming_line(line))
                                                   : name_downstream(flowsheet, line),
                      max_name_length);
}

}  // namespace moxten
