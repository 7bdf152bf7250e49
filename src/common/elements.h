// Everything that a drawing holds. The lists here own it; every pointer between records points into them.
#pragma once

#include <list>
#include <optional>

#include "common/draw_item.h"

namespace moxten {

using PointList = std::list<ConnectionPoint>;

struct Elements {
    ItemList items;

    // By ascending x, and by y among those whose x match. This order is the order of the simulator input.
    PointList points;

    // The ends of the streams of a part that has been read but not put down yet.
    PointList loose_points;

    int next_point_id = 100;  // the last one given out

    std::list<PartBody> part_bodies;
    std::list<PartOrientation> part_definitions;           // equal orientations are shared
    std::optional<PartOrientation> part_file_orientation;  // when the drawing is itself a part file
};

}  // namespace moxten
