// Between the command loop and the menus that save, generate, plot and leave.
#pragma once

#include "dialogs/exit_state.h"

namespace moxten {

class Shell;

// Returns once the user leaves.
ExitState main_menu_loop(Shell& shell);

}  // namespace moxten
