// A disk that fills: a file system of a few pages of memory, mounted over a test's folder while it lasts.
#pragma once

#include <cstddef>
#include <string>

namespace moxten {

// The test process takes a mount namespace of its own for it, so that nothing outside sees the mount. Where
// the host allows none, as a container may not, nothing is mounted.
class [[nodiscard]] SmallDisk {
public:
    SmallDisk(std::string folder, std::size_t bytes);
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk();

    bool is_mounted() const { return mounted_; }

    // Takes the room of the disk with a file of that name, until about `room` bytes are left, a page or so.
    void fill(const std::string& name, std::size_t room) const;

private:
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace moxten
