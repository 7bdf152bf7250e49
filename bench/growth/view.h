// Where a drawing lies, read from its records.
#pragma once

#include <string>
#include <string_view>

#include "common/point.h"

namespace moxten::growth {

// Of the ends of its lines, the corners of its units and the places of its texts and control elements.
Box bounds_of(std::string_view drawing);

}  // namespace moxten::growth
