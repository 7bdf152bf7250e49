/*
 * Lists the variables of a unit by source, each entry marked with its origin and with whether it
 * must be specified.
 */
#include "process/parameters.h"

#include <utility>

#include "common/lists.h"
#include "process/tags.h"
#include "process/unit_classes.h"

namespace moxten {

EquipmentParameterList equipment_parameters(const Flowsheet& flowsheet, const DrawItem& unit) {
    EquipmentParameterList list = type_parameters(unit);
    // The group file counts only when the type has no parameters at all; the two are not merged.
    if (list.empty()) list = group_variables(flowsheet.group_of(unit));
    for (EquipmentParameter& variable : tag_variables(unit)) add_unique_name(list, std::move(variable));
    return list;
}

EquipmentParameterList type_parameters(const DrawItem& unit) {
    const int required = unit.as<UnitPolygon>().classification.required_specs;
    EquipmentParameterList list;
    for (const std::string_view name : unit_parameters(unit)) {
        // The size is read before the entry is added, so with two required specifications the
        // first two names are marked and the third is not.
        list.push_back({std::string(name), ParameterSource::UNIT_TYPE, std::ssize(list) < required});
    }
    return list;
}

EquipmentParameterList group_variables(const PartInstance* part) {
    EquipmentParameterList list;
    if (part == nullptr || part->group == nullptr) return list;
    for (const GroupVariable& variable : part->group->variables) {
        add_unique_name(list, {variable.name, ParameterSource::GROUP_FILE, variable.is_new});
    }
    return list;
}

EquipmentParameterList tag_variables(const DrawItem& unit) {
    EquipmentParameterList list;
    for (const std::string_view text : tag_texts(unit, TagType::VARIABLE)) {
        // Trimmed before the comparison, so tags that differ only beyond the limit count as one
        // name.
        add_unique_name(list, {trim_to_length(text, max_name_length), ParameterSource::VARIABLE_TAG, true});
    }
    return list;
}

}  // namespace moxten
