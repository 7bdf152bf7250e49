// Everything that the editor needs of the machine. SystemHost is the real one; a test runs a whole editor
// on one of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/expanded_memory.h"
#include "platform/files.h"
#include "platform/graphics_modes.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "platform/screen.h"

namespace moxten {

// The editor waits for input and nobody is there to give any. Only the program's entry point catches this.
class InputExhausted : public std::runtime_error {
public:
    InputExhausted() : std::runtime_error("waiting for input that cannot come") {}
};

// What one call of Host::idle takes on average, for the loops that count their passes.
inline constexpr std::chrono::microseconds idle_pass{500};

class Host {
public:
    virtual ~Host() = default;

    // Relative names are those of the folder the editor works in.
    virtual Files& files() = 0;

    // Sleeping on this clock brings the window up to date first, so flashing is visible.
    virtual Clock& clock() = 0;

    virtual std::optional<std::string> environment(std::string_view name) = 0;

    // Nothing when there is no display.
    virtual std::optional<PixelSize> desktop_size() = 0;

    // The blank screen of the mode, or null when it cannot be set. It lives until the next set_mode.
    virtual Screen* set_mode(const GraphicsMode& mode) = 0;

    // Closes the window.
    virtual void restore_text_mode() = 0;

    // Lets long work show its progress. It is cheap: the window follows at most 60 times a second.
    virtual void present() = 0;

    // Takes in what the user has done, and presents. It is cheap and never sleeps.
    virtual Input& poll_input() = 0;

    // Every loop that waits for the user calls this when a poll found nothing; a repaint and a playing macro
    // never do. It shows the screen and sleeps briefly, or throws InputExhausted.
    virtual void idle() = 0;

    virtual bool has_mouse() = 0;

    // Input::pointer is there at once, whether or not the system's own pointer can be moved.
    virtual void move_pointer(Pixel position) = 0;

    virtual void bell() = 0;
    virtual void write_output(std::string_view text) = 0;
    virtual void write_error(std::string_view text) = 0;

    // In bytes.
    virtual std::int64_t free_memory() = 0;
    virtual ExpandedMemory& expanded_memory() = 0;

    // One whole job for the device PRN.
    [[nodiscard]] virtual PrintResult print(std::string_view bytes) = 0;

    // Hands a file, named as for `files`, to the PRINT spooler.
    [[nodiscard]] virtual PrintResult spool(std::string_view name) = 0;
};

}  // namespace moxten
