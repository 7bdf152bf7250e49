// Reading and writing the small pieces of the simulator's language.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace moxten {

// What is left of a text after its first `count` characters and the blanks and '=' behind them.
std::string_view skip_blanks_and_equals(std::string_view text, std::size_t count);

// A view of the name at the start of a text: between double quotes, or up to a blank, '=' or tab.
std::string_view leading_name(std::string_view text);

// Cuts a name to `length` characters, and puts it between double quotes when a blank is left inside it.
std::string quote_name(std::string_view name, std::size_t length);

// The text followed by the blanks that fill `width` columns, and by one blank at least.
std::string padded(std::string_view text, std::size_t width);

}  // namespace moxten
