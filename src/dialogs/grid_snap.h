// Snapping a picked point to the crossings of the guide lines.
#pragma once

#include "common/drawing_globals.h"

namespace moxten {

// WHEN_NEAR is for the pick after a snap: one that stayed on the crossing gets its exact place back.
enum class SnapToGrid { WHEN_NEAR, ALWAYS };

// Moves the second point. Guide lines less than a millimetre apart are no grid.
void snap_cursor_to_grid(DrawingGlobals& drawing, SnapToGrid when);

}  // namespace moxten
