// Giving a control element a value that was measured in the plant.
#pragma once

#include "common/control_element.h"

namespace moxten {

class Shell;

// The element stays as it was when the user leaves before a variable is chosen.
void add_measurement(Shell& shell, ControlElement& element);

}  // namespace moxten
