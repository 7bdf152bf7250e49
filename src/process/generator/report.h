// Result formats: the section that makes the simulator write its results as a drawing file, and a drawing
// file that shows in the same places what those results will be.
#pragma once

#include <string>
#include <vector>

#include "platform/clock.h"
#include "process/flowsheet.h"

namespace moxten {

bool has_result_formats(const ItemList& items);

struct Report {
    std::string text;
    std::vector<std::string> complaints;  // about the variables that were left out
};

Report write_repgen_section(const Flowsheet& flowsheet, int results_layer, Clock& clock);

// Each name is moved down across its tag by `reposition` times its height.
Report write_format_names(const Flowsheet& flowsheet, int names_layer, double reposition);

}  // namespace moxten
