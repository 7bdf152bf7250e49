// Typed answers, on a message line behind their prompt.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace moxten {

class Shell;

inline constexpr std::size_t max_answer_length = 80;

struct TextEntry {
    std::string_view initial = {};               // shown behind the prompt, to be edited
    std::size_t max_length = max_answer_length;  // the answer ends by itself when it is this long
};

// For a question that must be answered: closing the window only beeps.
std::string ask_text(Shell& shell, int line, std::string_view prompt, const TextEntry& entry = {});

// Closing the window gives nothing.
std::optional<std::string> ask_text_or_quit(Shell& shell, int line, std::string_view prompt,
                                            const TextEntry& entry = {});

// Asks until the answer is a number in the range. An empty answer keeps the current value, and so does
// closing the window.
double ask_real(Shell& shell, std::string_view name, double current, double minimum, double maximum);

// The same, for a caller to whom the words behind the number mean something.
struct RealAnswer {
    double value = 0.0;
    std::string text;
    bool closes_window = false;
};
RealAnswer ask_real_answer(Shell& shell, std::string_view name, double current, double minimum,
                           double maximum);

}  // namespace moxten
