// Room for megabytes of output. Only what is filled takes memory, and the host is asked to give it in large
// pages: fetching it 4 KB at a time can take longer than working out what goes into it.
#pragma once

#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>

namespace moxten {

class LargeBuffer {
public:
    // Throws std::bad_alloc when the host has no such room.
    explicit LargeBuffer(std::size_t capacity);
    LargeBuffer(const LargeBuffer&) = delete;
    LargeBuffer& operator=(const LargeBuffer&) = delete;
    ~LargeBuffer();

    // Adds nothing unless all of it fits.
    [[nodiscard]] bool append(std::string_view bytes) {
        if (bytes.size() > room_.size() - size_) return false;
        std::memcpy(room_.data() + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
        return true;
    }

    std::string_view content() const { return {room_.data(), size_}; }
    std::size_t room() const { return room_.size() - size_; }  // what append still takes

private:
    std::span<char> room_;
    std::size_t size_ = 0;
};

}  // namespace moxten
