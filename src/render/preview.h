// The picture of a part file that the part menu shows before the part is chosen.
#pragma once

#include <string_view>

#include "common/point.h"

namespace moxten {

class Pen;

// Draws the text of a file in thin strokes, scaled so that its extents fit a box in millimetres of the
// drawing, with a mark on the part's origin. It changes nothing in the drawing and reports nothing; the
// caller clips.
void draw_part_preview(Pen& pen, std::string_view text, const Box& box);

}  // namespace moxten
