// The blocks of the input file: one for each unit and each node, with the checks that follow it.
#pragma once

#include "process/generator/generation.h"
#include "process/generator/spec_checks.h"

namespace moxten {

// The point is the one at which the walk met the unit. The unit's fluid must be the current one.
void write_unit_block(Generation& generation, SpecChecks& checks, DrawItem& unit,
                      const ConnectionPoint& point);

// For a point without a unit. An elbow writes nothing.
void write_node_block(Generation& generation, SpecChecks& checks, const ConnectionPoint& point);

}  // namespace moxten
