// Choosing the graphics mode, and the layout of the screen that follows from its size.
#pragma once

#include "platform/host.h"

namespace moxten {

// Sets the mode of a GRAPHICS_MODE code; any other code detects one. When none can be set, it prints the
// help text and returns null, and the program is to end with code 0.
Screen* init_graphics_mode(Host& host, int code);

// What the message area's texts are drawn with.
enum class Lettering { STROKED, BITMAP };

// In pixels and characters. The drawing area's size in millimetres is View::world_size.
struct ScreenLayout {
    int display_width = 0;
    int display_height = 0;
    int message_area_width = 0;
    int title_field_width = 0;
    int half_row_characters = 0;
    int full_row_characters = 0;
    int command_bar_characters = 0;
    int status_field_characters = 0;
    int wide_text_characters = 0;

    bool operator==(const ScreenLayout&) const = default;
};

ScreenLayout compute_screen_layout(PixelSize display, Lettering lettering);

}  // namespace moxten
