/*
 * Derives the widths of the message area and the command bar from the display's width and the
 * fonts.
 */
#include "shell/screen/screen_layout.h"

#include <algorithm>

#include "render/device/device.h"

namespace moxten {

ScreenLayout compute_screen_layout(const Device& device) {
    const bool wide = device.width() >= wide_display;
    const int width = wide ? wide_display : 639;
    const int title_width = wide ? 100 : 80;
    const int bar_room = width - bar_margins;
    const bool bitmaps = device.fonts.loaded();
    return {.width = width,
            .title_width = title_width,
            .half_row_characters = (width - title_width) / 12,
            .field_characters = std::min((title_width - 5) / 5, 19),
            .bar_characters = std::min(bar_room / (bitmaps ? 5 : 6), 201),
            .wide_text_characters = bar_room / (bitmaps ? 6 : 8)};
}

int text_on_band(const Device& device, int colour) {
    // From 8 colours on, the given colour passes unchanged.
    return device.screen().colours() < 8 ? ui_colour::background : colour;
}

}  // namespace moxten
