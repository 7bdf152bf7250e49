#include "shell/macro_player.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/scoped_value.h"
#include "common/text.h"
#include "shell/macro_frame.h"

namespace moxten {
namespace {

constexpr int variable_count = 20;
constexpr std::size_t max_nesting = 32;
constexpr std::size_t keyword_length = 9;
constexpr int shortest_wait = 21;  // milliseconds
constexpr int travel_step = 100;   // milliseconds

constexpr bool is_variable(int number) {
    return number >= 1 && number <= variable_count;
}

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

// The variable or switch that a command names, and the text behind that number and its blanks.
struct Numbered {
    int number = 0;
    std::string rest;
};

std::optional<Numbered> numbered(const std::string& arguments) {
    int number = 0;
    int used = 0;
    if (std::sscanf(arguments.c_str(), "%d %n", &number, &used) != 1 || !is_variable(number)) {
        return std::nullopt;
    }
    return Numbered{number, arguments.substr(used)};
}

std::optional<int> leading_number(const std::string& text) {
    int value = 0;
    if (std::sscanf(text.c_str(), "%d", &value) != 1) return std::nullopt;
    return value;
}

struct Move {
    int x = 0;
    int y = 0;
    int time = 0;
};

std::optional<Move> parse_move(const std::string& arguments) {
    short x = 0;
    short y = 0;
    int time = 0;
    if (std::sscanf(arguments.c_str(), "%hd%hd%d", &x, &y, &time) != 3) return std::nullopt;
    return Move{x, y, time};
}

}  // namespace

std::string macro_file_name(char letter, std::string_view macros_library) {
    return std::string(letter == 'K' ? "" : macros_library) + "ALT-" + letter + ".MAC";
}

// Each command is a method that takes the text behind its keyword and tells whether it could be carried out.
class MacroPlayer::Interpreter {
public:
    Interpreter(MacroConsole& console, const Files& files, std::string library)
        : console_(console), files_(files), library_(std::move(library)) {}

    const std::string& library() const { return library_; }
    bool playing() const { return !frames_.empty() && !paused_; }
    bool running() const { return !frames_.empty() || paused_; }

    bool start(char letter, std::string_view library) {
        if (paused_) return false;
        letter = letter == '\0' ? ' ' : upper_case(letter);
        const std::string name = macro_file_name(letter, library);
        auto text = letter == '/' || letter == '\\' ? std::nullopt : files_.read_text(name);
        if (!text) {
            const auto pause = step_aside();
            console_.acknowledge("Could not find keyboard macro file " + name);
            return false;
        }
        console_.show(2, "Using macro " + name);
        frames_.emplace_back(letter, std::move(*text));
        return true;
    }

    MacroEvent next() {
        if (!playing()) return {};
        if (events_.empty() && !advance()) stop_with_error();
        return events_.empty() ? MacroEvent{} : events_.front();
    }

    void take() {
        if (playing() && !events_.empty()) events_.pop_front();
    }

private:
    struct Command {
        std::string_view keyword;
        bool (Interpreter::*run)(const std::string& arguments);
    };
    static const std::array<Command, 17> commands;

    MacroFrame& frame() { return frames_.back(); }
    std::int16_t& variable(int number) { return variables_[number - 1]; }
    char& switch_letter(int number) { return switches_[number - 1]; }
    ScopedValue<bool> step_aside() { return {paused_, true}; }

    bool advance() {
        if (const Command* command = std::exchange(pending_, nullptr)) {
            return (this->*command->run)(command_text_.substr(command->keyword.size()));
        }
        const std::optional<char> c = frame().next();
        if (!c) return end();
        last_character_ = *c;
        if (*c == '\n') return true;
        if (*c == '[') return read_command();
        frame().end_case_chain();
        events_.emplace_back(MacroKey{static_cast<unsigned char>(*c)});
        return true;
    }

    // Commands that give no event wait for the next call, so that the editor gets a pass between any two.
    bool read_command() {
        const std::string text = frame().read_command();
        last_character_ = ']';
        command_text_ =
            upper_case(text.substr(0, keyword_length)) + text.substr(std::min(keyword_length, text.size()));
        if (text.size() >= macro_text_limit) return false;
        command_text_ = substitute_macro_variables(command_text_);
        if (!command_text_.starts_with("CASE")) frame().end_case_chain();
        if (command_text_ == "END") return end();
        if (command_text_.starts_with("COMMENT")) return true;

        const auto event = std::ranges::find(event_commands, command_text_, &EventCommand::keyword);
        if (event != event_commands.end()) {
            if (event->extended) events_.emplace_back(MacroKey{extended_key});
            events_.push_back(event->event);
            return true;
        }
        for (const Command& command : commands) {
            if (command_text_.starts_with(command.keyword)) pending_ = &command;
        }
        return pending_ != nullptr;
    }

