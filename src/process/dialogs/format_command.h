// "Format results": making the FORMAT tags at which the simulator's results will stand on the drawing.
#pragma once

namespace moxten {

class Shell;

void results_format_command(Shell& shell);

}  // namespace moxten
