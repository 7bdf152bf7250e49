// Choosing one of the variables of a stream or a unit.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "process/parameters.h"

namespace moxten {

class Shell;

// These give the name as a specification keeps it. They give nothing when the window is closed, and when
// there is none to choose, which they say.
std::optional<std::string> choose_variable(Shell& shell, const Flowsheet& flowsheet, const DrawItem& item);
std::optional<std::string> choose_component(Shell& shell, const Flowsheet& flowsheet, const DrawItem& stream,
                                            std::span<const std::string> used = {});
std::optional<std::string> choose_parameter(Shell& shell, const EquipmentParameterList& parameters);

// As choose_variable, however long the name is.
std::optional<std::string> choose_whole_variable_name(Shell& shell, const Flowsheet& flowsheet,
                                                      const DrawItem& item);

}  // namespace moxten
