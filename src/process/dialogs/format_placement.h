// Putting a FORMAT tag beside its stream or unit, where the results will stand.
#pragma once

#include <string_view>

#include "common/draw_item.h"

namespace moxten {

class Shell;

// With the working text attributes, beginning near the point at which the item was picked. Says whether the
// tag was made.
bool place_format_tag(Shell& shell, DrawItem& item, Point picked, std::string_view text);

}  // namespace moxten
