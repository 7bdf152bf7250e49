/*
 * Works out which rectangle of the window's pixels the screen fills, and converts mouse points to
 * screen pixels and back. Both directions start from the middle of a point or pixel, and both flip
 * y, which a window counts downwards.
 */
#include "platform/viewport.h"

namespace moxten {
namespace {

PixelSize fitted(PixelSize screen, PixelSize room) {
    if (const int multiple = whole_multiple(screen, room); multiple > 0) {
        return {screen.width * multiple, screen.height * multiple};
    }
    // A screen of 640 by 350 in a room of 320 by 350 becomes 320 by 175. At least 1 remains, since
    // to_screen divides by these.
    return {std::max(1, std::min(room.width, room.height * screen.width / screen.height)),
            std::max(1, std::min(room.height, room.width * screen.height / screen.width))};
}

}  // namespace

int whole_multiple(PixelSize screen, PixelSize room) {
    return std::min(room.width / screen.width, room.height / screen.height);
}

// The corner is computed from size_, so size_ must stay declared before corner_.
Viewport::Viewport(PixelSize screen, PixelSize window_pixels, PixelSize window_points)
    : screen_(screen),
      size_(fitted(screen, window_pixels)),
      corner_{(window_pixels.width - size_.width) / 2, (window_pixels.height - size_.height) / 2},
      density_(std::max(window_pixels.width, 1) / static_cast<double>(std::max(window_points.width, 1))) {}

Pixel Viewport::to_screen(WindowPoint point) const {
    const auto map = [this](int place, int corner, int shown, int pixels) {
        // At double size with no border and density 1, point 5 gives 5.5 * 640 / 1280 = 2.75, so
        // pixel 2; to_window turns pixel 2 back into point 5.
        const double pixel = ((place + 0.5) * density_ - corner) * pixels / shown;
        return static_cast<int>(std::clamp(pixel, 0.0, pixels - 1.0));
    };
    return {map(point.x, corner_.x, size_.width, screen_.width),
            screen_.height - 1 - map(point.y, corner_.y, size_.height, screen_.height)};
}

WindowPoint Viewport::to_window(Pixel pixel) const {
    const auto map = [this](int place, int corner, int shown, int pixels) {
        return static_cast<int>((corner + (place + 0.5) * shown / pixels) / density_);
    };
    return {map(pixel.x, corner_.x, size_.width, screen_.width),
            map(screen_.height - 1 - pixel.y, corner_.y, size_.height, screen_.height)};
}

}  // namespace moxten
