// The connection to the display system. A window needs one for as long as it is open.
#pragma once

#include <memory>
#include <optional>

#include "platform/pixel.h"
#include "platform/window/sdl_library.h"

namespace moxten {

class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    // Nothing when there is no display that anybody could see.
    std::optional<PixelSize> size() const { return size_; }

    // What the panels leave of it.
    PixelSize usable_size() const { return usable_size_; }

    // Only while there is a display.
    const SdlLibrary& sdl() const { return *sdl_; }

private:
    std::unique_ptr<const SdlLibrary> sdl_;
    std::optional<PixelSize> size_;
    PixelSize usable_size_;
};

// Whether a video driver of that name shows nothing.
bool is_off_screen_driver(const char* name);

}  // namespace moxten
