// Taking elements out of the drawing, off the screen and out of the network.
#pragma once

#include "common/drawing_globals.h"
#include "model/listener.h"

namespace moxten {

// Deletes an item with its texts; for either marker of a part, the whole part. A control element with an
// audit trail may stay instead, marked as deleted. Gives the item that follows what was deleted, or null.
DrawItem* delete_draw_item(DrawingGlobals& drawing, ModelListener& listener, DrawItem& item);

// As delete_draw_item; when that leaves the part around the item without an element, the part goes as well,
// with its markers' texts, and so does each part around that one that is left empty: a save would drop them.
DrawItem* delete_draw_item_and_emptied_parts(DrawingGlobals& drawing, ModelListener& listener,
                                             DrawItem& item);

// Deletes only the two markers of a part. What lay between them stays as ordinary elements.
void delete_part_markers(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker);

}  // namespace moxten
