// Small operations on text. Text is bytes: only the letters a to z have a case, whatever the locale.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moxten {

// printf into a string, or onto the end of one.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);
[[gnu::format(printf, 2, 3)]] void append_formatted(std::string& text, const char* format, ...);

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr char upper_case(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char lower_case(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string upper_case(std::string_view text);

// The first `length` characters at most.
std::string copy_bounded(std::string_view text, std::size_t length);

// All but the first `count` characters.
constexpr std::string_view without_first(std::size_t count, std::string_view text) {
    return text.substr(count < text.size() ? count : text.size());
}

// The text without its trailing white space.
std::string_view trimmed(std::string_view text);

// Cuts the text at `length` characters, then drops its trailing white space.
std::string trim_to_length(std::string_view text, std::size_t length);

// An empty needle is never found, and an empty prefix never matches.
std::optional<std::size_t> find_substring(std::string_view needle, std::string_view text);
std::optional<std::size_t> find_substring_nocase(std::string_view needle, std::string_view text);
bool has_prefix(std::string_view prefix, std::string_view text);
bool has_prefix_nocase(std::string_view prefix, std::string_view text);

// The number of leading characters in which the two agree.
std::size_t prefix_length_nocase(std::string_view prefix, std::string_view text);

// Blanks and tabs separate words.
struct FirstWord {
    std::string_view text;
    std::string_view rest;  // empty when the word ends the line
};
FirstWord first_word(std::string_view line);

// The lines of a text without their line ends. A last line needs none.
std::vector<std::string_view> split_lines(std::string_view text);

// A name without a '.' is cut to 8 characters and gets the extension (".DRA"); any other stays as it is.
std::string with_default_extension(std::string_view name, std::string_view extension);

}  // namespace moxten
