// The equipment word: what the machine has fitted.
#pragma once

#include <cstdint>

namespace moxten {

inline constexpr std::uint16_t coprocessor_bit = 0x0002;

// The co-processor bit is set when the processor has floating point.
std::uint16_t equipment_word();

}  // namespace moxten
