// "Line pattern": the plain lines in the window that are like an example become one element.
#pragma once

#include "common/point.h"

namespace moxten {

class Selection;
class Shell;

// The pick of the example starts with the pointer at `start`.
void make_line_pattern(Shell& shell, Selection& selection, Point start);

}  // namespace moxten
