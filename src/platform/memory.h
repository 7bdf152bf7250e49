// How much memory the host has to spare.
#pragma once

#include <cstdint>

namespace moxten {

// In bytes.
std::int64_t available_memory();

}  // namespace moxten
