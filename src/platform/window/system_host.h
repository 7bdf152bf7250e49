// The real host: a window, the system's clock and files, the console and `lp`. It is the library
// moxten_window, which only the editor's program links.
#pragma once

#include <memory>

#include "platform/host.h"

namespace moxten {

class Desktop;
class Window;

// With SDL_VIDEODRIVER=dummy or offscreen it runs unattended: there is a screen but no window, and `idle`
// throws InputExhausted.
class SystemHost final : public Host, private Clock {
public:
    SystemHost();
    ~SystemHost() override;

    Files& files() override { return files_; }
    Clock& clock() override { return *this; }
    std::optional<std::string> environment(std::string_view name) override;

    std::optional<PixelSize> desktop_size() override;
    Screen* set_mode(const GraphicsMode& mode) override;
    void restore_text_mode() override;
    void present() override;

    Input& poll_input() override;
    void idle() override;
    bool has_mouse() override { return true; }
    void move_pointer(Pixel position) override;

    void bell() override;
    void write_output(std::string_view text) override;
    void write_error(std::string_view text) override;

    std::int64_t free_memory() override;
    ExpandedMemory& expanded_memory() override { return expanded_memory_; }

    PrintResult print(std::string_view bytes) override;
    PrintResult spool(std::string_view name) override;

private:
    Milliseconds elapsed() override { return clock_.elapsed(); }
    void sleep(Milliseconds duration) override;
    Date today() override { return clock_.today(); }

    bool unattended_;
    Files files_;
    SystemClock clock_;
    Input input_;
    ExpandedMemory expanded_memory_;
    std::optional<Screen> screen_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<Window> window_;
};

}  // namespace moxten
