#include "shell/input/prompts.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "common/text.h"
#include "shell/screen/messages.h"
#include "shell/screen/screen_layout.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr int passes_per_blink = 1000;

enum class Closing { REFUSED, ACCEPTED };

// Nothing when the window is closed. Clicks and extended keys are dropped.
std::optional<char> await_key(Shell& shell, PixelBox cursor) {
    const auto look = shell.pointer.with_look({PointerShape::CROSS, cursor.min + Pixel{2, -6}});
    for (int pass = 0;; pass = (pass + 1) % (2 * passes_per_blink)) {
        const InputEvent event = shell.input.next_event(ClickTiming::AT_RELEASE);
        shell.input.take_event();
        if (const auto* key = std::get_if<TypedKey>(&event)) return key->character;
        if (std::holds_alternative<CloseRequest>(event)) return std::nullopt;
        if (pass % passes_per_blink == 0) {
            shell.device.screen().fill(cursor, {pass == 0 ? ui_colour::frame : ui_colour::background});
        }
        shell.input.idle();
    }
}

// An answer must begin like 1, -1, .5 or -.5. What follows the number does not count.
std::optional<double> leading_number(std::string_view answer) {
    std::string_view digits = answer;
    if (digits.starts_with('-')) digits.remove_prefix(1);
    if (digits.starts_with('.')) digits.remove_prefix(1);
    if (digits.empty() || !is_digit(digits.front())) return std::nullopt;
    const std::string decimal(answer.substr(0, answer.find_first_of("xX")));
    return std::strtod(decimal.c_str(), nullptr);
}

std::optional<std::string> read_answer(Shell& shell, int line, std::string_view prompt,
                                       const TextEntry& entry, Closing closing) {
    const std::size_t max_length = std::min(entry.max_length, max_answer_length);
    const std::string question(prompt);
    std::string answer = copy_bounded(entry.initial, max_length);
    shell.messages.show_message(line, Align::LEFT, question + answer);

    while (true) {
        const std::optional<char> key = await_key(shell, shell.messages.show_entry(line, question + answer));
        if (key == enter_key) break;
        if (!key && closing == Closing::ACCEPTED) {
            shell.messages.clear_message(line);
            return std::nullopt;
        }
        if (!key) {
            beep(shell);
        } else if (key == backspace_key) {
            if (!answer.empty()) answer.pop_back();
        } else {
            if (answer.size() < max_length) answer += *key;
            if (answer.size() == max_length) break;
        }
    }
    shell.messages.show_entry(line, question + answer);
    return answer;
}

}  // namespace

std::string ask_text(Shell& shell, int line, std::string_view prompt, const TextEntry& entry) {
    return read_answer(shell, line, prompt, entry, Closing::REFUSED).value_or("");
}

std::optional<std::string> ask_text_or_quit(Shell& shell, int line, std::string_view prompt,
                                            const TextEntry& entry) {
    return read_answer(shell, line, prompt, entry, Closing::ACCEPTED);
}

double ask_real(Shell& shell, std::string_view name, double current, double minimum, double maximum) {
    return ask_real_answer(shell, name, current, minimum, maximum).value;
}

RealAnswer ask_real_answer(Shell& shell, std::string_view name, double current, double minimum,
                           double maximum) {
    const std::string label(name);
    while (true) {
        const auto answer = ask_text_or_quit(shell, 3, formatted("enter %s (%g) = ", label.c_str(), current));
        if (!answer) return {.value = current, .text = "", .closes_window = true};
        const std::optional<double> value = answer->empty() ? current : leading_number(*answer);
        if (!value) {
            beep(shell);
            show_numbered_message(shell, 1, Align::CENTRED, Message::NOT_NUMERIC);
        } else if (answer->empty() || (*value >= minimum && *value <= maximum)) {
            shell.messages.show_message(2, Align::CENTRED, formatted("%s = %g", label.c_str(), *value));
            return {*value, *answer};
        } else {
            acknowledge_message(shell, formatted("entered %20s=%g is not in the range %g to %g",
                                                 label.c_str(), *value, minimum, maximum));
        }
    }
}

}  // namespace moxten
