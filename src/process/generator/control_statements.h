// The statements of a control element, each in the section where the simulator expects it.
#pragma once

#include "process/generator/generation.h"
#include "process/generator/targets.h"

namespace moxten {

// Writes an element that was counted for a variable of the block under test, and marks it as used.
void write_control_statements(Generation& generation, const Targets& targets, UnitType block_class,
                              VariableKind variable, DrawItem& element);

}  // namespace moxten
