// Numbers as printf prints them, for the lines of the simulator input that come by the thousand.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "common/fixed_point.h"

namespace moxten {

// "%*.*f": right-aligned in `width` columns.
inline void append_real(std::string& text, double value, int width, int decimals) {
    std::array<char, longest_fixed> digits;
    const auto length = write_fixed(digits.data(), value, decimals) - digits.data();
    text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(width - length, 0)), ' ');
    text.append(digits.data(), static_cast<std::size_t>(length));
}

// "%*d"
inline void append_whole(std::string& text, int value, int width) {
    std::array<char, 16> digits;
    const auto length =
        std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr - digits.data();
    text.append(static_cast<std::size_t>(std::max<std::ptrdiff_t>(width - length, 0)), ' ');
    text.append(digits.data(), static_cast<std::size_t>(length));
}

// "%g". Most values are whole numbers of a few digits, which it prints as they are, and much more quickly.
inline std::string general(double value) {
    std::array<char, 16> digits;  // "-1.23457e+308" is the longest
    char* const end = digits.data() + digits.size();
    constexpr double six_digits = 1e6;
    if (value == std::trunc(value) && std::abs(value) < six_digits &&
        !(value == 0.0 && std::signbit(value))) {
        return {digits.data(), std::to_chars(digits.data(), end, static_cast<int>(value)).ptr};
    }
    return {digits.data(), std::to_chars(digits.data(), end, value, std::chars_format::general, 6).ptr};
}

}  // namespace moxten
