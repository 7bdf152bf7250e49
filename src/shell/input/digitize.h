// A displacement that the user types, points out or drags.
#pragma once

#include <optional>

#include "common/point.h"
#include "platform/pixel.h"
#include "shell/input/pointing.h"

namespace moxten {

class Shell;

// Whether 'L' also lets the user point at the place itself, instead of at the two ends of the displacement.
enum class Locate { RELATIVE_ONLY, RELATIVE_OR_ABSOLUTE };

struct Digitizing {
    Point current;           // what is being moved
    Pixel reference;         // where the pointer was before the pick
    double increment = 0.0;  // millimetres for each pixel of a drag
    Locate locate = Locate::RELATIVE_OR_ABSOLUTE;
};

// Acts on a pick made with Feedback::COMMAND_BAR: 'R' and 'A' ask for numbers, 'L' for points, and a pick
// that ended because the pointer moved is a drag. Anything else gives nothing.
// 'L' makes the current point the drawing's second point, and leaves the command bar as it found it.
std::optional<Point> digitize_position(Shell& shell, const PickResult& pick, const Digitizing& from);

}  // namespace moxten
