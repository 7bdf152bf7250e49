// The ways in which a real becomes a whole number. None of them wraps round: a value beyond the range of
// the result gives the nearest one inside it, and a value that is not a number gives 0.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace moxten {

// Towards zero.
constexpr int truncate_to_int(double value) {
    // Half of the range, so that two results can still be added or subtracted.
    constexpr int limit = std::numeric_limits<int>::max() / 2;
    if (value > -limit && value < limit) return static_cast<int>(value);
    if (value > 0.0) return limit;
    return value < 0.0 ? -limit : 0;
}

// To the nearest, a half away from zero. This is how a world point becomes a pixel.
constexpr int round_half_away(double value) {
    return truncate_to_int(value > 0.0 ? value + 0.5 : value - 0.5);
}

// To the nearest, a half to the even neighbour.
inline int double_to_int(double value) {
    return truncate_to_int(std::nearbyint(value));
}

// As double_to_int, over the full range of 32 bits.
inline std::int32_t double_to_long(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::isnan(value)) return 0;
    return static_cast<std::int32_t>(
        std::fmin(std::fmax(std::nearbyint(value), Limits::min()), Limits::max()));
}

}  // namespace moxten