    std::string substitute_macro_variables(const std::string& text) {
        std::string result;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = text[at] == '?'
                                        ? std::min(text.find_first_not_of("0123456789", at + 1), text.size())
                                        : at + 1;
            const std::string piece = text.substr(at, end - at);
            const int number = leading_number(piece.substr(1)).value_or(0);
            result += is_variable(number) ? std::to_string(variable(number)) : piece;
            at = end;
        }
        return copy_bounded(result, macro_text_limit);
    }

    void stop_with_error() {
        std::vector<MacroFrame> stopped = std::exchange(frames_, {});
        events_.clear();
        console_.show(
            2, formatted("Last command: %s Last character: %c", command_text_.c_str(), last_character_));
        console_.acknowledge(formatted("Error in line %d of keyboard macro ALT-%c.MAC", stopped.back().line(),
                                       stopped.back().letter()));
        for (; !stopped.empty(); stopped.pop_back()) {
            const MacroFrame& macro = stopped.back();
            console_.acknowledge(
                formatted("Stopping keyboard macro ALT-%c.MAC at line %d", macro.letter(), macro.line()));
        }
    }

    bool end() {
        frames_.pop_back();
        return true;
    }

    // The user has closed the window instead of answering.
    bool abandon() {
        frames_.clear();
        return true;
    }

    void travel(Pixel target, int time) {
        const Pixel start = console_.pointer();
        for (int step = 1; step <= (std::max(time, 1) - 1) / travel_step; ++step) {
            const auto on_the_way = [&](double from, double to) {
                return truncate_to_int(from + (to - from) * step * travel_step / time);
            };
            console_.wait(travel_step);
            console_.move_pointer({on_the_way(start.x, target.x), on_the_way(start.y, target.y)});
        }
        console_.move_pointer(target);
    }

    bool relative_move(const std::string& arguments) {
        const auto move = parse_move(arguments);
        const Pixel start = console_.pointer();
        if (move) travel({start.x + move->x, start.y + move->y}, move->time);
        return move.has_value();
    }

    bool absolute_move(const std::string& arguments) {
        const auto move = parse_move(arguments);
        const PixelSize size = console_.display_size();
        if (move)
            travel({std::clamp(move->x, 0, size.width), std::clamp(move->y, 0, size.height)}, move->time);
        return move.has_value();
    }

    bool menu_bar(const std::string& arguments) {
        if (arguments.empty()) return false;
        const auto target = command_word_position(console_, arguments[0]);
        if (target) travel(*target, leading_number(arguments.substr(1)).value_or(0));
        return target.has_value();
    }

    bool wait(const std::string& arguments) {
        const auto time = leading_number(arguments);
        if (time && *time >= shortest_wait) console_.wait(*time);
        return time.has_value();
    }

    bool nested_macro(const std::string& arguments) {
        if (arguments.empty() || frames_.size() >= max_nesting) return false;
        start(arguments[0], library_);
        return true;
    }

    bool repeat(const std::string& arguments) {
        const int count = leading_number(arguments).value_or(0);
        return count >= 1 && frame().read_repeat_block(count);
    }

    bool ask_point(const std::string& arguments) {
        const auto x = numbered(arguments);
        const auto y = x ? numbered(x->rest) : std::nullopt;
        if (!y) return false;
        const auto pause = step_aside();
        console_.show(3, formatted("Digitize point <middle mouse> for %s :", y->rest.c_str()));
        const std::optional<Pixel> click = console_.ask_click();
        if (!click) return abandon();
        // The way there is no part of a recording in which this macro runs.
        console_.move_pointer(*click);
        variable(x->number) = static_cast<std::int16_t>(click->x);
        variable(y->number) = static_cast<std::int16_t>(click->y);
        return true;
    }

    bool ask_number(const std::string& arguments) {
        const auto n = numbered(arguments);
        if (!n) return false;
        std::int16_t& value = variable(n->number);
        const auto answer =
            ask(formatted("Enter variable number %d for %s (%d) :", n->number, n->rest.c_str(), value));
        if (!answer) return abandon();
        value = static_cast<std::int16_t>(leading_number(*answer).value_or(value));
        return true;
    }

    bool set_number(const std::string& arguments) {
        const auto n = numbered(arguments);
        const auto value = n ? leading_number(n->rest) : std::nullopt;
        if (value) variable(n->number) = static_cast<std::int16_t>(*value);
        return value.has_value();
    }

    bool add_number(const std::string& arguments) {
        const auto n = numbered(arguments);
        const auto value = n ? leading_number(n->rest) : std::nullopt;
        if (value)
            variable(n->number) = static_cast<std::int16_t>(std::int64_t{*value} + variable(n->number));
        return value.has_value();
    }

    bool multiply_number(const std::string& arguments) {
        const auto n = numbered(arguments);
        double factor = 0.0;
        if (!n || std::sscanf(n->rest.c_str(), "%lf", &factor) != 1) return false;
        variable(n->number) = static_cast<std::int16_t>(truncate_to_int(variable(n->number) * factor));
        return true;
    }

    bool pause(const std::string& arguments) {
        if (!arguments.empty()) return false;
        const Pixel position = console_.pointer();
        const auto pause = step_aside();
        if (!console_.ask_key("Paused:  Hit any key to continue :")) return abandon();
        console_.move_pointer(position);
        return true;
    }

