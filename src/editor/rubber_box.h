// Drawing a window over the drawing, for the commands that work on everything inside one.
#pragma once

#include <optional>
#include <string_view>

#include "common/point.h"

namespace moxten {

class Shell;

// The corners are the drawing's first and second point, and stay there. The middle button or `accept_key`
// takes the window; "Quit" gives nothing.
std::optional<Box> pick_window(Shell& shell, std::string_view prompt, char accept_key);

}  // namespace moxten
