// The statements for groups of variables: a part that has a group file, and a unit that has VARIABLE tags.
#pragma once

#include <string>

#include "process/generator/generation.h"
#include "process/generator/spec_checks.h"
#include "process/parameters.h"

namespace moxten {

// Stops the generation when the name that a unit is to be written under is empty.
void require_name(Generation& generation, const DrawItem& unit, std::string_view name);

// The USEGROUP line of the unit's part and the checks of its variables, unless another unit of it came first.
void write_group_use(Generation& generation, SpecChecks& checks, DrawItem& unit);

// The block of the unit's VARIABLE tags and their checks, when it has any.
void write_group_block(Generation& generation, SpecChecks& checks, DrawItem& unit);

// Checks the required ones of a list of variables.
void check_group_specs(Generation& generation, SpecChecks& checks, const CheckedBlock& block,
                       std::string_view name, const EquipmentParameterList& variables);

}  // namespace moxten
