#include "platform/window/desktop.h"

#include <SDL.h>

namespace moxten {
namespace {

bool same_name(const char* name, const char* other) {
    return name != nullptr && SDL_strcasecmp(name, other) == 0;
}

}  // namespace

Desktop::Desktop() {
    // SIGINT and SIGTERM would otherwise turn into requests to close the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The emulation locks the pointer into the window.
    SDL_SetHint("SDL_VIDEO_WAYLAND_EMULATE_MOUSE_WARP", "0");

    // With no display, SDL falls back to its offscreen driver without a word.
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || is_off_screen_driver(SDL_GetCurrentVideoDriver())) return;

    // X11 takes plain pixels, which spares the time that loading OpenGL takes.
    if (same_name(SDL_GetCurrentVideoDriver(), "x11")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return;
    size_ = {bounds.w, bounds.h};
    SDL_GetDisplayUsableBounds(0, &bounds);
    usable_size_ = {bounds.w, bounds.h};
}

Desktop::~Desktop() {
    SDL_Quit();
}

bool is_off_screen_driver(const char* name) {
    return same_name(name, "dummy") || same_name(name, "offscreen");
}

}  // namespace moxten
