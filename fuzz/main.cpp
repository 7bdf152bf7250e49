// libFuzzer's way into the one target that the build names.
#include <cstddef>
#include <cstdint>

#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    moxten::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
    return 0;
}
