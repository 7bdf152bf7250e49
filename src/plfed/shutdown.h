// The end of the editor, and the batch file with which the user then starts the simulator.
#pragma once

#include "dialogs/exit_state.h"

namespace moxten {

class Shell;

void shutdown_hardware(Shell& shell);

// The exit code: 1 when the batch file was written, else 0.
int finish_and_write_batch(Shell& shell, ExitState exit_state);

}  // namespace moxten
