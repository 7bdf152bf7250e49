#include "render/graphics_setup.h"

namespace moxten {
namespace {

constexpr std::string_view help_text =
    "\n\t!!!  Unable to initialize graphics display device  !!!\n\n"
    "MOXTEN requires a CGA, EGA, VGA, 8514A, VESA compatible, etc. graphics board.\n"
    "MOXTEN was unable to properly sense your graphics board type automatically.\n"
    "Try typing \"set FG_DISPLAY=XXXX\" at the DOS prompt where XXXX is one of\n"
    "the following modes which could be compatible with your graphics adapter:\n\n"
    "\tATI[61|62|63]\t\tCGAHIRES\n"
    "\tEGAECD\t\t\tEGACOLOR\n"
    "\tEGAMONO\t\t\tEVGAHIRES\n"
    "\tHERCHALF\t\tHERCFULL\n"
    "\tPARADISEHIRES\t\tTRIDENTHIRES\n"
    "\tVGA[11|12]\t\tDFIHIRES\n"
    "\tORCHIDPROHIRES\t\tVEGAVGAHIRES\n"
    "\tVESA[0|1|2|3|5|7]\tVESA6A\n"
    "\tTOSHIBA\t\t\tTSENGHIRES\n"
    "\tCOMPAQPL\t\tTIGA_8_[640|1024|1280]\n"
    "\t8514A_8_1024\t\t8514A_8_640\n"
    "Examples:\n"
    "SET FG_DISPLAY=ATI63\t(ATI VGA card - 800 x 600)\n"
    "SET FG_DISPLAY=VESA7\t(VESA compatible card and driver - 1280 x 1024)\n"
    "SET FG_DISPLAY=VGA12\t(VGA card - 640 x 480)\t...etc.\n";

constexpr int wide_message_area = 1023;
constexpr int narrow_message_area = 639;
constexpr int longest_command_bar = 201;
constexpr int longest_status = 19;

std::optional<GraphicsMode> detect_mode(Host& host) {
    if (const auto name = host.environment("FG_DISPLAY"); name && !name->empty()) return mode_named(*name);
    if (const auto desktop = host.desktop_size()) return mode_for_desktop(*desktop);
    return std::nullopt;
}

}  // namespace

Screen* init_graphics_mode(Host& host, int code) {
    std::optional<GraphicsMode> mode = mode_with_code(code);
    if (!mode) mode = detect_mode(host);
    Screen* screen = mode ? host.set_mode(*mode) : nullptr;
    if (screen == nullptr) host.write_output(help_text);
    return screen;
}

ScreenLayout compute_screen_layout(PixelSize display, Lettering lettering) {
    const bool wide = display.width >= wide_message_area;
    const bool bitmap = lettering == Lettering::BITMAP;
    const int area = wide ? wide_message_area : narrow_message_area;
    const int title = wide ? 100 : 80;
    const int half_row = (area - title) / 12;
    const int bar_width = area - 15;
    return {.display_width = display.width,
            .display_height = display.height,
            .message_area_width = area,
            .title_field_width = title,
            .half_row_characters = half_row,
            .full_row_characters = 2 * half_row,
            .command_bar_characters = std::min(bar_width / (bitmap ? 5 : 6), longest_command_bar),
            .status_field_characters = std::min((title - 5) / 5, longest_status),
            .wide_text_characters = bar_width / (bitmap ? 6 : 8)};
}

}  // namespace moxten
