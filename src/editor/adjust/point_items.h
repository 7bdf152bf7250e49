// The attributes of streams, plain lines, line patterns, circles, and the edges of units and control lines.
#pragma once

#include "editor/adjust/adjust_title.h"
#include "model/picking.h"

namespace moxten {

class Shell;

// The piece was picked at the second point, which also tells which of its ends is meant.
void adjust_point_item(Shell& shell, AdjustMode mode, const Pick& pick);

}  // namespace moxten
