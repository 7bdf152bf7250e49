// The window: it shows a screen, and passes on what the user does to an Input.
#pragma once

#include <SDL_events.h>
#include <SDL_render.h>

#include <chrono>
#include <memory>
#include <vector>

#include "platform/screen.h"
#include "platform/viewport.h"
#include "platform/window/desktop.h"
#include "platform/window/keyboard.h"

namespace moxten {

class Window {
public:
    Window(const Desktop& desktop, Screen& screen, Input& input);

    // Nothing else may be called when it is not.
    bool is_open() const { return texture_ != nullptr; }

    // Takes the events and shows the screen, each only when it is due, so it can be called at any rate.
    void keep_up();

    // Shows the screen, then sleeps.
    void wait(std::chrono::microseconds duration);

    // One pass of a loop that waits for the user.
    void idle();

    void move_pointer(Pixel position);

private:
    using Time = std::chrono::steady_clock;

    struct Destroy {
        const SdlLibrary* sdl;

        void operator()(SDL_Window* window) const { sdl->DestroyWindow(window); }
        void operator()(SDL_Renderer* renderer) const { sdl->DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { sdl->DestroyTexture(texture); }
    };

    struct Picture {
        std::vector<std::uint8_t> indexes;
        Palette palette{};

        bool operator==(const Picture&) const = default;
    };

    Viewport viewport() const;
    void show();
    bool renew_picture();
    void copy_picture_to_texture();
    void show_texture();
    void take_events();
    void take(const SDL_Event& event);
    void take_motion(WindowPoint point);

    const SdlLibrary& sdl_;
    Screen& screen_;
    Input& input_;
    Keyboard keyboard_;
    std::unique_ptr<SDL_Window, Destroy> window_;
    std::unique_ptr<SDL_Renderer, Destroy> renderer_{nullptr, {&sdl_}};
    std::unique_ptr<SDL_Texture, Destroy> texture_{nullptr, {&sdl_}};
    Picture picture_;  // in the texture
    bool exposed_ = true;
    std::optional<WindowPoint> warp_target_;
    int passes_slept_for_ = 0;  // and still to come
    Time::time_point last_event_;
    Time::time_point events_due_;
    Time::time_point frame_due_;
};

}  // namespace moxten
