// Turns a drawing into the input file of the simulator NORVAKE, checking it on the way.
#pragma once

#include <string>
#include <string_view>

#include "model/file/audit_line_store.h"
#include "platform/clock.h"
#include "process/flowsheet.h"
#include "process/generator/generator_user.h"

namespace moxten {

struct SimulatorInput {
    std::string text;  // after a failed check, as far as it was written
    bool generation_ok = false;
};

// The body of the file. The dormant layers must have been disconnected before the flowsheet was made.
SimulatorInput generate_simulator_input(const Flowsheet& flowsheet, const AuditLineStore& audit_lines,
                                        Clock& clock, GeneratorUser& user);

// The whole file: the body between the TT and the TB lines at the head of the saved drawing file.
std::string framed_simulator_input(std::string_view body, std::string_view saved_drawing,
                                   std::string_view drawing_name);

std::string data_file_name(std::string_view drawing_name);

}  // namespace moxten
