#include "process/generator/spec_index.h"

#include <algorithm>

#include "common/text.h"
#include "process/parameters.h"
#include "process/spec_keywords.h"
#include "process/streams.h"

namespace moxten {
namespace {

// An element keeps only the beginning of a long name.
std::string_view as_element_name(std::string_view variable) {
    return trimmed(variable.substr(0, max_name_length));
}

bool is_variable_of(const Flowsheet& flowsheet, const DrawItem& entity, std::string_view name) {
    const auto has_name = [name](const auto& variable) { return as_element_name(variable.name) == name; };
    const auto is_name = [name](std::string_view word) { return word == name; };
    if (entity.is<StreamLine>()) {
        return name == "PHASE" || std::ranges::any_of(ComponentPhaseTable, is_name) ||
               std::ranges::any_of(flowsheet.fluid_of(entity).variables, has_name);
    }
    return std::ranges::any_of(equipment_parameters(flowsheet, entity), has_name) ||
           std::ranges::any_of(group_variables(flowsheet.group_of(entity)), has_name) ||
           (get_unit_class(entity) == UnitType::REACTOR && std::ranges::any_of(reaction_variables, is_name));
}

}  // namespace

void SpecIndex::rebuild() {
    by_owner_.clear();
    DrawingGlobals& drawing = flowsheet_.drawing();
    for (DrawItem* item : drawing.elements.items.of_kind(ITEM_CONTROL_ELEMENT)) {
        const auto& control = item->as<ControlElement>();
        if (!drawing.layers.dormant[control.layer]) by_owner_[control.owner].push_back(item);
    }
}

VariableSpecs SpecIndex::find_variable_specs(std::string_view name, DrawItem& entity) const {
    VariableSpecs specs;
    for (const DrawItem* owner :
         entity.is<StreamLine>() ? stream_run(flowsheet_, entity) : std::vector{&entity}) {
        const auto elements = by_owner_.find(owner);
        if (elements == by_owner_.end()) continue;
        for (DrawItem* element : elements->second) {
            const auto& control = element->as<ControlElement>();
            if (!stands_for(control, as_element_name(name))) continue;
            if (control.spec_kind() == SpecKind::SPEC_DELETED) specs.deleted.push_back(element);
            if (!spec_keyword(control.spec_kind()).empty()) specs.counted.push_back(element);
        }
    }
    return specs;
}

// A longer name counts too, unless it is that of another variable.
bool SpecIndex::stands_for(const ControlElement& control, std::string_view name) const {
    return has_prefix(name, control.name) &&
           (control.name == name || !is_variable_of(flowsheet_, *control.owner, control.name));
}

}  // namespace moxten
