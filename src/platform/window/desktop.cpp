#include "platform/window/desktop.h"

#include <algorithm>
#include <string_view>

namespace moxten {
namespace {

constexpr char lower_case(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_name(const char* name, std::string_view other) {
    return name != nullptr && std::ranges::equal(std::string_view(name), other, {}, lower_case, lower_case);
}

}  // namespace

Desktop::Desktop() : sdl_(SdlLibrary::load()) {
    if (!sdl_) return;
    // SIGINT and SIGTERM would otherwise turn into requests to close the window.
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl_->SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    sdl_->SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The emulation locks the pointer into the window.
    sdl_->SetHint("SDL_VIDEO_WAYLAND_EMULATE_MOUSE_WARP", "0");

    // With no display, SDL falls back to its offscreen driver without a word.
    if (sdl_->Init(SDL_INIT_VIDEO) != 0 || is_off_screen_driver(sdl_->GetCurrentVideoDriver())) return;

    // X11 takes plain pixels, which spares the time that loading OpenGL takes.
    if (same_name(sdl_->GetCurrentVideoDriver(), "x11"))
        sdl_->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect bounds{};
    if (sdl_->GetDisplayBounds(0, &bounds) != 0) return;
    size_ = {bounds.w, bounds.h};
    sdl_->GetDisplayUsableBounds(0, &bounds);
    usable_size_ = {bounds.w, bounds.h};
}

Desktop::~Desktop() {
    if (sdl_) sdl_->Quit();
}

bool is_off_screen_driver(const char* name) {
    return same_name(name, "dummy") || same_name(name, "offscreen");
}

}  // namespace moxten
