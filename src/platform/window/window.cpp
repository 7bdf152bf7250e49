#include "platform/window/window.h"

#include <thread>

#include "platform/host.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds frame_time = 16'667us;
constexpr std::chrono::microseconds event_interval = 2ms;

// Waking up is what an idle editor pays for, so many passes share one sleep: a short one while the user is
// at work, and after that a long one, which the next event ends at once.
constexpr std::chrono::milliseconds short_sleep = 8ms;
constexpr std::chrono::milliseconds long_sleep = 100ms;
constexpr std::chrono::milliseconds quiet_before_long_sleep = 1s;

SDL_Window* create_window(const SdlLibrary& sdl, PixelSize screen, PixelSize room) {
    const int multiple = std::max(whole_multiple(screen, room), 1);
    return sdl.CreateWindow("MOXTEN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.width * multiple,
                            screen.height * multiple, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

std::optional<MouseButton> mouse_button(const SDL_MouseButtonEvent& event) {
    switch (event.button) {
        case SDL_BUTTON_LEFT: return MouseButton::LEFT;
        case SDL_BUTTON_MIDDLE: return MouseButton::MIDDLE;
        case SDL_BUTTON_RIGHT: return MouseButton::RIGHT;
        default: return std::nullopt;
    }
}

}  // namespace

Window::Window(const Desktop& desktop, Screen& screen, Input& input)
    : sdl_(desktop.sdl()),
      screen_(screen),
      input_(input),
      keyboard_(input),
      window_(create_window(sdl_, screen.size(), desktop.usable_size()), {&sdl_}) {
    if (!window_) return;
    renderer_.reset(sdl_.CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) return;
    texture_.reset(sdl_.CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                      screen.width(), screen.height()));
    sdl_.ShowCursor(SDL_DISABLE);
    sdl_.StartTextInput();
    frame_due_ = Time::now() + frame_time;
}

void Window::keep_up() {
    const Time::time_point now = Time::now();
    if (now >= events_due_) take_events();
    if (now >= frame_due_) show();
}

void Window::wait(std::chrono::microseconds duration) {
    show();
    const Time::time_point end = Time::now() + duration;
    for (Time::time_point now = Time::now(); now < end; now = Time::now()) {
        std::this_thread::sleep_until(std::min(end, now + frame_time));
        take_events();
        // This also starts a new frame, so a repaint that takes less than one is never seen half done.
        show();
    }
}

void Window::idle() {
    if (--passes_slept_for_ > 0) return;
    if (Time::now() - last_event_ < quiet_before_long_sleep) {
        wait(short_sleep);
        passes_slept_for_ = short_sleep / idle_pass;
    } else {
        show();
        const bool woken = sdl_.WaitEventTimeout(nullptr, long_sleep.count()) != 0;
        take_events();
        frame_due_ = Time::now() + frame_time;
        passes_slept_for_ = woken ? 0 : long_sleep / idle_pass;
    }
}

void Window::move_pointer(Pixel position) {
    if (position == input_.pointer()) return;
    // Movements that happened before must not undo this one.
    take_events();
    input_.set_pointer(position);
    constexpr Uint32 focus = SDL_WINDOW_INPUT_FOCUS | SDL_WINDOW_MOUSE_FOCUS;
    if ((sdl_.GetWindowFlags(window_.get()) & focus) != focus) return;
    warp_target_ = viewport().to_window(position);
    sdl_.WarpMouseInWindow(window_.get(), warp_target_->x, warp_target_->y);
}

Viewport Window::viewport() const {
    PixelSize pixels;
    PixelSize points;
    sdl_.GetRendererOutputSize(renderer_.get(), &pixels.width, &pixels.height);
    sdl_.GetWindowSize(window_.get(), &points.width, &points.height);
    return {screen_.size(), pixels, points};
}

void Window::show() {
    const bool renewed = screen_.changed() && renew_picture();
    if (renewed || exposed_) show_texture();
    exposed_ = false;
    frame_due_ = Time::now() + frame_time;
}

// A dialogue that waits often draws again what is there already, and that is not worth a frame.
bool Window::renew_picture() {
    Picture picture = {screen_.shown(), screen_.palette()};
    screen_.mark_shown();
    if (picture == picture_) return false;
    picture_ = std::move(picture);
    copy_picture_to_texture();
    return true;
}

void Window::show_texture() {
    sdl_.RenderClear(renderer_.get());
    const Viewport place = viewport();
    // Sharp pixels would drop whole lines from a picture that is shrunk.
    const bool shrunk = place.size().width < screen_.width();
    sdl_.SetTextureScaleMode(texture_.get(), shrunk ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const SDL_Rect target = {place.corner().x, place.corner().y, place.size().width, place.size().height};
    sdl_.RenderCopy(renderer_.get(), texture_.get(), nullptr, &target);
    sdl_.RenderPresent(renderer_.get());
}

void Window::copy_picture_to_texture() {
    void* memory = nullptr;
    int pitch = 0;
    if (sdl_.LockTexture(texture_.get(), nullptr, &memory, &pitch) != 0) return;
    const Palette palette = picture_.palette;
    for (int row = 0; row < screen_.height(); ++row) {
        const std::span source = std::span(picture_.indexes).subspan(row * screen_.width(), screen_.width());
        Rgb* target = static_cast<Rgb*>(memory) + row * (pitch / sizeof(Rgb));
        std::ranges::transform(source, target, [&](std::uint8_t index) { return palette[index]; });
    }
    sdl_.UnlockTexture(texture_.get());
}

void Window::take_events() {
    SDL_Event event;
    while (sdl_.PollEvent(&event) != 0) {
        take(event);
        last_event_ = Time::now();
    }
    events_due_ = Time::now() + event_interval;
}

void Window::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: keyboard_.key_pressed(event.key.keysym); break;
        case SDL_TEXTINPUT: keyboard_.text_entered(event.text.text); break;
        case SDL_MOUSEMOTION: take_motion({event.motion.x, event.motion.y}); break;
        // A button acts where the editor shows its pointer, which the real one may have failed to follow.
        case SDL_MOUSEBUTTONDOWN:
            if (const auto button = mouse_button(event.button)) input_.press(*button);
            break;
        case SDL_MOUSEBUTTONUP:
            if (const auto button = mouse_button(event.button)) input_.release(*button);
            break;
        case SDL_WINDOWEVENT: exposed_ = true; break;
        case SDL_QUIT: input_.request_close(); break;
        default: break;
    }
}

void Window::take_motion(WindowPoint point) {
    // In a shrunk window the echo of a warp would come back as a neighbouring pixel.
    if (point == warp_target_) return;
    warp_target_.reset();
    input_.set_pointer(viewport().to_screen(point));
}

}  // namespace moxten
