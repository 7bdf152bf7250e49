// Inserted parts: the runs of items between a start marker and its end marker.
#pragma once

#include <vector>

#include "common/elements.h"

namespace moxten {

// Each takes either marker of the part.
DrawItem& start_marker(DrawItem& marker);
DrawItem& end_marker(DrawItem& marker);

// The items strictly between the markers.
std::vector<DrawItem*> part_items(const ItemList& items, DrawItem& marker);

// The start marker of the part that an item lies in or is the start of, or null.
DrawItem* enclosing_part(const ItemList& items, DrawItem& item);

}  // namespace moxten
