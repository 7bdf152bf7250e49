// The "Insert" command, which brings in a part, a border, a whole drawing or the simulator's results.
#pragma once

#include "editor/repeat_insert.h"

namespace moxten {

class Shell;

// At the current point, which ends up at the part's exit. During a repeated insert there is no menu.
void insert_part_command(Shell& shell, RepeatInsert& repeat);

}  // namespace moxten
