// A drawing with every kind of element, line style, width, arc, text angle and control symbol.
#pragma once

#include <string_view>

#include "common/point.h"

namespace moxten {

inline constexpr Box sample_sheet_bounds = {{0, 0}, {200, 140}};

// The text of its file: a small flowsheet above, and rows of specimens below.
std::string_view sample_sheet();

}  // namespace moxten
