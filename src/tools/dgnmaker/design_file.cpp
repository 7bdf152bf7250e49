/*
 * Encodes lines, line strings, arcs and texts as elements of a design file and appends them to the
 * output. An element starts with a header that holds its type, level, range and length, and its
 * body follows. The length is written before the body, so the word count given to
 * write_element_header must match what the method writes afterwards. Small helpers at the end fix
 * the byte order of words and longs. After the last element, finish adds the end mark and fills up
 * the block.
 */
#include "tools/dgnmaker/design_file.h"

#include <array>
#include <bit>
#include <cstdlib>
#include <string>

#include "common/numbers.h"

namespace moxten {
namespace {

constexpr std::size_t block_size = 512;
constexpr double units_per_degree = 360000.0;

// Counted from behind the word that holds each of them.
constexpr std::size_t header_words_to_follow = 16;
constexpr std::size_t words_before_attribute_index = 14;

constexpr std::uint32_t properties_new = 0x0200;
constexpr std::size_t end_of_design = 0xFFFF;
constexpr int justified_left_bottom = 2;

// Line style s takes entry s - 1.
constexpr std::array<std::uint32_t, 8> style_codes = {0, 2, 1, 6, 3, 7, 4, 5};

// Of the bodies.
constexpr std::size_t words_in_a_point = 4;
// Two angles take 4 words, the two axes 8, the rotation 2 and the centre 8.
constexpr std::size_t arc_words = 22;
// Font and justification take 1 word, the two multipliers and the angle 6, the origin 4 and the
// character count 1.
constexpr std::size_t words_before_characters = 12;

std::uint32_t rounded(double value) {
    // A negative number becomes its two's complement, which is the bit pattern that the file
    // holds.
    return static_cast<std::uint32_t>(double_to_long(value));
}

// A range is unsigned: the lowest coordinate is 0.
std::uint32_t biased(double coordinate) {
    // Flipping the top bit keeps the order under unsigned comparison: -1 becomes 0x7FFFFFFF and 0
    // becomes 0x80000000.
    return rounded(coordinate) ^ 0x80000000;
}

}  // namespace

std::uint64_t long_to_vax_float(std::int32_t value) {
    constexpr int fraction_bits = 55;
    constexpr std::uint64_t exponent_bias = 128;
    // Zero has no leading one bit to take out, and its pattern is all zeros.
    if (value == 0) return 0;

    const std::uint64_t sign = value < 0 ? 1 : 0;
    // Widened first, because the magnitude of the lowest 32-bit number does not fit in 32 bits.
    const auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
    const std::uint64_t length = std::bit_width(magnitude);
    // The leading one is implied and therefore removed, and the rest moves up against the
    // exponent. For 5, binary 101, the length is 3, the exponent field 131 and the remaining 1 is
    // shifted by 53, which reads as 0.625 times 2 to the 3rd.
    const std::uint64_t fraction = (magnitude - std::bit_floor(magnitude)) << (fraction_bits + 1 - length);
    return sign << 63 | (length + exponent_bias) << fraction_bits | fraction;
}

void DesignFile::write_line(Symbology symbology, Segment segment) {
    write_element_header(ELEMENT_LINE, symbology, Box::spanning(segment.start, segment.end),
                         2 * words_in_a_point);
    write_point(segment.start);
    write_point(segment.end);
}

void DesignFile::write_line_string_body(Symbology symbology, std::span<const Point> vertices) {
    // Needs at least one vertex. Starting from the first one keeps the origin out of the range.
    Box range{vertices.front(), vertices.front()};
    for (const Point vertex : vertices) range.include(vertex);
    write_element_header(ELEMENT_LINE_STRING, symbology, range, 1 + vertices.size() * words_in_a_point);
    write_design_words({vertices.size()});
    for (const Point vertex : vertices) write_point(vertex);
}

void DesignFile::write_arc(Symbology symbology, const DesignArc& arc) {
    // The range is taken round the centre with the primary axis, whatever part of the curve the
    // sweep covers.
    write_element_header(ELEMENT_ARC, symbology, Box{arc.centre, arc.centre}.widened(arc.primary_axis),
                         arc_words);
    write_design_longs({rounded(arc.start * units_per_degree), rounded(arc.sweep * units_per_degree)});
    write_vax_float(arc.primary_axis);
    write_vax_float(arc.secondary_axis);
    write_design_longs({0});  // rotation
    write_vax_float(arc.centre.x);
    write_vax_float(arc.centre.y);
}

void DesignFile::write_text(int level, const DesignText& text) {
    // Sizes are thousandths of a character of 6 UORs.
    const auto multiplier = [](double size) { return rounded(size * 1000.0 / 6.0); };
    const std::size_t count = text.characters.size();
    // Two characters share a word, so an odd count is rounded up: 5 characters take 3 words, and
    // the space appended below fills the last one.
    write_element_header(ELEMENT_TEXT, {.level = level}, text.range,
                         words_before_characters + (count + 1) / 2);
    write_design_bytes({text.font, justified_left_bottom});
    write_design_longs(
        {multiplier(text.width), multiplier(text.height), rounded(text.angle * units_per_degree)});
    write_point(text.origin);
    // The count has a single byte, which holds the converter's limit of 120 characters.
    write_design_bytes({static_cast<int>(count), 0});  // no enter-data fields
    output_.append(text.characters);
    if (count % 2 != 0) output_.append(' ');
}

void DesignFile::finish() {
    write_design_words({end_of_design});
    // An output of 1000 bytes gets 24 zeros and ends at 1024. If the end mark already fills a
    // block exactly, a whole block of zeros follows.
    output_.append(std::string(block_size - output_.size() % block_size, '\0'));
}

void DesignFile::write_element_header(DesignElementType type, Symbology symbology, const Box& range,
                                      std::size_t body_words) {
    constexpr std::size_t graphic_group = 0;
    // A line has 8 body words, so 24 follow. Less 14 that makes an attribute index of 10, the two
    // words behind the index and the body.
    const std::size_t words_to_follow = header_words_to_follow + body_words;
    // Styles beyond 8 start again from the first entry, so style 9 looks like style 1.
    const std::uint32_t style_code =
        style_codes[static_cast<std::size_t>(symbology.style - 1) % style_codes.size()];

    write_design_bytes({symbology.level, static_cast<int>(type)});
    write_design_words({words_to_follow});
    write_design_longs({biased(range.min.x), biased(range.min.y), type == ELEMENT_LINE_STRING ? 1U : 0U});
    write_design_longs({biased(range.max.x), biased(range.max.y), UINT32_MAX});
    // The style code fills the lowest three bits and the weight sits above it: style 3 has code 1
    // and with weight 4 gives 1 + 32 = 33.
    write_design_words({graphic_group, words_to_follow - words_before_attribute_index, properties_new,
                        style_code | static_cast<std::uint32_t>(symbology.weight) << 3});
}

void DesignFile::write_point(Point point) {
    // Points are written as signed numbers, without the bias that the range has.
    write_design_longs({rounded(point.x), rounded(point.y)});
}

void DesignFile::write_vax_float(double value) {
    // The value is made a whole number first, so a fraction does not reach the file. The half with
    // sign and exponent goes out first.
    const std::uint64_t bits = long_to_vax_float(double_to_long(value));
    write_design_longs({static_cast<std::uint32_t>(bits >> 32), static_cast<std::uint32_t>(bits)});
}

// Each list is gathered first and handed to the file in one piece, in room that its length gives.
template <std::size_t count>
void DesignFile::write_design_bytes(const int (&bytes)[count]) {
    // The compiler takes the size from the list at the call, so the array is filled exactly.
    std::array<char, count> gathered;
    char* next = gathered.data();
    for (const int byte : bytes) *next++ = static_cast<char>(byte);
    output_.append({gathered.data(), gathered.size()});
}

// Each word with its less significant byte first.
template <std::size_t count>
void DesignFile::write_design_words(const std::size_t (&words)[count]) {
    // Only the low 16 bits of a value are kept: 0x0102 is written as 02 01.
    std::array<char, 2 * count> gathered;
    char* next = gathered.data();
    for (const std::size_t word : words) {
        *next++ = static_cast<char>(word & 0xFF);
        *next++ = static_cast<char>(word >> 8 & 0xFF);
    }
    output_.append({gathered.data(), gathered.size()});
}

// Two words each, the more significant one first.
template <std::size_t count>
void DesignFile::write_design_longs(const std::uint32_t (&longs)[count]) {
    // The bytes within a word are swapped as in write_design_words, so 0x12345678 is written as 34
    // 12 78 56.
    std::array<char, 4 * count> gathered;
    char* next = gathered.data();
    for (const std::uint32_t value : longs) {
        *next++ = static_cast<char>(value >> 16 & 0xFF);
        *next++ = static_cast<char>(value >> 24 & 0xFF);
        *next++ = static_cast<char>(value & 0xFF);
        *next++ = static_cast<char>(value >> 8 & 0xFF);
    }
    output_.append({gathered.data(), gathered.size()});
}

}  // namespace moxten
