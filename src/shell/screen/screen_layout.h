// The measures of the message area, which depend on the display and on whether the bitmap fonts are loaded.
#pragma once

namespace moxten {

class Device;

// The colours of the message area and the popups.
namespace ui_colour {
inline constexpr int background = 0;
inline constexpr int band = 1;
inline constexpr int message = 7;
inline constexpr int disabled_band = 8;
inline constexpr int grey = 9;
inline constexpr int highlight = 12;
inline constexpr int frame = 13;
inline constexpr int heading = 15;
}  // namespace ui_colour

// From this many pixels on, the message area is a wide one.
inline constexpr int wide_display = 1023;

// The pixels of the command bar that no word reaches.
inline constexpr int bar_margins = 15;

struct ScreenLayout {
    int width = 0;  // the x of the message area's right edge
    int title_width = 0;
    int half_row_characters = 0;
    int field_characters = 0;
    int bar_characters = 0;
    int wide_text_characters = 0;  // the longest command bar that gets the large font
};

ScreenLayout compute_screen_layout(const Device& device);

// The colour of a text that stands on a band: black where the display has too few colours.
int text_on_band(const Device& device, int colour);

}  // namespace moxten
