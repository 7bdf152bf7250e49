// The "Delete" command: one item, its whole part, one measurement, or all that lies inside a window.
#pragma once

namespace moxten {

class Shell;

void delete_command(Shell& shell);

}  // namespace moxten
