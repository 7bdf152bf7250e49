// What the player and the recorder of keyboard macros need of the editor around them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/input.h"
#include "platform/pixel.h"
#include "shell/input/click_kind.h"

namespace moxten {

// Where the words of the command bar are.
struct CommandBarLayout {
    static constexpr int text_x = 7;

    std::string text;  // two blanks between words
    int pitch = 0;     // pixels for each character
};

class MacroConsole {
public:
    virtual ~MacroConsole() = default;

    // Left-aligned on message line 1, 2 or 3.
    virtual void show(int line, std::string_view text) = 0;
    virtual void acknowledge(std::string_view text) = 0;

    // These wait for the user, and give nothing when the window is closed instead. The player has stepped
    // aside before it calls them.
    virtual std::optional<std::string> ask(int line, std::string_view prompt) = 0;
    virtual std::optional<std::string> ask_key(std::string_view prompt) = 0;
    virtual std::optional<Pixel> ask_click() = 0;

    virtual Pixel pointer() = 0;
    virtual void move_pointer(Pixel position) = 0;
    virtual void move_pointer_to_first_point() = 0;

    // Lets the time pass with the screen up to date.
    virtual void wait(int milliseconds) = 0;

    virtual PixelSize display_size() = 0;
    virtual CommandBarLayout command_bar() = 0;
};

}  // namespace moxten
