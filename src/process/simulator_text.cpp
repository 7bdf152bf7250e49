/*
 * Splits names and values out of the simulator's text as views, and writes names and columns back
 * as new strings.
 */
#include "process/simulator_text.h"

#include <algorithm>

#include "common/text.h"

namespace moxten {

std::string_view skip_blanks_and_equals(std::string_view text, std::size_t count) {
    // When nothing but blanks and '=' is left, or `count` lies beyond the text, the search gives
    // npos and the minimum turns that into an empty view.
    return text.substr(std::min(text.find_first_not_of(" =", count), text.size()));
}

std::string_view leading_name(std::string_view text) {
    if (!text.starts_with('"')) return text.substr(0, text.find_first_of(" =\t"));
    text.remove_prefix(1);
    // Without a closing quote the name runs to the end of the text.
    return text.substr(0, text.find('"'));
}

std::string quote_name(std::string_view name, std::size_t length) {
    const std::string cut = trim_to_length(name, length);
    return cut.find(' ') == std::string::npos ? cut : '"' + cut + '"';
}

std::string padded(std::string_view text, std::size_t width) {
    std::string result(text);
    // A text of 4 in a width of 4 becomes 5 long.
    result.resize(std::max(width, text.size() + 1), ' ');
    return result;
}

}  // namespace moxten
