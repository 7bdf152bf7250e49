// The commands "What" and "Adjust": one piece of the drawing shows its attributes, and in "Adjust" the user
// changes one of them.
#pragma once

#include "editor/adjust/adjust_title.h"

namespace moxten {

class Shell;

// After a window's "Copy" the caller inserts the copies, the first of them at the first point.
enum class AdjustEnd { DONE, COPY_MADE };

// Ends by loading the mode settings.
AdjustEnd adjust_command(Shell& shell, AdjustMode mode);

}  // namespace moxten
