// The degrees of freedom of a block: how many specifications its outlet streams need between them.
#pragma once

#include "process/flowsheet.h"
#include "process/unit_classes.h"

namespace moxten {

struct Degrees {
    int flow = 0;
    int components = 0;  // for each of them
    bool per_phase = false;
    int phase = 0;
    int temperature = 0;
    int pressure = 0;
};

// For a node, or for a unit as far as its class alone decides.
Degrees block_degrees(UnitType block_class, const Fluid& fluid, int outlets);

Degrees unit_degrees(const Flowsheet& flowsheet, const DrawItem& unit, UnitType block_class,
                     const Fluid& fluid);

}  // namespace moxten
