// "Stretch-move": what lies inside the window moves, and the lines that reach out of it stretch.
#pragma once

#include "common/point.h"

namespace moxten {

class Selection;
class Shell;

// While the user drags, the pointer travels from `handle` along with the selection.
void stretch_move(Shell& shell, Selection& selection, Point handle);

}  // namespace moxten
