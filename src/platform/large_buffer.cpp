/*
 * Maps the whole capacity at once, so content never moves as it grows, and unmaps it at the end; a
 * capacity of 0 throws too.
 */
#include "platform/large_buffer.h"

#include <sys/mman.h>

#include <new>

namespace moxten {

LargeBuffer::LargeBuffer(std::size_t capacity) {
    void* start =
        mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    room_ = {static_cast<char*>(start), capacity};
    madvise(start, capacity, MADV_HUGEPAGE);  // only a wish
}

LargeBuffer::~LargeBuffer() {
    munmap(room_.data(), room_.size());
}

}  // namespace moxten
