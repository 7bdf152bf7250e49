// Plays keyboard macros: text files of keys and bracketed commands that stand in for the user.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "common/scoped_value.h"
#include "platform/files.h"
#include "shell/macros/macro_console.h"
#include "shell/macros/macro_frame.h"

namespace moxten {

inline constexpr int macro_variable_count = 20;  // and as many switches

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
    MacroPlayer(MacroConsole& console, const Files& files, std::string macros_library)
        : console_(console), files_(files), library_(std::move(macros_library)) {}

    // Starts a macro, inside the running one if there is one. A missing file is reported.
    bool start_macro(char letter) { return start(letter, library_); }

    // The macro named on the command line lies in the current directory, whatever its letter.
    bool start_command_line_macro(char letter) { return start(letter, ""); }

    // Also false while a macro waits for the user's answer, so that real input gets through.
    bool playing() const { return !frames_.empty() && !paused_; }

    // Playing, or waiting for such an answer.
    bool running() const { return !frames_.empty() || paused_; }

    // The same key or click is the answer of every call until take_event; only then is the macro read on.
    MacroEvent next_macro_event();
    void take_event();

private:
    struct Command {
        std::string_view keyword;
        bool (MacroPlayer::*run)(const std::string& arguments);
    };
    static const std::array<Command, 17> commands;

    MacroFrame& frame() { return frames_.back(); }
    std::int16_t& variable(int number) { return variables_[number - 1]; }
    char& switch_letter(int number) { return switches_[number - 1]; }
    ScopedValue<bool> step_aside() { return {paused_, true}; }

    bool start(char letter, std::string_view library);
    bool advance();
    bool read_command();
    void stop_with_error();
    bool end();

    // Each command takes the text behind its keyword, and tells whether it could be carried out.
    bool relative_move(const std::string& arguments);
    bool absolute_move(const std::string& arguments);
    bool menu_bar(const std::string& arguments);
    bool wait(const std::string& arguments);
    bool nested_macro(const std::string& arguments);
    bool repeat(const std::string& arguments);
    bool ask_point(const std::string& arguments);
    bool ask_number(const std::string& arguments);
    bool set_number(const std::string& arguments);
    bool add_number(const std::string& arguments);
    bool multiply_number(const std::string& arguments);
    bool pause(const std::string& arguments);
    bool ask_switch(const std::string& arguments);
    bool set_switch(const std::string& arguments);
    bool case_block(const std::string& arguments);
    bool if_block(const std::string& arguments);
    bool display(const std::string& arguments);

    std::string substitute_macro_variables(const std::string& text);
    bool abandon();
    void travel(Pixel target, int time);
    std::optional<int> operand(std::string text);
    std::optional<std::string> ask(const std::string& prompt);

    MacroConsole& console_;
    const Files& files_;
    std::string library_;

    std::vector<MacroFrame> frames_;  // the innermost last
    std::deque<MacroEvent> events_;   // supplied and not yet taken
    const Command* pending_ = nullptr;
    std::string command_text_;
    char last_character_ = ' ';
    bool paused_ = false;
    CaseChain case_chain_;

    std::array<std::int16_t, macro_variable_count> variables_{};
    std::array<char, macro_variable_count> switches_{};
};

}  // namespace moxten
