// Choosing the graphics mode.
#pragma once

#include "platform/host.h"

namespace moxten {

// Sets the mode of a GRAPHICS_MODE code; any other code detects one. When none can be set, it prints the
// help text and returns null, and the program is to end with code 0.
Screen* init_graphics_mode(Host& host, int code);

}  // namespace moxten
