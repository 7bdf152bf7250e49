#include "platform/equipment.h"

#include <cfenv>

namespace moxten {

std::uint16_t equipment_word() {
    // The C library offers floating-point exceptions only where a unit is there to raise them.
    return FE_ALL_EXCEPT != 0 ? coprocessor_bit : 0;
}

}  // namespace moxten
