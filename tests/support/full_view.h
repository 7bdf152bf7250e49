// Views that show all of a drawing at once, so that a test or a benchmark can pick anywhere in it.
#pragma once

#include <string>

#include "common/elements.h"
#include "common/point.h"

namespace moxten {

// Of the connection points and the corners of the units; an empty box where there are none.
Box network_bounds(const Elements& elements);

// The drawing with a view record that shows the box in a window of 1024 x 768, at a scale that suits the
// editor's grid. A `room` over 1 leaves that much more around it.
std::string showing(const std::string& drawing, const Box& box, double room = 1.0);

}  // namespace moxten
