// "Create NORVAKE input file": the generator at work on the screen, and the menus that follow it.
#pragma once

#include "dialogs/exit_state.h"

namespace moxten {

class Shell;

ExitState create_simulator_input_command(Shell& shell);

}  // namespace moxten
