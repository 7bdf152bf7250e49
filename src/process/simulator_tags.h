// The pass over the NORVAKE tags, whose lines define the fluids in the simulator's own language.
#pragma once

#include <string>

#include "common/draw_item.h"
#include "process/fluids.h"

namespace moxten {

struct SimulatorTags {
    Fluids fluids;
    std::string definitions;  // the lines that define them, as they go into the input file
    std::string blocks;       // the ESTIMATE and PRINT blocks, which follow all definitions
};

SimulatorTags scan_simulator_tags(const ItemList& items);

}  // namespace moxten
