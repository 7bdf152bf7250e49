// The graphics modes that can be set. A mode is a size and a number of colours.
#pragma once

#include <optional>
#include <string_view>

#include "platform/pixel.h"

namespace moxten {

struct GraphicsMode {
    std::string_view name;    // as FG_DISPLAY gives it
    std::optional<int> code;  // as GRAPHICS_MODE of the settings file gives it
    PixelSize size;
    int colours = 0;
};

std::optional<GraphicsMode> mode_with_code(int code);

// Without regard to case.
std::optional<GraphicsMode> mode_named(std::string_view name);

// 1024 x 768, or 640 x 480 on a smaller desktop.
GraphicsMode mode_for_desktop(PixelSize desktop);

}  // namespace moxten
