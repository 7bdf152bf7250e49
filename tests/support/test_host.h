// A host for tests: a screen in memory, a virtual clock, a folder of its own and a scripted user.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/host.h"
#include "support/temp_folder.h"

namespace moxten {

// Sleeping only moves the time on.
class VirtualClock final : public Clock {
public:
    Milliseconds elapsed() override { return std::chrono::duration_cast<Milliseconds>(now); }
    void sleep(Milliseconds duration) override;
    Date today() override { return date; }

    std::chrono::microseconds now{0};
    Date date = {2001, 2, 3};
    std::function<void(Milliseconds)> on_sleep;  // to see what a flash shows
};

// The user is patient: each step of the script happens only once the editor is idle and has taken the keys
// before it. When the script has run out and the editor waits on, InputExhausted is thrown.
class TestHost final : public Host {
public:
    TestHost();

    // The script. Each call adds to its end.
    TestHost& type(std::string_view keys);  // one at a time; '\r' is Enter
    TestHost& press_extended(int code);
    TestHost& press_alt(char character);
    TestHost& move_mouse(Pixel to);
    TestHost& press(MouseButton button);
    TestHost& release(MouseButton button);
    TestHost& click(Pixel at, MouseButton button = MouseButton::LEFT);
    TestHost& double_click(Pixel at, MouseButton button = MouseButton::LEFT);
    TestHost& close_window();
    TestHost& wait(Milliseconds duration);
    TestHost& then(std::function<void()> action);  // to look at the editor in the middle of a dialogue
    bool script_finished() const { return script_.empty() && !input_.key_ready(); }

    // Keys that wait from now on, whether or not the editor is idle.
    void type_ahead(std::string_view keys);

    // Of the last mode that was set. It can still be looked at in text mode.
    Screen& screen() { return screen_.value(); }
    bool in_graphics_mode() const { return in_graphics_mode_; }

    // The machine.
    TempFolder folder;
    VirtualClock time;
    std::map<std::string, std::string, std::less<>> variables;
    std::optional<PixelSize> desktop = PixelSize{1920, 1080};
    bool mouse = true;
    std::int64_t memory = std::int64_t{64} << 20;
    PrintResult print_result = PrintResult::PRINTED;

    // Far more than the longest macro takes; a loop that polls this often without idling is stuck.
    int most_polls_without_idling = 2'000'000;

    // What the editor did.
    int bells = 0;
    int idle_passes = 0;
    std::string output;
    std::string errors;
    std::vector<std::string> printed;  // the bytes of each job
    std::vector<std::string> spooled;  // the name of each file

    Files& files() override { return files_; }
    Clock& clock() override { return time; }
    std::optional<std::string> environment(std::string_view name) override;
    std::optional<PixelSize> desktop_size() override { return desktop; }
    Screen* set_mode(const GraphicsMode& mode) override;
    void restore_text_mode() override { in_graphics_mode_ = false; }
    void present() override {}
    Input& poll_input() override;
    void idle() override;
    bool has_mouse() override { return mouse; }
    void move_pointer(Pixel position) override;
    void bell() override { ++bells; }
    void write_output(std::string_view text) override { output += text; }
    void write_error(std::string_view text) override { errors += text; }
    std::int64_t free_memory() override { return memory; }
    ExpandedMemory& expanded_memory() override { return expanded_memory_; }
    PrintResult print(std::string_view bytes) override;
    PrintResult spool(std::string_view name) override;

private:
    struct Step {
        std::function<void()> action;
        Milliseconds pause;  // before the next step
    };

    TestHost& add_step(Milliseconds pause, std::function<void()> action);
    [[noreturn]] void give_up();

    Files files_;
    Input input_;
    ExpandedMemory expanded_memory_;
    std::optional<Screen> screen_;
    bool in_graphics_mode_ = false;
    std::deque<Step> script_;
    std::chrono::microseconds next_step_due_{0};
    int passes_in_vain_ = 0;
    int polls_without_idling_ = 0;
};

}  // namespace moxten
