// "View" and "Zoom", as the commands offer them while the user looks for something to pick.
#pragma once

namespace moxten {

class Shell;

// For a key that the command has no use for itself. The second point may have changed; the first has not.
void view_zoom_or_beep(Shell& shell, char key);

}  // namespace moxten
