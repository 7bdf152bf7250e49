// Cutting a segment down to the piece of it that lies in a rectangle.
#pragma once

#include <optional>

#include "common/point.h"

namespace moxten {

// An end outside the window moves to where the segment crosses its edge; one within 0.001 of the window
// stays. Nothing when the segment misses the window.
std::optional<Segment> segment_in_window(Segment segment, const Box& window);

}  // namespace moxten
