#include "editor/parts/results_file.h"

#include <utility>

#include "common/text.h"

namespace moxten {
namespace {

constexpr char field_mark = '>';

// A normal text never begins with a blank, so no column is ever taken off twice.
bool has_control_column(std::string_view text) {
    const std::size_t start = text.find_first_not_of('\n');
    const std::size_t first_line_record = text.find('L');
    return first_line_record != std::string_view::npos && text[start] == ' ' &&
           text[first_line_record - 1] == ' ';
}

class Normaliser {
public:
    void take(char c) {
        const char before = std::exchange(previous_, c);
        if (c == field_mark) {
            in_field_ = !in_field_;
        } else if (c == '.' && in_field_) {
            held_dot_ = is_digit(before) ? "." : "0.";
        } else if (c == '\n') {
            in_field_ = false;  // a stray mark must not take the blanks out of the records that follow
            if (!text_.empty()) write(c);
        } else if (c != ' ' || !(in_field_ || text_.empty())) {
            write(c);
        }
    }

    std::string text() && { return std::move(text_); }

private:
    void write(char c) {
        if (is_digit(c)) text_ += held_dot_;
        held_dot_ = {};
        text_ += c;
    }

    std::string text_;
    std::string_view held_dot_;  // as it is written if a digit follows
    char previous_ = 0;
    bool in_field_ = false;
};

}  // namespace

std::string normalised_results(std::string_view text) {
    const bool control_column = has_control_column(text);
    Normaliser normaliser;
    bool line_begins = true;
    for (const char c : text) {
        const bool first_column = std::exchange(line_begins, c == '\n');
        if (!control_column || !first_column) normaliser.take(c);
    }
    return std::move(normaliser).text();
}

}  // namespace moxten
