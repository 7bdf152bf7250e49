/*
 * Tests a single bit of the equipment word and prints a message only when it is clear.
 */
#include "tools/fpucheck/probe.h"

#include <ostream>

#include "platform/equipment.h"

namespace moxten {

int probe_coprocessor(std::uint16_t equipment, std::ostream& console) {
    if ((equipment & coprocessor_bit) != 0) return 1;
    console << "No co-processor installed\n";
    return 0;
}

}  // namespace moxten
