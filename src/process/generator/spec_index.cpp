#include "process/generator/spec_index.h"

#include <algorithm>
#include <span>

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
    listed_.clear();
    by_owner_serial_.clear();
    DrawingGlobals& drawing = flowsheet_.drawing();
    for (DrawItem* item : drawing.elements.items.of_kind(ITEM_CONTROL_ELEMENT)) {
        const auto& control = item->as<ControlElement>();
        if (drawing.layers.dormant[control.layer] || control.owner == nullptr) continue;
        listed_.push_back({item, control.owner, control.name, control.spec_kind()});
        const Serial owner = control.owner->serial();
        if (owner >= by_owner_serial_.size()) by_owner_serial_.resize(owner + 1);
        ++by_owner_serial_[owner].count;
    }

    std::vector<std::size_t> next_place;
    std::size_t place = 0;
    for (Owned& owned : by_owner_serial_) {
        next_place.push_back(owned.first = place);
        place += owned.count;
    }
    std::vector<Listed> in_order(listed_.size());
    for (const Listed& listed : listed_) in_order[next_place[listed.owner->serial()]++] = listed;
    listed_ = std::move(in_order);
}

VariableSpecs SpecIndex::find_variable_specs(std::string_view name, DrawItem& entity) const {
    VariableSpecs specs;
    const std::string_view element_name = as_element_name(name);
    for (const DrawItem* owner :
         entity.is<StreamLine>() ? stream_run(flowsheet_, entity) : std::vector{&entity}) {
        if (owner->serial() >= by_owner_serial_.size()) continue;
        const Owned& owned = by_owner_serial_[owner->serial()];
        for (const Listed& listed : std::span(listed_).subspan(owned.first, owned.count)) {
            if (!stands_for(listed, element_name)) continue;
            if (listed.kind == SpecKind::SPEC_DELETED) specs.deleted.push_back(listed.element);
            if (!spec_keyword(listed.kind).empty()) specs.counted.push_back(listed.element);
        }
    }
    return specs;
}

// A longer name counts too, unless it is that of another variable.
bool SpecIndex::stands_for(const Listed& listed, std::string_view name) const {
    return has_prefix(name, listed.name) &&
           (listed.name == name || !is_variable_of(flowsheet_, *listed.owner, listed.name));
}

}  // namespace moxten