    bool ask_switch(const std::string& arguments) {
        const auto n = numbered(arguments);
        if (!n) return false;
        char& letter = switch_letter(n->number);
        const auto answer = ask(formatted("Enter switch %d case letter for %s (%c) :", n->number,
                                          n->rest.c_str(), letter == '\0' ? ' ' : letter));
        if (!answer) return abandon();
        if (!answer->empty()) letter = upper_case(answer->front());
        return true;
    }

    bool set_switch(const std::string& arguments) {
        const auto n = numbered(arguments);
        if (!n || n->rest.empty()) return false;
        switch_letter(n->number) = n->rest[0];
        return true;
    }

    bool case_block(const std::string& arguments) {
        const auto n = numbered(arguments);
        return n && !n->rest.empty() && frame().read_case_block(n->rest[0], switch_letter(n->number));
    }

    bool if_block(const std::string& arguments) {
        const std::size_t at = arguments.find_first_of("<>=");
        if (at == std::string::npos) return false;
        const auto a = operand(arguments.substr(0, at));
        const auto b = leading_number(arguments.substr(at + 1));
        if (!a || !b) return false;
        const char relation = *a < *b ? '<' : (*a > *b ? '>' : '=');
        return frame().read_repeat_block(relation == arguments[at] ? 1 : 0);
    }

    std::optional<int> operand(std::string text) {
        std::erase(text, ' ');
        if (upper_case(text) == "X") return console_.pointer().x;
        if (upper_case(text) == "Y") return console_.pointer().y;
        return leading_number(text);
    }

    bool display(const std::string& arguments) {
        if (arguments.empty() || arguments[0] < '1' || arguments[0] > '3') return false;
        console_.show(arguments[0] - '0', arguments.substr(1));
        return true;
    }

    // A prompt moves the pointer, and the macro's next move may be a relative one.
    std::optional<std::string> ask(const std::string& prompt) {
        const Pixel position = console_.pointer();
        const auto pause = step_aside();
        auto answer = console_.ask(3, prompt);
        console_.move_pointer(position);
        return answer;
    }

    MacroConsole& console_;
    const Files& files_;
    std::string library_;

    std::vector<MacroFrame> frames_;  // the innermost last
    std::deque<MacroEvent> events_;   // supplied and not yet taken
    const Command* pending_ = nullptr;
    std::string command_text_;
    char last_character_ = ' ';
    bool paused_ = false;

    std::array<std::int16_t, variable_count> variables_{};
    std::array<char, variable_count> switches_{};
};

const std::array<MacroPlayer::Interpreter::Command, 17> MacroPlayer::Interpreter::commands = {{
    {"RELMOVE", &Interpreter::relative_move},
    {"ABSMOVE", &Interpreter::absolute_move},
    {"MENUBAR", &Interpreter::menu_bar},
    {"WAIT", &Interpreter::wait},
    {"ALT", &Interpreter::nested_macro},
    {"REPEAT", &Interpreter::repeat},
    {"ASKPOINT", &Interpreter::ask_point},
    {"ASKNUMBER", &Interpreter::ask_number},
    {"SETNUMBER", &Interpreter::set_number},
    {"ADDNUMBER", &Interpreter::add_number},
    {"MULNUMBER", &Interpreter::multiply_number},
    {"PAUSE", &Interpreter::pause},
    {"ASKSWITCH", &Interpreter::ask_switch},
    {"SETSWITCH", &Interpreter::set_switch},
    {"CASE", &Interpreter::case_block},
    {"IF", &Interpreter::if_block},
    {"DISPLAY", &Interpreter::display},
}};

MacroPlayer::MacroPlayer(MacroConsole& console, const Files& files, std::string macros_library)
    : interpreter_(std::make_unique<Interpreter>(console, files, std::move(macros_library))) {}

MacroPlayer::~MacroPlayer() = default;

bool MacroPlayer::start_macro(char letter) {
    return interpreter_->start(letter, interpreter_->library());
}

bool MacroPlayer::start_command_line_macro(char letter) {
    return interpreter_->start(letter, "");
}

bool MacroPlayer::playing() const {
    return interpreter_->playing();
}

bool MacroPlayer::running() const {
    return interpreter_->running();
}

MacroEvent MacroPlayer::next_macro_event() {
    return interpreter_->next();
}

void MacroPlayer::take_event() {
    interpreter_->take();
}

std::optional<Pixel> command_word_position(MacroConsole& console, char initial) {
    constexpr int rows_from_top = 27;
    const CommandBarLayout bar = console.command_bar();
    std::size_t column = 1;
    if (!bar.text.starts_with(initial)) {
        const std::size_t separator = bar.text.find(std::string("  ") + initial);
        if (separator == std::string::npos) return std::nullopt;
        column = separator + 4;
    }
    return Pixel{CommandBarLayout::text_x + static_cast<int>(column) * bar.pitch,
                 console.display_size().height - rows_from_top};
}

}  // namespace moxten
