/*
 * Ties control elements to the units and streams they lie on, and turns each of their terms into a
 * stream or block reference with a quoted variable name. Attachment has to come before terms are
 * resolved, because a term that shares the bubble of its element takes the owner stored there.
 * Both ways of resolving a term end in variable_of, which returns a target or shows the element to
 * the user and throws.
 */
#include "process/generator/targets.h"

#include "common/text.h"
#include "process/names.h"
#include "process/parameters.h"
#include "process/simulator_text.h"

namespace moxten {
namespace {

// In the order in which an abbreviation is looked for among them.
EquipmentParameterList all_variables(const Flowsheet& flowsheet, const DrawItem& unit) {
    // The sources are joined without removing duplicates. When a name occurs in two of them, the
    // earlier entry is found first, and its source decides which block the variable is looked up
    // in.
    EquipmentParameterList list = tag_variables(unit);
    for (const EquipmentParameterList& more :
         {type_parameters(unit), group_variables(flowsheet.group_of(unit))}) {
        list.insert(list.end(), more.begin(), more.end());
    }
    if (get_unit_class(unit) == UnitType::REACTOR) {
        // These keep the default source UNIT_TYPE, so they are referred to under the name of the
        // unit itself.
        for (const std::string_view name : reaction_variables) list.push_back({std::string(name)});
    }
    return list;
}

// The term of an objective is always called OPTIMIZE, whatever the name of the variable that it stands for.
std::string objective_variable(const Flowsheet& flowsheet, const DrawItem& unit, const std::string& term) {
    const EquipmentParameterList list = all_variables(flowsheet, unit);
    // A term that the unit already offers, in full or abbreviated, is left alone. Only an OPTIMIZE
    // without a match is replaced by the first variable of the list that stands for an objective.
    if (find_abbreviated(list, term) != nullptr || !abbreviates_objective(term)) return term;
    for (const EquipmentParameter& variable : list) {
        if (abbreviates_minimised(variable.name) || abbreviates_objective(variable.name)) {
            return variable.name;
        }
    }
    return term;
}

}  // namespace

bool abbreviates_objective(std::string_view name) {
    // The given name is the prefix and the keyword the longer text: OPT passes, OPTIMIZED does
    // not.
    return has_prefix(name, "OPTIMIZE");
}

bool abbreviates_minimised(std::string_view name) {
    return has_prefix(name, "MINIMIZE");
}

Targets::Targets(Generation& generation)
    : generation_(generation), ties_(generation.flowsheet.drawing().elements.items) {}

void Targets::attach_control_elements() const {
    for (DrawItem* item : generation_.flowsheet.drawing().elements.items.of_kind(ITEM_CONTROL_ELEMENT)) {
        auto& control = item->as<ControlElement>();
        // Where nothing lies at the position, the owner stays as it was.
        if (DrawItem* owner = ties_.entity_at(Tied::ELEMENT, control.label.position)) control.owner = owner;
        if (!control.measurements.empty()) generation_.measurements_present = true;
    }
}

SpecTarget Targets::resolve_spec_target(DrawItem& element, const SpecNode& term) const {
    const auto& control = element.as<ControlElement>();

    const Point label = term.label.position;
    // The lookup for a label prefers a stream, that for an element a unit. A term in the shared
    // bubble must therefore use the owner, or it could end up on another item than its element.
    DrawItem* entity = control.shares_bubble(term) ? control.owner : ties_.entity_at(Tied::LABEL, label);
    if (term.spec_kind == SpecKind::OPTIMIZE && entity != nullptr && entity->is<UnitPolygon>()) {
        return variable_of(entity, objective_variable(generation_.flowsheet, *entity, term.name), element,
                           label);
    }
    return variable_of(entity, term.name, element, label);
}

SpecTarget Targets::resolve_spec_target(DrawItem& element, const MeasurementNode& measurement) const {
    const Point label = measurement.label.position;
    return variable_of(ties_.entity_at(Tied::LABEL, label), measurement.name, element, label);
}

const std::string& Targets::reference_of(DrawItem& stream) const {
    // A single lookup both finds and reserves the entry. References to the values of an
    // unordered_map survive later insertions, so the returned one stays good while more streams
    // are added.
    const auto [known, is_new] = stream_references_.try_emplace(&stream);
    if (is_new) known->second = stream_reference(generation_.flowsheet, stream);
    return known->second;
}

SpecTarget Targets::variable_of(DrawItem* entity, const std::string& name, DrawItem& element,
                                Point label) const {
    const Flowsheet& flowsheet = generation_.flowsheet;
    const std::string variable = quote_name(name, max_name_length);
    // The variable of a stream is passed on without being looked up in a list; only those of units
    // are.
    if (entity != nullptr && entity->is<StreamLine>()) {
        return {entity, reference_of(*entity), variable};
    }
    if (entity != nullptr) {
        const EquipmentParameterList list = all_variables(flowsheet, *entity);
        if (const EquipmentParameter* found = find_abbreviated(list, name)) {
            // The entry found decides the block alone; the variable keeps the spelling of the
            // term, abbreviated or not.
            return {nullptr, variable_block_name(flowsheet, *entity, found->source), variable};
        }
    }

    const std::string fault =
        entity != nullptr ? formatted(" at (%g,%g): found no variable %s", label.x, label.y, name.c_str())
                          : formatted(" at (%g,%g) is not connected", label.x, label.y);
    generation_.user.offer_to_delete(element, fault, Flashing::QUICK);
    throw GenerationStopped();
}

}  // namespace moxten
