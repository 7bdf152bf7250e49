// The piece of the drawing that the screen shows, and the mapping between its millimetres and pixels.
#pragma once

#include "common/point.h"

namespace moxten {

inline constexpr double min_scale = 0.01;
inline constexpr double max_scale = 100.0;

// The tolerance before there is a view and while a file is read; points never match more finely than this.
inline constexpr double least_tolerance = 0.2;

// The rows at the top of the screen that the message area takes.
inline constexpr int message_area_height = 37;

struct ViewTransform {
    double scale = 1.0;     // pixels for each millimetre of the drawing
    double offset_x = 0.0;  // whole pixels
    double offset_y = 0.0;

    // Not rounded yet: how that is done depends on what is being drawn.
    Point to_device(Point world) const { return {world.x * scale - offset_x, world.y * scale - offset_y}; }
};

struct View {
    int display_width = 640;
    int display_height = 350;
    double mm_per_pixel = 0.26;  // on the glass
    double drawing_scale = 1.0;  // millimetres of the drawing for each millimetre on the glass
    Point centre;

    // These follow from the above, as of the last update_view_transform.
    ViewTransform transform;
    Box window;
    double tolerance = least_tolerance;  // of picks and point matching

    // One pixel in millimetres of the drawing.
    double pixel_size() const { return drawing_scale * mm_per_pixel; }

    // The width and height of the drawing area in millimetres on the glass.
    Point world_size() const {
        return {(display_width - 1) * mm_per_pixel,
                (display_height - message_area_height - 1) * mm_per_pixel};
    }

    Point to_world(int x, int y) const {
        return Point{x + transform.offset_x, y + transform.offset_y} * pixel_size();
    }

    void update_view_transform();
};

}  // namespace moxten
