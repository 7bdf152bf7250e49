/*
 * Rounds the second point to the nearest multiple of the guide spacing in each direction.
 */
#include "dialogs/grid_snap.h"

#include <cmath>

namespace moxten {

void snap_cursor_to_grid(DrawingGlobals& drawing, SnapToGrid when) {
    const double spacing = drawing.guide_spacing;
    if (spacing < 1.0) return;
    // Adding zero keeps a "-0.000" out of the file.
    const auto nearest = [&](double value) { return std::nearbyint(value / spacing) * spacing + 0.0; };
    Point& point = drawing.second_point;
    // With spacing 5, x = 12.4 gives 2.48, rounded to 2, so 10.
    const Point crossing = {nearest(point.x), nearest(point.y)};
    if (when == SnapToGrid::ALWAYS || within(crossing, point, drawing.view.tolerance)) point = crossing;
}

}  // namespace moxten
