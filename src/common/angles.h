// Angles are degrees, counted from +x towards +y.
#pragma once

#include <cmath>
#include <numbers>

namespace moxten {

inline constexpr double full_turn = 360.0;
inline constexpr double half_turn = 180.0;
inline constexpr double quarter_turn = 90.0;
inline constexpr double degrees_to_radians = std::numbers::pi / half_turn;

// From 0 up to, but not including, 360.
inline double reduced_angle(double degrees) {
    const double angle = std::fmod(degrees, full_turn);
    return angle < 0.0 ? angle + full_turn : angle;
}

}  // namespace moxten
