// The command "Set": what new elements will look like, and how the editor behaves. Other commands offer it
// in the middle of their work, in any drawing mode.
#pragma once

namespace moxten {

class Shell;

// Changes one item. An attribute goes into the working values and into the slot of the drawing mode.
// The first point stays, and the second point returns to it unless the user typed a cursor position.
// It may repaint, so take any XOR picture off the screen first; the command bar, the messages and the status
// word are the caller's to put back. It changes between process and nonprocess mode, and no other.
void settings_command(Shell& shell);

}  // namespace moxten
