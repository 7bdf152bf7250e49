// Taking many items off their points in a row, each exactly as disconnect_from_point and disconnect_polygon
// would, for a job such as a window over the whole drawing: an item costs the same however many a point or a
// unit holds. Nothing may be linked and nobody else may read the lists while it lives: a crowded list that
// it changes is brought up to date when it ends.
#pragma once

#include <memory>

#include "common/elements.h"

namespace moxten {

class BulkDisconnect {
public:
    explicit BulkDisconnect(Elements& elements);
    BulkDisconnect(const BulkDisconnect&) = delete;
    BulkDisconnect& operator=(const BulkDisconnect&) = delete;
    ~BulkDisconnect();

    // A point left without anything is freed.
    void disconnect_from_point(ConnectionPoint& point, DrawItem& item);

    // The unit is about to leave the drawing.
    void disconnect_polygon(DrawItem& unit);

private:
    struct Lists;
    std::unique_ptr<Lists> lists_;
};

}  // namespace moxten
