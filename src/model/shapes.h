// The shapes that elements take up, for picking them and for testing them against a window.
#pragma once

#include <array>

#include "common/element_records.h"

namespace moxten {

// The corners in order round the shape.
using Quadrangle = std::array<Point, 4>;

// The rectangle that hangs below the label of a control element, a specification or a measurement.
Quadrangle label_rectangle(const Label& label);

Quadrangle text_box(const TextRecord& text);

Box polygon_bounds(const UnitPolygon& polygon);

// Calls visit(line, segment) for each copy that the segments of a pattern make of its base line.
template <typename Pattern, typename Visit>
void for_each_pattern_copy(Pattern& pattern, Segment base, Visit visit) {
    for (auto& segment : pattern.segments) {
        for (int copy = 0; copy < segment.repeat; ++copy) {
            base = {base.start + segment.start_step, base.end + segment.end_step};
            visit(base, segment);
        }
    }
}

}  // namespace moxten
