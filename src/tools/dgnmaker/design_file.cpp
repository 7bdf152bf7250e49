#include "tools/dgnmaker/design_file.h"

#include <array>
#include <bit>
#include <cstdlib>

#include "common/numbers.h"

namespace moxten {
namespace {

constexpr std::size_t block_size = 512;
constexpr double units_per_degree = 360000.0;

// Counted from behind the word that holds each of them.
constexpr std::size_t header_words_to_follow = 16;
constexpr std::size_t words_before_attribute_index = 14;

constexpr std::uint32_t properties_new = 0x0200;
constexpr char justified_left_bottom = 2;

// Line style s takes entry s - 1.
constexpr std::array<std::uint32_t, 8> style_codes = {0, 2, 1, 6, 3, 7, 4, 5};

void append_word(std::string& bytes, std::size_t word) {
    bytes += static_cast<char>(word & 0xFF);
    bytes += static_cast<char>(word >> 8 & 0xFF);
}

void append_long(std::string& bytes, std::uint32_t value) {
    append_word(bytes, value >> 16);
    append_word(bytes, value);
}

void append_rounded(std::string& bytes, double value) {
    append_long(bytes, double_to_long(value));
}

void append_point(std::string& bytes, Point point) {
    append_rounded(bytes, point.x);
    append_rounded(bytes, point.y);
}

void append_vax_float(std::string& bytes, double value) {
    const std::uint64_t bits = long_to_vax_float(double_to_long(value));
    append_long(bytes, static_cast<std::uint32_t>(bits >> 32));
    append_long(bytes, static_cast<std::uint32_t>(bits));
}

// A range is unsigned: the lowest coordinate is 0.
void append_range_corner(std::string& bytes, Point corner, std::uint32_t z) {
    constexpr std::uint32_t bias = 0x80000000;
    append_long(bytes, static_cast<std::uint32_t>(double_to_long(corner.x)) ^ bias);
    append_long(bytes, static_cast<std::uint32_t>(double_to_long(corner.y)) ^ bias);
    append_long(bytes, z);
}

}  // namespace

std::uint64_t long_to_vax_float(std::int32_t value) {
    constexpr int fraction_bits = 55;
    constexpr std::uint64_t exponent_bias = 128;
    if (value == 0) return 0;

    const std::uint64_t sign = value < 0 ? 1 : 0;
    const auto magnitude = static_cast<std::uint64_t>(std::abs(std::int64_t{value}));
    const std::uint64_t length = std::bit_width(magnitude);
    const std::uint64_t fraction = (magnitude - std::bit_floor(magnitude)) << (fraction_bits + 1 - length);
    return sign << 63 | (length + exponent_bias) << fraction_bits | fraction;
}

void DesignFile::write_line(Symbology symbology, Segment segment) {
    append_point(body_, segment.start);
    append_point(body_, segment.end);
    write_element(ELEMENT_LINE, symbology, Box::spanning(segment.start, segment.end));
}

void DesignFile::write_line_string(Symbology symbology, std::span<const Point> vertices) {
    Box range{vertices.front(), vertices.front()};
    append_word(body_, vertices.size());
    for (const Point vertex : vertices) {
        append_point(body_, vertex);
        range.include(vertex);
    }
    write_element(ELEMENT_LINE_STRING, symbology, range);
}

void DesignFile::write_arc(Symbology symbology, const DesignArc& arc) {
    append_rounded(body_, arc.start * units_per_degree);
    append_rounded(body_, arc.sweep * units_per_degree);
    append_vax_float(body_, arc.primary_axis);
    append_vax_float(body_, arc.secondary_axis);
    append_long(body_, 0);  // rotation
    append_vax_float(body_, arc.centre.x);
    append_vax_float(body_, arc.centre.y);
    write_element(ELEMENT_ARC, symbology, Box{arc.centre, arc.centre}.widened(arc.primary_axis));
}

void DesignFile::write_text(int level, const DesignText& text) {
    // Sizes are thousandths of a character of 6 UORs.
    const auto multiplier = [](double size) { return size * 1000.0 / 6.0; };
    body_ += static_cast<char>(text.font);
    body_ += justified_left_bottom;
    append_rounded(body_, multiplier(text.width));
    append_rounded(body_, multiplier(text.height));
    append_rounded(body_, text.angle * units_per_degree);
    append_point(body_, text.origin);
    body_ += static_cast<char>(text.characters.size());
    body_ += '\0';  // enter-data fields
    body_.append(text.characters).append(text.characters.size() % 2, ' ');
    write_element(ELEMENT_TEXT, {.level = level}, text.range);
}

void DesignFile::finish() {
    output_.append("\xFF\xFF");
    output_.append(std::string(block_size - output_.size() % block_size, '\0'));
}

void DesignFile::write_element(DesignElementType type, Symbology symbology, const Box& range) {
    const std::size_t words_to_follow = header_words_to_follow + body_.size() / 2;
    const std::uint32_t style_code =
        style_codes[static_cast<std::size_t>(symbology.style - 1) % style_codes.size()];

    header_ = {static_cast<char>(symbology.level), static_cast<char>(type)};
    append_word(header_, words_to_follow);
    append_range_corner(header_, range.min, type == ELEMENT_LINE_STRING ? 1 : 0);
    append_range_corner(header_, range.max, UINT32_MAX);
    append_word(header_, 0);  // graphic group
    append_word(header_, words_to_follow - words_before_attribute_index);
    append_word(header_, properties_new);
    append_word(header_, style_code | symbology.weight << 3);

    output_.append(header_);
    output_.append(body_);
    body_.clear();
}

}  // namespace moxten
