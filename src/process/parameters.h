// The variables that belong to a unit rather than to its streams.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "process/flowsheet.h"

namespace moxten {

enum class ParameterSource { UNIT_TYPE, GROUP_FILE, VARIABLE_TAG };

struct EquipmentParameter {
    std::string name;
    ParameterSource source = ParameterSource::UNIT_TYPE;
    bool required = false;  // it must have a specification
};

// No name stands in it twice.
using EquipmentParameterList = std::vector<EquipmentParameter>;

// What a unit offers: the parameters of its type or, without any, the variables of its group file; then its
// VARIABLE tags.
EquipmentParameterList equipment_parameters(const Flowsheet& flowsheet, const DrawItem& unit);

// Each of these three sources by itself.
EquipmentParameterList type_parameters(const DrawItem& unit);
EquipmentParameterList group_variables(const PartInstance* part);
EquipmentParameterList tag_variables(const DrawItem& unit);

// The entry with exactly this name, else the first that begins with it, else null.
template <typename Entry>
const Entry* find_abbreviated(const std::vector<Entry>& list, std::string_view name) {
    auto found = std::ranges::find(list, name, &Entry::name);
    if (found == list.end()) {
        found =
            std::ranges::find_if(list, [name](const Entry& entry) { return has_prefix(name, entry.name); });
    }
    return found == list.end() ? nullptr : &*found;
}

}  // namespace moxten
