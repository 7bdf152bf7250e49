// Reals as "%.*f" prints them, for files that hold them by the hundred thousand.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace moxten {

inline constexpr int most_fixed_decimals = 6;

// With the sign and the point.
inline constexpr std::size_t longest_fixed =
    std::numeric_limits<double>::max_exponent10 + 3 + most_fixed_decimals;

inline constexpr std::size_t longest_whole = std::numeric_limits<std::uint64_t>::digits10 + 1;

// The four digits of each number below 10,000 with its leading zeros, the first in the lowest byte.
inline constexpr auto digit_groups = [] {
    std::array<std::uint32_t, 10'000> groups{};
    for (std::uint32_t n = 0; n < groups.size(); ++n) {
        groups[n] =
            ('0' + n / 1000) | ('0' + n / 100 % 10) << 8 | ('0' + n / 10 % 10) << 16 | ('0' + n % 10) << 24;
    }
    return groups;
}();

inline constexpr std::array<std::uint32_t, 9> powers_of_ten = {
    1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000, 100'000'000};

// The eight digits of a number below 100,000,000 with its leading zeros, the first in the lowest byte.
inline std::uint64_t eight_digits(std::uint32_t number) {
    const std::uint64_t first = digit_groups[number / 10'000];
    const std::uint64_t last = digit_groups[number % 10'000];
    return first | last << 32;
}

// How many digits a number below 100,000,000 has. A number of b bits has b log10(2) digits or one more, and
// 1233 / 4096 is just below log10(2). Setting the last bit changes no count, as no power of ten above 1 is
// odd, and gives 0 its one digit.
inline int digit_count(std::uint32_t number) {
    const std::uint32_t odd = number | 1;
    const int fewer = std::bit_width(odd) * 1233 >> 12;
    return fewer + static_cast<int>(odd >= powers_of_ten[fewer]);
}

// Writes at `start`, which has room for the longest, and gives the end of what it wrote.
inline char* write_whole(char* start, std::uint64_t value) {
    if (std::endian::native != std::endian::little || value >= powers_of_ten.back()) {
        return std::to_chars(start, start + longest_whole, value).ptr;
    }
    const auto number = static_cast<std::uint32_t>(value);
    const int count = digit_count(number);
    const std::uint64_t kept = eight_digits(number) >> 8 * (8 - count);
    std::memcpy(start, &kept, sizeof kept);
    return start + count;
}

// Writes `units` with the point `decimals` digits from the end, at `start`, which has room for the longest.
// Kept apart, so that writing whole numbers stays small enough to go inline.
[[gnu::noinline]] inline char* write_with_point(char* start, std::uint64_t units, int decimals) {
    // Up to eight digits at once: all but the last `decimals` of them, the point, then the last ones over the
    // eight bytes written behind the point. Small numbers have a 0 in front of the point.
    if (std::endian::native == std::endian::little && units < powers_of_ten.back()) {
        const auto number = static_cast<std::uint32_t>(units);
        const int count = std::max(digit_count(number), decimals + 1);
        const std::uint64_t digits = eight_digits(number);
        const std::uint64_t whole = digits >> 8 * (8 - count);
        const std::uint64_t fraction = digits >> 8 * (8 - decimals);
        char* const point = start + count - decimals;
        std::memcpy(start, &whole, sizeof whole);
        *point = '.';
        std::memcpy(point + 1, &fraction, sizeof fraction);
        return start + count + 1;
    }

    // A leading 1 keeps the zeros behind the point, whose place it holds.
    const std::uint64_t power = powers_of_ten[decimals];
    char* const point = write_whole(start, units / power);
    char* const end = write_whole(point, power + units % power);
    *point = '.';
    return end;
}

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
    const auto units = static_cast<std::uint64_t>(std::llrint(scaled));
    if (decimals > 0 && std::abs(scaled - static_cast<double>(units)) > 0.499) return exactly();

    if (std::signbit(value)) *start++ = '-';
    if (decimals == 0) return write_whole(start, units);
    return write_with_point(start, units, decimals);
}

inline void append_fixed(std::string& text, double value, int decimals) {
    std::array<char, longest_fixed> digits;
    text.append(digits.data(), write_fixed(digits.data(), value, decimals) - digits.data());
}

}  // namespace moxten
