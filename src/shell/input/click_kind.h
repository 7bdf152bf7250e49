// What a sequence of presses and releases amounts to.
#pragma once

namespace moxten {

enum class ClickKind {
    NONE = 0,
    HELD = 1,
    CLICK = 2,
    CLICK_THEN_HELD = 3,
    DOUBLE_CLICK = 4,
    DOUBLE_CLICK_THEN_HELD = 5,
    RELEASE_THEN_HELD = 6,
    RELEASE_THEN_CLICK = 7,
};

}  // namespace moxten
