// The command "Circle": a circle, an ellipse or an arc of either, shaped as a rubber band.
#pragma once

namespace moxten {

class Shell;

// The centre is the first point.
void circle_command(Shell& shell);

}  // namespace moxten
