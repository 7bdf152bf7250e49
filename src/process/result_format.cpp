/*
 * Works on the text between the brackets of a FORMAT tag and on the short names that go with it.
 * Counting fields rests on is_field_character, which looks one character to each side, so
 * count_fields needs no state but its position.
 */
#include "process/result_format.h"

#include <algorithm>

#include "common/text.h"

namespace moxten {

bool is_field_character(std::string_view format, std::size_t place) {
    if (format[place] != '.') return format[place] == '#';
    // At either edge of the format the view is empty and its test is false, so only `place` itself
    // must lie inside the format.
    return format.substr(0, place).ends_with('#') || format.substr(place + 1).starts_with('#');
}

std::size_t count_fields(std::string_view format) {
    std::size_t fields = 0;
    for (std::size_t place = 0; place < format.size(); ++place) {
        const bool continued = place > 0 && is_field_character(format, place - 1);
        if (is_field_character(format, place) && !continued) ++fields;
    }
    return fields;
}

std::string typed_format(std::string_view typed) {
    std::string format = "(";
    bool in_decimals = false;
    for (const char c : typed.substr(0, typed.find(')'))) {
        // For "##.##)" the second '#' is dropped, the point sets in_decimals, and both '#' behind
        // it stay: "(#.##)".
        if (c != '#') in_decimals = c == '.';
        if (c != '#' || in_decimals || format.back() != '#') format += c;
    }
    return format + ')';
}

std::string abbreviation(std::string_view name, std::span<const std::string> names) {
    std::size_t length = 1;
    for (const std::string& other : names) {
        // One character more than the longest shared beginning tells the names apart: with 2 in
        // common, 3 are kept.
        if (other != name) length = std::max(length, prefix_length_nocase(name, other) + 1);
    }
    // A blank at the end of a tag would not survive a save.
    while (length < name.size() && is_space(name[length - 1])) ++length;
    return copy_bounded(name, length);
}

}  // namespace moxten
