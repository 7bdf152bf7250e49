/*
 * Writes the statements that declare groups of variables into the data section and then has the
 * required variables checked. A unit can get a USEGROUP line through its part, a BLOCK of its own
 * VARIABLE tags, both or neither. Both routes stop the generation on an empty name and end in
 * check_group_specs, which hands the required variables to SpecChecks.
 */
#include "process/generator/groups.h"

#include "common/text.h"
#include "process/names.h"
#include "process/simulator_text.h"

namespace moxten {

void require_name(Generation& generation, const DrawItem& unit, std::string_view name) {
    if (!name.empty()) return;
    const StoredPoint corner = unit.as<UnitPolygon>().vertices.front().position;
    generation.fail(formatted("WARNING: No name on Polygon with vertices at (%g,%g)", corner.x, corner.y));
}

void write_group_use(Generation& generation, SpecChecks& checks, DrawItem& unit) {
    const PartInstance* part = generation.flowsheet.group_of(unit);
    // The mark is tested last, so a part is marked only once it is known to have a group. The next
    // unit of the same part then finds the mark taken and writes nothing.
    if (part == nullptr || part->group == nullptr || !generation.mark(part->start)) return;

    const std::string name = quote_name(part->name, max_name_length);
    require_name(generation, unit, name);
    // A group with no block id goes by the part's prefix, and the prefix's length bounds the name
    // in either case.
    const std::string_view group = part->group->block_id.empty() ? part->prefix() : part->group->block_id;
    generation.sections.data +=
        "USEGROUP ID=" + name + " GROUP=" + copy_bounded(group, part->prefix().size()) + '\n';
    check_group_specs(generation, checks, {.unit = &unit, .part = part}, name, group_variables(part));
}

void write_group_block(Generation& generation, SpecChecks& checks, DrawItem& unit) {
    const EquipmentParameterList variables = tag_variables(unit);
    if (variables.empty()) return;

    const std::string name = build_element_name(generation.flowsheet, unit);
    require_name(generation, unit, name);
    std::string& data = generation.sections.data;
    data += "BLOCK    ID=" + variable_block_name(generation.flowsheet, unit, ParameterSource::VARIABLE_TAG) +
            '\n';
    for (const EquipmentParameter& variable : variables) {
        data += "          NEW      ID=" + quote_name(variable.name, max_name_length) + '\n';
    }
    data += " ENDBLOCK\n";
    check_group_specs(generation, checks, {.unit = &unit}, name, variables);
}

void check_group_specs(Generation& generation, SpecChecks& checks, const CheckedBlock& block,
                       std::string_view name, const EquipmentParameterList& variables) {
    // With no required variable there is nothing to check, so no progress is shown either.
    if (std::ranges::none_of(variables, &EquipmentParameter::required)) return;
    generation.user.show_progress(
        std::string(block.part != nullptr ? "part/group ID=" : "polygon ID=").append(name));
    for (const EquipmentParameter& variable : variables) {
        if (!variable.required) continue;
        checks.check_named_parameter(block, variable.name);
        // A name that abbreviates the minimised variable needs a second check, of OPTIMIZE in the
        // same block.
        if (abbreviates_minimised(variable.name)) checks.check_named_parameter(block, "OPTIMIZE");
    }
}

}  // namespace moxten
