/*
 * Plays a scripted user against the editor on virtual time. The script calls queue steps, and
 * idle() carries out at most one of them per pass, once its time has come and the earlier keys are
 * taken. Polling and idling both count how long nothing happens, and past their limits
 * InputExhausted ends a wait that would never finish.
 */
#include "support/test_host.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;

// A few passes, in which the editor follows the pointer.
constexpr Milliseconds moment = 2ms;

// Longer than the window in which a second press would make a double click.
constexpr Milliseconds after_click = 600ms;

// Enough for the status line to appear and the cursor to blink once.
constexpr int most_passes_in_vain = 2500;

}  // namespace

void VirtualClock::sleep(Milliseconds duration) {
    // The callback runs before the time moves on, so it sees the clock as it was when the sleep
    // began. A negative duration leaves the clock alone.
    if (on_sleep) on_sleep(duration);
    now += std::max(duration, 0ms);
}

TestHost::TestHost() : files_(folder.files()) {}

TestHost& TestHost::type(std::string_view keys) {
    // A step for each key makes idle() wait until the editor has read one before it gives the
    // next.
    for (const char key : keys) add_step(0ms, [this, key] { type_ahead({&key, 1}); });
    return *this;
}

TestHost& TestHost::press_extended(int code) {
    return add_step(moment, [this, code] { input_.add_extended_key(code); });
}

TestHost& TestHost::press_alt(char character) {
    return press_extended(alt_scan_code(character).value());
}

TestHost& TestHost::move_mouse(Pixel to) {
    return add_step(moment, [this, to] { move_pointer(to); });
}

TestHost& TestHost::press(MouseButton button) {
    return add_step(moment, [this, button] { input_.press(button); });
}

TestHost& TestHost::release(MouseButton button) {
    return add_step(moment, [this, button] { input_.release(button); });
}

TestHost& TestHost::click(Pixel at, MouseButton button) {
    return move_mouse(at).press(button).release(button).wait(after_click);
}

TestHost& TestHost::double_click(Pixel at, MouseButton button) {
    // The first click has no long wait behind it, so the second press follows within a few
    // milliseconds. The pause comes after the second click, inside click().
    return move_mouse(at).press(button).release(button).click(at, button);
}

TestHost& TestHost::close_window() {
    return add_step(moment, [this] { input_.request_close(); });
}

TestHost& TestHost::wait(Milliseconds duration) {
    return add_step(duration, [] {});
}

TestHost& TestHost::then(std::function<void()> action) {
    return add_step(0ms, std::move(action));
}

void TestHost::type_ahead(std::string_view keys) {
    for (const char key : keys) input_.add_key(static_cast<unsigned char>(key));
}

std::optional<std::string> TestHost::environment(std::string_view name) {
    const auto found = variables.find(name);
    if (found == variables.end()) return std::nullopt;
    return found->second;
}

Screen* TestHost::set_mode(const GraphicsMode& mode) {
    if (!desktop) return nullptr;
    in_graphics_mode_ = true;
    return &screen_.emplace(mode.size, mode.colours);
}

Input& TestHost::poll_input() {
    if (++polls_without_idling_ > most_polls_without_idling) give_up();
    return input_;
}

void TestHost::idle() {
    ++idle_passes;
    polls_without_idling_ = 0;
    time.now += idle_pass;
    // Passes spent waiting for a step's pause are not counted as vain, so a long wait() cannot
    // exhaust the input.
    if (time.now < next_step_due_) return;
    if (script_.empty() || input_.key_ready()) {
        if (++passes_in_vain_ > most_passes_in_vain) give_up();
        return;
    }
    // The step leaves the queue and the next due time is set before the action runs, because the
    // action may add steps or throw.
    const Step step = std::move(script_.front());
    script_.pop_front();
    passes_in_vain_ = 0;
    next_step_due_ = time.now + step.pause;
    step.action();
}

void TestHost::move_pointer(Pixel position) {
    input_.set_pointer(screen_ ? screen_->bounds().clamp(position) : position);
}

PrintResult TestHost::print(std::string_view bytes) {
    if (print_result == PrintResult::PRINTED) printed.emplace_back(bytes);
    return print_result;
}

PrintResult TestHost::spool(std::string_view name) {
    if (print_result == PrintResult::PRINTED) spooled.emplace_back(name);
    return print_result;
}

TestHost& TestHost::add_step(Milliseconds pause, std::function<void()> action) {
    script_.push_back({std::move(action), pause});
    return *this;
}

void TestHost::give_up() {
    // The counts start afresh so that the host can be used again after the exception is caught.
    passes_in_vain_ = 0;
    polls_without_idling_ = 0;
    throw InputExhausted();
}

}  // namespace moxten
