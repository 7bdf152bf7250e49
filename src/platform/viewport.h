// Where the screen lies in its window, and the mapping between the two.
#pragma once

#include "platform/pixel.h"

namespace moxten {

// A place in a window, counted from its top left corner.
struct WindowPoint {
    int x = 0;
    int y = 0;

    bool operator==(const WindowPoint&) const = default;
};

// How many times the screen fits into the room in both directions; 0 when it does not fit.
int whole_multiple(PixelSize screen, PixelSize room);

// The screen is centred at the largest whole multiple that fits, or shrunk in proportion when none does.
class Viewport {
public:
    // On a high-density display the window has more pixels than the points that the mouse counts in.
    Viewport(PixelSize screen, PixelSize window_pixels, PixelSize window_points);

    // In the window's pixels.
    WindowPoint corner() const { return corner_; }
    PixelSize size() const { return size_; }

    // A point in the borders gives the nearest pixel of the screen.
    Pixel to_screen(WindowPoint point) const;
    WindowPoint to_window(Pixel pixel) const;

private:
    PixelSize screen_;
    PixelSize size_;
    WindowPoint corner_;
    double density_;  // pixels for each point
};

}  // namespace moxten
