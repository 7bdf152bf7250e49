// A drawing with a screen to draw it on, and nothing else of the editor.
#pragma once

#include "platform/host.h"
#include "render/device/device.h"
#include "render/renderer.h"
#include "support/test_drawing.h"

namespace moxten {

// Until another view is chosen, a millimetre is a pixel and the origin is the lower left one.
struct Canvas : TestDrawing {
    explicit Canvas(std::string_view text = "", PixelSize size = {640, 480});

    void look_at(Point centre, double pixels_per_millimetre);
    void show_all_of(const Box& box);
    void load_fonts() { device.fonts.load_bitmap_fonts(memory); }

    std::vector<DrawItem*> all_items() const { return drawing.elements.items.of_kind(ITEM_ANY); }

    ExpandedMemory memory;
    Screen screen;
    Device device{screen};
    Pen pen{device, drawing};
    Renderer renderer{pen, drawing};
};

}  // namespace moxten
