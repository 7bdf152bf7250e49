// fpucheck tells a batch file whether the machine has a math co-processor.
#pragma once

#include <cstdint>
#include <iosfwd>

namespace moxten {

// The exit code: 1 when the equipment word shows one, else 0.
int probe_coprocessor(std::uint16_t equipment, std::ostream& console);

}  // namespace moxten
