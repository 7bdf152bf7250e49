// Reals as "%.*f" prints them, for files that hold them by the hundred thousand.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

namespace moxten {

inline constexpr int most_fixed_decimals = 6;

// With the sign and the point.
inline constexpr std::size_t longest_fixed =
    std::numeric_limits<double>::max_exponent10 + 3 + most_fixed_decimals;

// Writes at `start`, which has room for the longest, and gives the end of what it wrote.
inline char* write_fixed(char* start, double value, int decimals) {
    static constexpr std::array<int, most_fixed_decimals + 1> powers = {1,      10,      100,      1'000,
                                                                        10'000, 100'000, 1'000'000};
    const auto exactly = [&] {
        return std::to_chars(start, start + longest_fixed, value, std::chars_format::fixed, decimals).ptr;
    };

    // Whole numbers are several times quicker. Below this limit the product is off by less than 0.0001, which
    // can only matter close to a tie. Without decimals it is exact.
    constexpr double limit = 1e12;
    const double scaled = std::abs(value) * powers[decimals];
    if (!(scaled < limit)) return exactly();
    const std::int64_t units = std::llrint(scaled);
    if (decimals > 0 && std::abs(scaled - static_cast<double>(units)) > 0.499) return exactly();

    if (std::signbit(value)) *start++ = '-';
    if (decimals == 0) return std::to_chars(start, start + longest_fixed - 1, units).ptr;

    // A leading 1 keeps the zeros behind the point, whose place it holds.
    char* const point = std::to_chars(start, start + longest_fixed - 1, units / powers[decimals]).ptr;
    char* const end =
        std::to_chars(point, point + 1 + decimals, powers[decimals] + units % powers[decimals]).ptr;
    *point = '.';
    return end;
}

inline void append_fixed(std::string& text, double value, int decimals) {
    std::array<char, longest_fixed> digits;
    text.append(digits.data(), write_fixed(digits.data(), value, decimals) - digits.data());
}

}  // namespace moxten
