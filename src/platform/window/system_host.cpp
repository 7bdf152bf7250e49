/*
 * Joins one screen and one input to a window, and passes printing, memory and console output on to
 * their own functions. The desktop opens at the first need and lasts until restore_text_mode.
 * While there is a window, present, poll_input, idle and sleep let it show the screen and take
 * events; without one, window_ is null and each method has its own answer to that.
 */
#include "platform/window/system_host.h"

#include <cstdio>
#include <cstdlib>

#include "platform/memory.h"
#include "platform/window/window.h"

namespace moxten {
namespace {

constexpr PixelSize unattended_desktop = {1024, 768};

void write_to(std::FILE* stream, std::string_view text) {
    if (text.empty()) return;
    std::fwrite(text.data(), 1, text.size(), stream);
    // Text without a line end, such as the bell, would otherwise wait in the buffer.
    std::fflush(stream);
}

}  // namespace

// An unset variable gives null, which counts as a driver that does show something.
SystemHost::SystemHost() : unattended_(is_off_screen_driver(std::getenv("SDL_VIDEODRIVER"))) {}

// Defined here because the header only declares Desktop and Window, and unique_ptr needs the full
// types to delete them.
SystemHost::~SystemHost() = default;

std::optional<std::string> SystemHost::environment(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return value;
}

std::optional<PixelSize> SystemHost::desktop_size() {
    if (unattended_) return unattended_desktop;
    // Kept even if it found no display, so later calls do not start SDL again.
    if (!desktop_) desktop_ = std::make_unique<Desktop>();
    return desktop_->size();
}

Screen* SystemHost::set_mode(const GraphicsMode& mode) {
    if (!desktop_size()) return nullptr;
    // The old window refers to the screen that emplace destroys, so it has to go first.
    window_.reset();
    Screen& screen = screen_.emplace(mode.size, mode.colours);
    // The pointer may lie outside a mode that is smaller than the last.
    input_.set_pointer(screen.bounds().clamp(input_.pointer()));
    if (unattended_) return &screen;
    auto window = std::make_unique<Window>(*desktop_, screen, input_);
    if (!window->is_open()) return nullptr;
    window_ = std::move(window);
    return &screen;
}

void SystemHost::restore_text_mode() {
    // The window calls SDL through the desktop, whose destructor quits SDL, so this order matters.
    window_.reset();
    desktop_.reset();
}

void SystemHost::present() {
    if (window_) window_->keep_up();
}

Input& SystemHost::poll_input() {
    present();
    return input_;
}

void SystemHost::idle() {
    if (!window_) throw InputExhausted();
    window_->idle();
}

void SystemHost::move_pointer(Pixel position) {
    if (screen_) position = screen_->bounds().clamp(position);
    if (window_) {
        window_->move_pointer(position);
    } else {
        input_.set_pointer(position);
    }
}

void SystemHost::bell() {
    write_output("\a");
}

void SystemHost::write_output(std::string_view text) {
    write_to(stdout, text);
}

void SystemHost::write_error(std::string_view text) {
    write_to(stderr, text);
}

std::int64_t SystemHost::free_memory() {
    return available_memory();
}

PrintResult SystemHost::print(std::string_view bytes) {
    return send_to_printer(bytes);
}

PrintResult SystemHost::spool(std::string_view name) {
    return send_to_spooler(files_.host_path(name));
}

void SystemHost::sleep(Milliseconds duration) {
    if (window_) {
        window_->wait(duration);
    } else {
        clock_.sleep(duration);
    }
}

}  // namespace moxten
