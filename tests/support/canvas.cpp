/*
 * Fits the view to the screen and turns a scale in pixels per millimetre into the view's own; the
 * constructor and show_all_of both go through look_at, which also updates the transform.
 */
#include "support/canvas.h"

namespace moxten {

Canvas::Canvas(std::string_view text, PixelSize size) : TestDrawing(text), screen(size) {
    View& view = drawing.view;
    view.display_width = size.width;
    view.display_height = size.height;
    view.mm_per_pixel = 0.25;
    look_at(view.world_size() / view.mm_per_pixel / 2, 1.0);
    view.tolerance = least_tolerance;
    device.clip_to_drawing_area();
}

void Canvas::look_at(Point centre, double pixels_per_millimetre) {
    View& view = drawing.view;
    view.centre = centre;
    // One pixel per millimetre at 0.25 mm per pixel gives a drawing scale of 4.
    view.drawing_scale = 1.0 / (pixels_per_millimetre * view.mm_per_pixel);
    view.update_view_transform();
}

void Canvas::show_all_of(const Box& box) {
    const Point pixels = drawing.view.world_size() / drawing.view.mm_per_pixel;
    // The smaller ratio wins, so that the box fits both ways.
    look_at(box.centre(), std::min(pixels.x / box.width(), pixels.y / box.height()));
}

}  // namespace moxten
