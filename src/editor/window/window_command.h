// "Window" of the "Adjust" command: the user draws a window and picks one operation for all that is in it.
#pragma once

namespace moxten {

class Shell;

enum class WindowEnd {
    DONE,          // or given up
    COPY_MADE,     // the first point is where the first copy goes
    FLAT_WINDOW,   // no width or no height, so it stands for a pick at the second point
    NO_OPERATION,  // the key meant nothing
};

WindowEnd adjust_window_group(Shell& shell);

}  // namespace moxten
