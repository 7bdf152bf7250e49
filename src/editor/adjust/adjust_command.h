// The commands "What" and "Adjust": one piece of the drawing shows its attributes, and in "Adjust" the user
// changes one of them.
#pragma once

#include "editor/adjust/adjust_title.h"

namespace moxten {

class Shell;

// Ends by loading the mode settings.
void adjust_command(Shell& shell, AdjustMode mode);

}  // namespace moxten
