// The "View" command, which pans over the drawing.
#pragma once

namespace moxten {

class Shell;

// Leaves only "Quit" in the command bar. The second point may have changed; the first has not.
void view_command(Shell& shell);

}  // namespace moxten
