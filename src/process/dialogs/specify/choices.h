// Menus of which not every line applies every time.
#pragma once

#include <vector>

#include "shell/menus/menu.h"

namespace moxten {

class Shell;

// The items with the refused values are disabled, along with their sub-headings, and all others are enabled.
// That lasts only for this choice.
int choose_except(Shell& shell, Menu& menu, const std::vector<int>& refused, int on_close);

}  // namespace moxten
