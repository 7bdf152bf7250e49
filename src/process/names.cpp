/*
 * Composes the names of units, points, streams and variable blocks from tags, part names and point
 * IDs. unit_name yields raw text together with its length limit, and its callers add a sign where
 * needed and quote the result. Names of streams go through stream_origin first and then use the
 * name of the unit or point found there, followed by a port.
 */
#include "process/names.h"

#include <algorithm>

#include "common/text.h"
#include "process/simulator_text.h"
#include "process/streams.h"
#include "process/tags.h"

namespace moxten {
namespace {

// The limit travels with the text, because a name in a group may be longer than a plain one.
struct UnitName {
    std::string text;
    std::size_t limit = max_name_length;
};

UnitName name_in_group(const PartInstance& part, const DrawItem& unit) {
    std::string own;
    for (const std::string_view tag : tag_texts(unit, TagType::NAME)) {
        // Drops as many characters as the prefix has, without comparing them: with a prefix of
        // two, XXPUMP becomes PUMP.
        append_word(own, without_first(part.prefix().size(), tag));
    }
    const std::string instance = trim_to_length(part.name, max_name_length);
    // With an instance name of 4 characters the limit is max_name_length + 5, so the instance does
    // not use up the room for the unit's own name.
    return {instance + own, instance.size() + max_name_length + 1};
}

UnitName plain_name(const PartInstance* part, const DrawItem& unit) {
    std::string text = part != nullptr ? part->name : "";
    append_word(text, joined_names(unit));
    return {text};
}

std::string unique_ending(const UnitPolygon& unit) {
    // The first outlet supplies the ID, or the first inlet when there are no outlets. Without
    // either the ending is empty.
    const std::vector<ConnectionPoint*>& points = unit.outlets.empty() ? unit.inlets : unit.outlets;
    return points.empty() ? "" : std::to_string(points.front()->point_id);
}

UnitName unit_name(const Flowsheet& flowsheet, const DrawItem& unit) {
    const PartInstance* group = flowsheet.group_of(unit);
    UnitName name = group != nullptr ? name_in_group(*group, unit)
                                     : plain_name(flowsheet.find_enclosing_part(unit), unit);
    if (flowsheet.drawing().layers.unique_names[process_layer(unit)]) {
        const std::string ending = unique_ending(unit.as<UnitPolygon>());
        // The name is cut before the ending is added, so the ID survives in full. With a limit of
        // 12 and the ending 345, nine characters of the name remain.
        name.text = copy_bounded(name.text, name.limit - ending.size()) + ending;
    }
    return name;
}

// A sign keeps the name apart from that of the unit's own block, or of its group's.
std::string tag_block_name(const Flowsheet& flowsheet, const DrawItem& unit) {
    const UnitClassification& ports = unit.as<UnitPolygon>().classification;
    std::string sign;
    // A unit without ports outside any group gets no sign, as there is no such block to tell it
    // from.
    if (ports.inlet_count + ports.outlet_count > 0) {
        sign = "_";
    } else if (flowsheet.group_of(unit) != nullptr) {
        sign = "&";
    }
    return quote_name(sign + unit_name(flowsheet, unit).text, max_name_length);
}

std::string group_block_name(const PartInstance& part) {
    const std::string_view ending = without_first(part.prefix().size(), part.group->block_id);
    // Both halves are limited separately, so the joined name is quoted with the larger limit.
    return quote_name(trim_to_length(part.name, max_name_length) + copy_bounded(ending, max_name_length),
                      max_text_length);
}

// What the NAME tags say from the word FROM or TO on.
std::string get_terminal_name(const DrawItem& stream, std::string_view word) {
    std::string name;
    bool found = false;
    for (const std::string_view tag : tag_texts(stream, TagType::NAME)) {
        if (found) {
            // Once the word is found, all later tags belong to the name, whatever they begin with.
            append_word(name, tag);
        } else if (tag == word || (tag.starts_with(word) && tag[word.size()] == ' ')) {
            found = true;
            name = without_first(word.size() + 1, tag);
        }
    }
    return quote_name(name, max_name_length);
}

std::string origin_name(const Flowsheet& flowsheet, const StreamOrigin& origin) {
    return origin.unit != nullptr ? build_element_name(flowsheet, *origin.unit) : point_name(*origin.point);
}

}  // namespace

std::string build_element_name(const Flowsheet& flowsheet, const DrawItem& unit) {
    const UnitName name = unit_name(flowsheet, unit);
    return quote_name(name.text, name.limit);
}

std::string variable_block_name(const Flowsheet& flowsheet, const DrawItem& unit, ParameterSource source) {
    switch (source) {
        case ParameterSource::VARIABLE_TAG: return tag_block_name(flowsheet, unit);
        // Needs a unit in a group that has a group file. Entries with this source come only from
        // group_variables, which returns none otherwise.
        case ParameterSource::GROUP_FILE: return group_block_name(*flowsheet.group_of(unit));
        default: return build_element_name(flowsheet, unit);
    }
}

std::string point_name(const ConnectionPoint& point) {
    std::string name;
    // Only a point with a single stream is a terminal. One that joins several is named by its ID
    // even when their tags say FROM or TO.
    if (point.in_list.size() + point.out_list.size() == 1) {
        name = point.in_list.empty() ? get_terminal_name(*point.out_list.front(), "FROM")
                                     : get_terminal_name(*point.in_list.front(), "TO");
    }
    return name.empty() ? std::to_string(point.point_id) : name;
}

std::string get_node_name(const Flowsheet& flowsheet, DrawItem& line) {
    return origin_name(flowsheet, stream_origin(flowsheet, line));
}

std::string stream_reference(const Flowsheet& flowsheet, DrawItem& line) {
    const StreamOrigin origin = stream_origin(flowsheet, line);
    std::string port = trace_stream_name(flowsheet, *origin.first_line, Trace::DOWNSTREAM);
    // The name found along the stream comes first, then the number of the outlet, then OUT or
    // FEED. An unnamed second outlet of a unit that numbers them becomes OUT2.
    if (port.empty() && origin.is_numbered()) port = "OUT" + std::to_string(origin.port);
    if (port.empty()) port = origin.has_inlet ? "OUT" : "FEED";
    return origin_name(flowsheet, origin) + ' ' + port;
}

}  // namespace moxten
