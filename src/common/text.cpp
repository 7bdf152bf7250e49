/*
 * Formats, compares, trims and cuts up text byte by byte. Both formatting functions go through
 * append_arguments, and the search and the prefix test that ignore case rest on
 * prefix_length_nocase. trimmed and first_word return views into the caller's text, which must
 * outlive them.
 */
#include "common/text.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>

#include "common/file_names.h"
#include "common/lines.h"

namespace moxten {
namespace {

// Formats into a fixed buffer, and a second time straight into the string only when the result is
// too long for it. A format that fails adds nothing, because its negative length becomes 0.
[[gnu::format(printf, 2, 0)]] void append_arguments(std::string& text, const char* format,
                                                    std::va_list arguments) {
    std::va_list again;
    // The first vsnprintf uses up the arguments, so a second pass needs its own copy.
    va_copy(again, arguments);
    std::array<char, 256> buffer;
    const auto length = static_cast<std::size_t>(
        std::max(0, std::vsnprintf(buffer.data(), buffer.size(), format, arguments)));
    // The terminating null needs a place too, so 255 characters fit and 256 do not.
    if (length < buffer.size()) {
        text.append(buffer.data(), length);
    } else {
        const std::size_t start = text.size();
        text.resize(start + length);
        // The extra byte is the terminating null, which falls on the string's own.
        std::vsnprintf(text.data() + start, length + 1, format, again);
    }
    va_end(again);
}

}  // namespace

std::string formatted(const char* format, ...) {
    std::string text;
    std::va_list arguments;
    va_start(arguments, format);
    append_arguments(text, format, arguments);
    va_end(arguments);
    return text;
}

void append_formatted(std::string& text, const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    append_arguments(text, format, arguments);
    va_end(arguments);
}

std::string upper_case(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = upper_case(c);
    return result;
}

std::string copy_bounded(std::string_view text, std::size_t length) {
    return std::string(text.substr(0, length));
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    return text;
}

std::string trim_to_length(std::string_view text, std::size_t length) {
    return std::string(trimmed(text.substr(0, length)));
}

std::optional<std::size_t> find_substring(std::string_view needle, std::string_view text) {
    const std::size_t position = text.find(needle);
    if (needle.empty() || position == std::string_view::npos) return std::nullopt;
    return position;
}

std::optional<std::size_t> find_substring_nocase(std::string_view needle, std::string_view text) {
    // Written as a sum because text.size() - needle.size() would wrap round for a needle longer
    // than the text.
    for (std::size_t position = 0; position + needle.size() <= text.size(); ++position) {
        if (has_prefix_nocase(needle, text.substr(position))) return position;
    }
    return std::nullopt;
}

bool has_prefix(std::string_view prefix, std::string_view text) {
    return !prefix.empty() && text.starts_with(prefix);
}

bool has_prefix_nocase(std::string_view prefix, std::string_view text) {
    // A text shorter than the prefix fails here, as the count stops at its end.
    return !prefix.empty() && prefix_length_nocase(prefix, text) == prefix.size();
}

std::size_t prefix_length_nocase(std::string_view prefix, std::string_view text) {
    const std::size_t limit = std::min(prefix.size(), text.size());
    std::size_t count = 0;
    while (count < limit && upper_case(prefix[count]) == upper_case(text[count])) ++count;
    return count;
}

FirstWord first_word(std::string_view line) {
    // In a line of blanks the search gives npos, which without_first turns into an empty view.
    line = without_first(line.find_first_not_of(" \t"), line);
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    // The rest keeps its leading blanks: " ab cd" gives "ab" and " cd".
    return {word, line.substr(word.size())};
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for_each_line(text, [&](std::string_view line) { lines.push_back(line); });
    return lines;
}

std::string with_default_extension(std::string_view name, std::string_view extension) {
    // A '.' anywhere in the name counts, even in a directory part.
    if (name.find('.') != std::string_view::npos) return std::string(name);
    return copy_bounded(name, max_base_name_length).append(extension);
}

}  // namespace moxten
