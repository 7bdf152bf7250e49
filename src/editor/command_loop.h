// The editor's main dialogue: the buttons draw lines, and the command words start everything else.
#pragma once

namespace moxten {

class Shell;

// Returns when the user picks "Quit".
void editor_command_loop(Shell& shell);

}  // namespace moxten
