/*
 * Keeps the manager's page count in step with one block of heap memory: what allocate takes off,
 * release puts back.
 */
#include "platform/expanded_memory.h"

namespace moxten {
namespace {

// Version 3.2, one hexadecimal digit for each side of the point.
constexpr int least_version = 0x32;
constexpr int too_few_pages_status = 0x88;

}  // namespace

bool ExpandedMemory::detect() const {
    return manager_.installed && manager_.detection_status == 0 && manager_.version >= least_version;
}

int ExpandedMemory::unallocated_pages() const {
    check_status();
    return manager_.free_pages;
}

std::span<std::uint8_t> ExpandedMemory::allocate(int pages) {
    // Pages already held count as free again: with 3 of 4 held, a request for 4 succeeds. They are
    // gone even when the request is refused.
    release();
    if (pages < 1 || pages > manager_.free_pages) throw ExpandedMemoryError(too_few_pages_status);
    manager_.free_pages -= pages;
    frame_.resize(pages * page_size);
    return frame_;
}

void ExpandedMemory::release() {
    check_status();
    manager_.free_pages += static_cast<int>(frame_.size() / page_size);
    frame_.clear();
}

void ExpandedMemory::check_status() const {
    if (manager_.status != 0) throw ExpandedMemoryError(manager_.status);
}

}  // namespace moxten
