// What the element records share: how a line is drawn, and where and how large a piece of lettering is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/point.h"

namespace moxten {

// The longest text, part name, and name of a control element or a variable.
inline constexpr std::size_t max_text_length = 31;
inline constexpr std::size_t max_name_length = 15;

inline constexpr int solid_style = 1;
inline constexpr int last_line_style = 8;
inline constexpr int last_colour = 15;

// A file may hold any number in these fields, so none of them is ever used as an index unchecked.
struct LineAttributes {
    int style = solid_style;
    int colour = 0;  // 0 is not drawn
    int layer = 0;
    float width = 0.0F;

    bool operator==(const LineAttributes&) const = default;
};

struct Label {
    StoredPoint position;
    float height = 0.0F;
    float width = 0.0F;  // of one character
    float angle = 0.0F;  // degrees
};

// Colours and line styles are shown to the user as letters, A for 1.
constexpr char attribute_letter(int value) {
    return static_cast<char>(value + 64);
}

// The dash patterns. Line style s draws entry s - 1.
using LineStyleTable = std::array<std::uint16_t, 9>;
inline constexpr std::uint16_t solid_pattern = 0xFFFF;
inline constexpr LineStyleTable default_line_styles = {0xFFFF, 0x00FF, 0xFCFC, 0xF0F0, 0xF0FF,
                                                       0x333F, 0x18FF, 0x00C3, 0x1111};

// A style that has no pattern is solid.
constexpr std::uint16_t dash_pattern(const LineStyleTable& table, int style) {
    return style >= 1 && style <= static_cast<int>(table.size()) ? table[style - 1] : solid_pattern;
}

// 0 and 1 are both plain text.
enum class TagType { NONE = 0, TEXT = 1, NAME, FORMAT, RESULTS, MOXTEN, NORVAKE, VARIABLE };

inline constexpr std::array<std::string_view, 8> TagTypeTable = {"no",      "no",     "NAME",    "FORMAT",
                                                                 "RESULTS", "MOXTEN", "NORVAKE", "VARIABLE"};

constexpr std::string_view tag_type_word(TagType type) {
    const auto index = static_cast<std::size_t>(type);
    return TagTypeTable[index < TagTypeTable.size() ? index : 0];
}

}  // namespace moxten
