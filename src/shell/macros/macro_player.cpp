/*
 * Turns macro text into key and click events, one small step for each call. next_macro_event shows
 * the front of the event queue and reads on only when that is empty; take_event removes the front.
 * A step queues events, passes with none, or leaves a command pending for the next call to run. A
 * step that returns false stops all running macros with an error. Macros started inside others are
 * stacked in frames_ and share the variables, the switches and the case chain.
 */
#include "shell/macros/macro_player.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/text.h"

namespace moxten {
namespace {

// Enough for DOUBLELMB, the longest keyword in the table below. Just this much of a command is put
// in upper case, so text further on keeps the case it was written in.
constexpr std::size_t keyword_length = 9;

struct EventCommand {
    std::string_view keyword;
    MacroEvent event;
    bool extended = false;
};

constexpr std::array<EventCommand, 15> event_commands = {{
    {"LEFT", MacroKey{scan_code::left}, true},
    {"RIGHT", MacroKey{scan_code::right}, true},
    {"UP", MacroKey{scan_code::up}, true},
    {"DOWN", MacroKey{scan_code::down}, true},
    {"LMB", MacroClick{MouseButton::LEFT, ClickKind::CLICK}},
    {"MMB", MacroClick{MouseButton::MIDDLE, ClickKind::CLICK}},
    {"RMB", MacroClick{MouseButton::RIGHT, ClickKind::CLICK}},
    {"DOUBLELMB", MacroClick{MouseButton::LEFT, ClickKind::DOUBLE_CLICK}},
    {"DOUBLEMMB", MacroClick{MouseButton::MIDDLE, ClickKind::DOUBLE_CLICK}},
    {"DOUBLERMB", MacroClick{MouseButton::RIGHT, ClickKind::DOUBLE_CLICK}},
    {"PUSHLMB", MacroClick{MouseButton::LEFT, ClickKind::HELD}},
    {"PUSHMMB", MacroClick{MouseButton::MIDDLE, ClickKind::HELD}},
    {"PUSHRMB", MacroClick{MouseButton::RIGHT, ClickKind::HELD}},
    {"ENTER", MacroKey{enter_key}},
    {"[", MacroKey{'['}},
}};

}  // namespace

// The library goes in front as it stands, so it must end with its separator: 'B' and "lib/" give
// "lib/ALT-B.MAC".
std::string macro_file_name(char letter, std::string_view macros_library) {
    return std::string(letter == 'K' ? "" : macros_library) + "ALT-" + letter + ".MAC";
}

bool MacroPlayer::start(char letter, std::string_view library) {
    if (paused_) return false;
    letter = letter == '\0' ? ' ' : upper_case(letter);
    const std::string name = macro_file_name(letter, library);
    // A slash in the name would point into another directory, so these two letters count as a
    // missing file.
    auto text = letter == '/' || letter == '\\' ? std::nullopt : files_.read_text(name);
    if (!text) {
        const auto pause = step_aside();
        console_.acknowledge("Could not find keyboard macro file " + name);
        return false;
    }
    console_.show(2, "Using macro " + name);
    // A nested macro goes on with the chain of the macro around it, so the chain is reset for the
    // outermost alone.
    if (frames_.empty()) case_chain_ = {};
    frames_.emplace_back(letter, std::move(*text));
    return true;
}

MacroEvent MacroPlayer::next_macro_event() {
    if (!playing()) return {};
    if (events_.empty() && !advance()) stop_with_error();
    return events_.empty() ? MacroEvent{} : events_.front();
}

void MacroPlayer::take_event() {
    if (playing() && !events_.empty()) events_.pop_front();
}

bool MacroPlayer::advance() {
    // Cleared before the command runs, so that it runs once and the next call reads on in the
    // text.
    if (const Command* command = std::exchange(pending_, nullptr)) {
        return (this->*command->run)(command_text_.substr(command->keyword.size()));
    }
    const std::optional<char> c = frame().next(case_chain_);
    if (!c) return end();
    last_character_ = *c;
    if (*c == '\n') return true;
    if (*c == '[') return read_command();
    case_chain_.item(false);
    // The cast keeps characters above 127 from becoming negative codes where char is signed.
    events_.emplace_back(MacroKey{static_cast<unsigned char>(*c)});
    return true;
}

// Commands that give no event wait for the next call, so that the editor gets a pass between any two.
bool MacroPlayer::read_command() {
    const std::string text = frame().read_command();
    last_character_ = ']';
    command_text_ =
        upper_case(text.substr(0, keyword_length)) + text.substr(std::min(keyword_length, text.size()));
    // The frame cuts a command off at 255 characters, so that size means too long, while 254 still
    // passes. command_text_ is set by now because the error message quotes it.
    if (text.size() >= macro_text_limit) return false;
    command_text_ = substitute_macro_variables(command_text_);
    case_chain_.item(command_text_.starts_with("CASE"));
    if (command_text_ == "END") return end();
    if (command_text_.starts_with("COMMENT")) return true;

    // The whole text must match here. The macro text "[[]" arrives as "[" and so gives a bare
    // bracket key.
    const auto event = std::ranges::find(event_commands, command_text_, &EventCommand::keyword);
    if (event != event_commands.end()) {
        if (event->extended) events_.emplace_back(MacroKey{extended_key});
        events_.push_back(event->event);
        return true;
    }
    for (const Command& command : commands) {
        // The loop runs on after a match, so where one keyword begins another, the later entry
        // wins and the order of the table matters.
        if (command_text_.starts_with(command.keyword)) pending_ = &command;
    }
    return pending_ != nullptr;
}

void MacroPlayer::stop_with_error() {
    // Emptying frames_ first makes playing() false, so real input can answer the messages below,
    // which still need the letters and lines.
    std::vector<MacroFrame> stopped = std::exchange(frames_, {});
    events_.clear();
    console_.show(2,
                  formatted("Last command: %s Last character: %c", command_text_.c_str(), last_character_));
    console_.acknowledge(formatted("Error in line %d of keyboard macro ALT-%c.MAC", stopped.back().line(),
                                   stopped.back().letter()));
    for (; !stopped.empty(); stopped.pop_back()) {
        const MacroFrame& macro = stopped.back();
        console_.acknowledge(
            formatted("Stopping keyboard macro ALT-%c.MAC at line %d", macro.letter(), macro.line()));
    }
}

bool MacroPlayer::end() {
    // Blocks still open go with the frame, and the macro around it resumes where it had stopped.
    frames_.pop_back();
    return true;
}

}  // namespace moxten
