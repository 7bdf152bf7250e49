// Expanded memory: a few pages from the heap behind the operations of its manager.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace moxten {

// The manager failed after it had been detected. This ends the program, with the status as exit code.
class ExpandedMemoryError : public std::runtime_error {
public:
    explicit ExpandedMemoryError(int status) : std::runtime_error("EMM fatal error"), status_(status) {}

    int status() const { return status_; }

private:
    int status_;
};

struct ExpandedMemoryManager {
    bool installed = true;
    int version = 0x40;  // a digit on each side of the point
    int free_pages = 4;
    int detection_status = 0;  // a status other than 0 is an error
    int status = 0;            // of every operation after the detection
};

// All operations but `detect` throw ExpandedMemoryError when the manager reports an error.
class ExpandedMemory {
public:
    static constexpr std::size_t page_size = 16384;

    // Whether there is a working manager of version 3.2 or later.
    bool detect() const;

    int unallocated_pages() const;

    // Takes the pages under the one handle and maps them in order. They stay in place until `release`.
    std::span<std::uint8_t> allocate(int pages);
    void release();

    ExpandedMemoryManager& manager() { return manager_; }

private:
    void check_status() const;

    ExpandedMemoryManager manager_;
    std::vector<std::uint8_t> frame_;
};

}  // namespace moxten
