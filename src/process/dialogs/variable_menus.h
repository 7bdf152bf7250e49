// Choosing one of the variables of a stream or a unit.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "process/flowsheet.h"

namespace moxten {

class Shell;

// Both give the name as a specification keeps it. They give nothing when the window is closed, and when
// there is none to choose, which they say.
std::optional<std::string> choose_variable(Shell& shell, const Flowsheet& flowsheet, const DrawItem& item);
std::optional<std::string> choose_component(Shell& shell, const Flowsheet& flowsheet, const DrawItem& stream,
                                            std::span<const std::string> used = {});

// As choose_variable, however long the name is.
std::optional<std::string> choose_whole_variable_name(Shell& shell, const Flowsheet& flowsheet,
                                                      const DrawItem& item);

}  // namespace moxten
