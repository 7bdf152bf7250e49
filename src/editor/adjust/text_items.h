// The attributes of texts, and those of the labels of control elements, specifications and measurements.
#pragma once

#include "editor/adjust/adjust_title.h"
#include "model/picking.h"

namespace moxten {

class Shell;

// A change to a text holds for its whole chain.
void adjust_text_item(Shell& shell, AdjustMode mode, const Pick& pick);

}  // namespace moxten
