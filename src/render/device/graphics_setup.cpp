#include "render/device/graphics_setup.h"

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

}  // namespace moxten
