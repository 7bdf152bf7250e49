// Where a drawing lies, and a view that shows all of it.
#pragma once

#include <string>
#include <string_view>

#include "common/point.h"

namespace moxten::growth {

// Of the ends of its lines, the corners of its units and the places of its texts and control elements.
Box bounds_of(std::string_view drawing);

// The drawing with a view record that shows the box in a window of 1024 x 768, at a scale that suits the
// editor's grid, and with room around it.
std::string showing(const std::string& drawing, const Box& box);

}  // namespace moxten::growth
