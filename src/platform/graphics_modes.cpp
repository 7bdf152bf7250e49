/*
 * Looks graphics modes up in a fixed table, by number or by name, and picks between two of them by
 * the size of the desktop. Both searches run from the front and return a copy of the first match,
 * so a later row with the same key would never be reached. No call changes any state, so they may
 * come in any order.
 */
#include "platform/graphics_modes.h"

#include <strings.h>

#include <array>

namespace moxten {
namespace {

// Named apart from the table because mode_for_desktop returns these two directly; the table
// repeats the same constants, so a change here reaches both.
constexpr GraphicsMode small_desktop_mode = {"VGA12", 18, {640, 480}, 16};
constexpr GraphicsMode usual_mode = {"VESA5", 261, {1024, 768}, 256};

// The modes of 320 x 200 pixels and those of more than 256 colours are refused, so they are not here.
constexpr auto graphics_modes = std::to_array<GraphicsMode>({
    {"CGAHIRES", 6, {640, 200}, 2},
    {"EGACOLOR", 14, {640, 200}, 16},
    {"EGAMONO", 15, {640, 350}, 4},
    {"EGAECD", 16, {640, 350}, 16},
    {"HERCHALF", 2, {720, 348}, 2},
    {"HERCFULL", 3, {720, 348}, 2},
    {"COMPAQPL", 64, {640, 400}, 2},
    {"TOSHIBA", 116, {640, 400}, 2},
    {"VESA0", 256, {640, 400}, 256},
    {"ATI61", 2657, {640, 400}, 256},
    {"VGA11", 17, {640, 480}, 2},
    small_desktop_mode,
    {"VESA1", 257, {640, 480}, 256},
    {"ATI62", 2658, {640, 480}, 256},
    {"TIGA_8_640", 13313, {640, 480}, 256},
    {"8514A_8_640", 34049, {640, 480}, 256},
    {"TSENGHIRES", 41, {800, 600}, 16},
    {"ORCHIDPROHIRES", std::nullopt, {800, 600}, 16},
    {"PARADISEHIRES", 88, {800, 600}, 16},
    {"TRIDENTHIRES", 91, {800, 600}, 16},
    {"VEGAVGAHIRES", 98, {800, 600}, 16},
    {"DFIHIRES", 100, {800, 600}, 16},
    {"EVGAHIRES", 112, {800, 600}, 16},
    {"VESA6A", 106, {800, 600}, 16},
    {"VESA2", 258, {800, 600}, 16},
    {"VESA3", 259, {800, 600}, 256},
    {"ATI63", 2659, {800, 600}, 256},
    usual_mode,
    {"TIGA_8_1024", 13314, {1024, 768}, 256},
    {"8514A_8_1024", 34050, {1024, 768}, 256},
    {"VESA7", 263, {1280, 1024}, 256},
    {"TIGA_8_1280", 13315, {1280, 1024}, 256},
});

}  // namespace

std::optional<GraphicsMode> mode_with_code(int code) {
    for (const GraphicsMode& mode : graphics_modes) {
        // An optional without a value equals no int, so ORCHIDPROHIRES is found by its name alone.
        if (mode.code == code) return mode;
    }
    return std::nullopt;
}

std::optional<GraphicsMode> mode_named(std::string_view name) {
    for (const GraphicsMode& mode : graphics_modes) {
        // Without the comparison of lengths, "VESA" would match VESA0, as strncasecmp looks at no
        // more than the four characters given.
        if (mode.name.size() == name.size() && strncasecmp(mode.name.data(), name.data(), name.size()) == 0) {
            return mode;
        }
    }
    return std::nullopt;
}

GraphicsMode mode_for_desktop(PixelSize desktop) {
    // Both sides have to reach the limit: 1920 x 700 gives 640 x 480.
    const bool fits = desktop.width >= usual_mode.size.width && desktop.height >= usual_mode.size.height;
    return fits ? usual_mode : small_desktop_mode;
}

}  // namespace moxten
