// "%g" as printf prints it, for the lines of the simulator input that come by the thousand.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace moxten {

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
