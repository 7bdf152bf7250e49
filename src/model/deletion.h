// Taking elements out of the drawing, off the screen and out of the network.
#pragma once

#include <cstddef>
#include <memory>

#include "common/drawing_globals.h"
#include "model/listener.h"

namespace moxten {

// Deletes an item with its texts; for either marker of a part, the whole part. A control element with an
// audit trail may stay instead, marked as deleted. Gives the item that follows what was deleted, or null.
//
// No part is left that a save would drop, one whose start is followed at once by another part's marker. Such
// a part that holds no element, not even in the parts it holds, goes whole, with its markers' texts, and so
// does each part around it that this empties. Any other such part loses its markers and their texts, also
// one whose elements of its own follow the part that now comes first in it; what it held stays as it is.
DrawItem* delete_draw_item(DrawingGlobals& drawing, ModelListener& listener, DrawItem& item);

// Gives a control element a new item at the end of the drawing, with its texts, in place of its old one,
// which leaves the part that it may have been in as a deletion would.
DrawItem& move_control_element_to_end(DrawingGlobals& drawing, ModelListener& listener, DrawItem& element);

struct DeletionLookups;

// Deletes many items in turn, each exactly as delete_draw_item would, for a job such as a window over the
// whole drawing: the streams that a stream crosses, the control elements that stand on an item and the
// places of items in the lists of points and units are found once for all, so that each deletion costs what
// it touches. While it lives, no item, point or part may come or go by other means, no stream may move, and
// nobody else may read those lists, which are whole again when it ends.
class ItemDeletion {
public:
    // In a drawing of fewer than `fewest_items`, the lookups would cost more than they save.
    ItemDeletion(DrawingGlobals& drawing, ModelListener& listener, std::size_t fewest_items = 256);
    ItemDeletion(const ItemDeletion&) = delete;
    ItemDeletion& operator=(const ItemDeletion&) = delete;
    ~ItemDeletion();

    DrawItem* delete_item(DrawItem& item);

private:
    DrawingGlobals& drawing_;
    ModelListener& listener_;
    std::unique_ptr<DeletionLookups> lookups_;
    bool looks_up_;
};

// Deletes only the two markers of a part. What lay between them stays as ordinary elements.
void delete_part_markers(DrawingGlobals& drawing, ModelListener& listener, DrawItem& marker);

}  // namespace moxten
