// The bracketed commands of a macro that give no key or click, with its variables and switches.
#include <algorithm>
#include <cstdio>

#include "common/numbers.h"
#include "common/text.h"
#include "shell/macros/macro_player.h"

namespace moxten {
namespace {

constexpr std::size_t max_nesting = 32;
constexpr int shortest_wait = 21;  // milliseconds
constexpr int travel_step = 100;   // milliseconds

constexpr bool is_variable(int number) {
    return number >= 1 && number <= macro_variable_count;
}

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

const std::array<MacroPlayer::Command, 17> MacroPlayer::commands = {{
    {"RELMOVE", &MacroPlayer::relative_move},
    {"ABSMOVE", &MacroPlayer::absolute_move},
    {"MENUBAR", &MacroPlayer::menu_bar},
    {"WAIT", &MacroPlayer::wait},
    {"ALT", &MacroPlayer::nested_macro},
    {"REPEAT", &MacroPlayer::repeat},
    {"ASKPOINT", &MacroPlayer::ask_point},
    {"ASKNUMBER", &MacroPlayer::ask_number},
    {"SETNUMBER", &MacroPlayer::set_number},
    {"ADDNUMBER", &MacroPlayer::add_number},
    {"MULNUMBER", &MacroPlayer::multiply_number},
    {"PAUSE", &MacroPlayer::pause},
    {"ASKSWITCH", &MacroPlayer::ask_switch},
    {"SETSWITCH", &MacroPlayer::set_switch},
    {"CASE", &MacroPlayer::case_block},
    {"IF", &MacroPlayer::if_block},
    {"DISPLAY", &MacroPlayer::display},
}};

bool MacroPlayer::relative_move(const std::string& arguments) {
    const auto move = parse_move(arguments);
    const Pixel start = console_.pointer();
    if (move) travel({start.x + move->x, start.y + move->y}, move->time);
    return move.has_value();
}

bool MacroPlayer::absolute_move(const std::string& arguments) {
    const auto move = parse_move(arguments);
    const PixelSize size = console_.display_size();
    if (move) {
        travel({std::clamp(move->x, 0, size.width), std::clamp(move->y, 0, size.height)}, move->time);
    }
    return move.has_value();
}

bool MacroPlayer::menu_bar(const std::string& arguments) {
    if (arguments.empty()) return false;
    const auto target = command_word_position(console_, arguments[0]);
    if (target) travel(*target, leading_number(arguments.substr(1)).value_or(0));
    return target.has_value();
}

bool MacroPlayer::wait(const std::string& arguments) {
    const auto time = leading_number(arguments);
    if (time && *time >= shortest_wait) console_.wait(*time);
    return time.has_value();
}

bool MacroPlayer::nested_macro(const std::string& arguments) {
    if (arguments.empty() || frames_.size() >= max_nesting) return false;
    start(arguments[0], library_);
    return true;
}

bool MacroPlayer::repeat(const std::string& arguments) {
    const int count = leading_number(arguments).value_or(0);
    return count >= 1 && frame().read_repeat_block(count, case_chain_);
}

bool MacroPlayer::ask_point(const std::string& arguments) {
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

bool MacroPlayer::ask_number(const std::string& arguments) {
    const auto n = numbered(arguments);
    if (!n) return false;
    std::int16_t& value = variable(n->number);
    const auto answer =
        ask(formatted("Enter variable number %d for %s (%d) :", n->number, n->rest.c_str(), value));
    if (!answer) return abandon();
    value = static_cast<std::int16_t>(leading_number(*answer).value_or(value));
    return true;
}

bool MacroPlayer::set_number(const std::string& arguments) {
    const auto n = numbered(arguments);
    const auto value = n ? leading_number(n->rest) : std::nullopt;
    if (value) variable(n->number) = static_cast<std::int16_t>(*value);
    return value.has_value();
}

bool MacroPlayer::add_number(const std::string& arguments) {
    const auto n = numbered(arguments);
    const auto value = n ? leading_number(n->rest) : std::nullopt;
    if (value) {
        variable(n->number) = static_cast<std::int16_t>(std::int64_t{*value} + variable(n->number));
    }
    return value.has_value();
}

bool MacroPlayer::multiply_number(const std::string& arguments) {
    const auto n = numbered(arguments);
    double factor = 0.0;
    if (!n || std::sscanf(n->rest.c_str(), "%lf", &factor) != 1) return false;
    variable(n->number) = static_cast<std::int16_t>(truncate_to_int(variable(n->number) * factor));
    return true;
}

bool MacroPlayer::pause(const std::string& arguments) {
    if (!arguments.empty()) return false;
    const Pixel position = console_.pointer();
    const auto pause = step_aside();
    if (!console_.ask_key("Paused:  Hit any key to continue :")) return abandon();
    console_.move_pointer(position);
    return true;
}

bool MacroPlayer::ask_switch(const std::string& arguments) {
    const auto n = numbered(arguments);
    if (!n) return false;
    char& letter = switch_letter(n->number);
    const auto answer = ask(formatted("Enter switch %d case letter for %s (%c) :", n->number, n->rest.c_str(),
                                      letter == '\0' ? ' ' : letter));
    if (!answer) return abandon();
    if (!answer->empty()) letter = upper_case(answer->front());
    return true;
}

bool MacroPlayer::set_switch(const std::string& arguments) {
    const auto n = numbered(arguments);
    if (!n || n->rest.empty()) return false;
    switch_letter(n->number) = n->rest[0];
    return true;
}

bool MacroPlayer::case_block(const std::string& arguments) {
    const auto n = numbered(arguments);
    if (!n || n->rest.empty()) return false;
    const bool runs = case_chain_.runs(n->rest[0], switch_letter(n->number));
    return frame().read_repeat_block(runs ? 1 : 0, case_chain_);
}

bool MacroPlayer::if_block(const std::string& arguments) {
    const std::size_t at = arguments.find_first_of("<>=");
    if (at == std::string::npos) return false;
    const auto a = operand(arguments.substr(0, at));
    const auto b = leading_number(arguments.substr(at + 1));
    if (!a || !b) return false;
    const char relation = *a < *b ? '<' : (*a > *b ? '>' : '=');
    return frame().read_repeat_block(relation == arguments[at] ? 1 : 0, case_chain_);
}

bool MacroPlayer::display(const std::string& arguments) {
    if (arguments.empty() || arguments[0] < '1' || arguments[0] > '3') return false;
    console_.show(arguments[0] - '0', arguments.substr(1));
    return true;
}

std::string MacroPlayer::substitute_macro_variables(const std::string& text) {
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end =
            text[at] == '?' ? std::min(text.find_first_not_of("0123456789", at + 1), text.size()) : at + 1;
        const std::string piece = text.substr(at, end - at);
        const int number = leading_number(piece.substr(1)).value_or(0);
        result += is_variable(number) ? std::to_string(variable(number)) : piece;
        at = end;
    }
    return copy_bounded(result, macro_text_limit);
}

// The user has closed the window instead of answering.
bool MacroPlayer::abandon() {
    frames_.clear();
    return true;
}

void MacroPlayer::travel(Pixel target, int time) {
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

std::optional<int> MacroPlayer::operand(std::string text) {
    std::erase(text, ' ');
    if (upper_case(text) == "X") return console_.pointer().x;
    if (upper_case(text) == "Y") return console_.pointer().y;
    return leading_number(text);
}

// A prompt moves the pointer, and the macro's next move may be a relative one.
std::optional<std::string> MacroPlayer::ask(const std::string& prompt) {
    const Pixel position = console_.pointer();
    const auto pause = step_aside();
    auto answer = console_.ask(3, prompt);
    console_.move_pointer(position);
    return answer;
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
