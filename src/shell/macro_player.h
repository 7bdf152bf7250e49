// Plays keyboard macros: text files of keys and bracketed commands that stand in for the user.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/files.h"
#include "shell/macro_console.h"

namespace moxten {

// An arrow arrives as two of these: 0, then its scan code.
struct MacroKey {
    int code = 0;
};

// At the pointer.
struct MacroClick {
    MouseButton button = MouseButton::LEFT;
    ClickKind kind = ClickKind::CLICK;
};

// std::monostate is a pass in which nothing happened, as after a move of the pointer.
using MacroEvent = std::variant<std::monostate, MacroKey, MacroClick>;

// "ALT-K.MAC" lies in the current directory, every other macro in the library.
std::string macro_file_name(char letter, std::string_view macros_library);

// Where "[MENUBAR]" puts the pointer: on the first command word that begins with `initial`.
std::optional<Pixel> command_word_position(MacroConsole& console, char initial);

class MacroPlayer {
public:
    MacroPlayer(MacroConsole& console, const Files& files, std::string macros_library);
    ~MacroPlayer();

    // Starts a macro, inside the running one if there is one. A missing file is reported.
    bool start_macro(char letter);

    // The macro named on the command line lies in the current directory, whatever its letter.
    bool start_command_line_macro(char letter);

    // Also false while a macro waits for the user's answer, so that real input gets through.
    bool playing() const;

    // Playing, or waiting for such an answer.
    bool running() const;

    // The same key or click is the answer of every call until take_event; only then is the macro read on.
    MacroEvent next_macro_event();
    void take_event();

private:
    class Interpreter;
    std::unique_ptr<Interpreter> interpreter_;
};

}  // namespace moxten
