// Typing a block of lines that become texts of an item.
#pragma once

#include "common/draw_item.h"

namespace moxten {

class Shell;

// From the first point downwards, with the working text attributes, until an empty line. Both points end up
// where the next line would start. A text that is given is edited with its whole chain as the first line, and
// its record does not survive that. Ends by loading the mode settings.
void enter_text_lines(Shell& shell, DrawItem& item, TagType type, const TextRecord* text = nullptr);

}  // namespace moxten
