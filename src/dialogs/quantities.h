// The numbers that more than one dialogue asks for, each with its range.
#pragma once

#include <string_view>

#include "common/angles.h"
#include "common/mode_settings.h"

namespace moxten {

struct Quantity {
    std::string_view name;  // in the prompt
    double minimum = 0.0;
    double maximum = 0.0;
};

inline constexpr Quantity line_thickness = {"line thickness", 0.001, 20.0};
inline constexpr Quantity arrow_length = {"arrow length", 0.0, 20.0};
inline constexpr Quantity text_height = {"text height", min_text_size, max_text_size};
inline constexpr Quantity text_width = {"text width", min_text_size, max_text_size};
inline constexpr Quantity text_angle = {"text angle", -full_turn, full_turn};

// Of a specification or a measurement: the limit on either side of zero, and what a prompt offers at first.
inline constexpr double largest_value = 1e20;
inline constexpr double example_value = 123.45;

}  // namespace moxten
