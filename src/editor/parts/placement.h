// The dialogues in which the user prepares a part before it is put down. Both take its picture away again.
#pragma once

#include "editor/parts/moving_part.h"
#include "editor/repeat_insert.h"

namespace moxten {

// Dragging, scaling, mirroring and turning. It may start the repeated insert.
void place_part(Shell& shell, MovingPart& part, RepeatInsert& repeat);

// Shifting the texts of a results file off the formats that they would cover.
void relocate_results(Shell& shell, const MovingPart& results);

}  // namespace moxten
