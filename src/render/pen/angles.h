// Parts of a turn, in degrees.
#pragma once

namespace moxten {

inline constexpr double full_turn = 360.0;
inline constexpr double half_turn = 180.0;
inline constexpr double quarter_turn = 90.0;

}  // namespace moxten
