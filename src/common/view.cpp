/*
 * Derives the pick tolerance, the visible window and the world-to-pixel transform from the scale,
 * centre and display size of the view.
 */
#include "common/view.h"

namespace moxten {

void View::update_view_transform() {
    tolerance = 1.5 * pixel_size();

    const Point half = world_size() * drawing_scale * 0.5;
    window = {centre - half, centre + half};

    const Point corner = (centre / drawing_scale - world_size() * 0.5) / mm_per_pixel;
    transform = {1.0 / pixel_size(), std::trunc(corner.x + 0.5), std::trunc(corner.y + 0.5)};
}

}  // namespace moxten
