// Numbers as printf prints them, for files that hold them by the hundred thousand: reals as "%.*f" and "%g"
// do, and any number right-aligned in its field as "%*d" does.
//
// Each `write_` function below writes at `start`, which has room for its longest number (`longest_fixed`,
// `longest_whole`, `longest_general`), and gives the end of the number. It may write eight digits at a time,
// and so change up to 7 bytes behind that end, but never a byte outside that room.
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

// The quick paths write eight bytes at a time: a whole number in one, and a real behind its sign in one for
// its digits and one more behind its point.
static_assert(longest_whole >= sizeof(std::uint64_t));
static_assert(longest_fixed >= 1 + sizeof(std::uint64_t) + 1 + sizeof(std::uint64_t));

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

// `units` with the point `decimals` digits from the end, in the room of a fixed number. Kept apart, so that
// writing whole numbers stays small enough to go inline.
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

// The columns of a field in which a number is right-aligned behind blanks. A width is always a literal, so
// that the compiler sees that no field is wider than the blanks kept in front of its digits.
class FieldWidth {
public:
    static constexpr int widest = 16;

    consteval FieldWidth(int columns) : columns_(columns) {
        if (columns < 0 || columns > widest) throw "a field is wider than its padding";
    }

    // The same field behind a blank that separates it from the one before, as in " %5d".
    constexpr FieldWidth behind_blank() const {
        FieldWidth separated = *this;
        separated.blanks_ = 1;
        return separated;
    }

    constexpr std::ptrdiff_t columns() const { return columns_; }
    constexpr std::ptrdiff_t blanks() const { return blanks_; }

private:
    int columns_;
    int blanks_ = 0;
};

// Appends what `write` writes at a start with room for `longest` bytes, right-aligned in `width`. The digits
// are written behind the blanks of the widest field, and the text takes them with the blanks in front of them
// that they need, so that it grows only once.
template <std::size_t longest, typename Write>
void append_aligned(std::string& text, FieldWidth width, Write write) {
    constexpr int most_blanks = 1 + FieldWidth::widest;
    std::array<char, most_blanks + longest> columns;
    char* const digits = std::fill_n(columns.data(), most_blanks, ' ');
    const char* const end = write(digits);
    const char* const start =
        digits - width.blanks() - std::max<std::ptrdiff_t>(width.columns() - (end - digits), 0);
    text.append(start, static_cast<std::size_t>(end - start));
}

// "%*.*f"
inline void append_fixed(std::string& text, double value, FieldWidth width, int decimals) {
    append_aligned<longest_fixed>(text, width,
                                  [&](char* start) { return write_fixed(start, value, decimals); });
}

// "%.*f"
inline void append_fixed(std::string& text, double value, int decimals) {
    std::array<char, longest_fixed> digits;
    const char* const end = write_fixed(digits.data(), value, decimals);
    text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// "%*d"
inline void append_int(std::string& text, int value, FieldWidth width = 0) {
    constexpr std::size_t longest = std::numeric_limits<int>::digits10 + 2;  // with the sign
    append_aligned<longest>(text, width,
                            [&](char* start) { return std::to_chars(start, start + longest, value).ptr; });
}

inline constexpr std::size_t longest_general = 16;  // more than "-1.23457e+308"

// "%g". Most values are whole numbers of a few digits, which it writes as they are, and much more quickly.
inline char* write_general(char* start, double value) {
    constexpr double six_digits = 1e6;
    if (value == std::trunc(value) && std::abs(value) < six_digits &&
        !(value == 0.0 && std::signbit(value))) {
        return std::to_chars(start, start + longest_general, static_cast<int>(value)).ptr;
    }
    return std::to_chars(start, start + longest_general, value, std::chars_format::general, 6).ptr;
}

// "%*g"
inline void append_general(std::string& text, double value, FieldWidth width = 0) {
    append_aligned<longest_general>(text, width, [&](char* start) { return write_general(start, value); });
}

// "%g"
inline std::string general(double value) {
    std::array<char, longest_general> digits;
    return {digits.data(), write_general(digits.data(), value)};
}

}  // namespace moxten
