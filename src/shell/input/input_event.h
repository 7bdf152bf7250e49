// What the user, or a macro in the user's place, can do.
#pragma once

#include <variant>

#include "platform/input.h"
#include "shell/input/click_kind.h"

namespace moxten {

using Button = MouseButton;

struct TypedKey {
    char character = 0;
};

enum class Arrow { LEFT, RIGHT, UP, DOWN };

// Alt with a letter or a digit.
struct AltKey {
    char character = 0;
};

// An extended key that means nothing to the editor.
struct UnknownKey {};

// At the pointer. F1, F2 and F3 are the left, the middle and the right button.
struct Click {
    Button button = Button::LEFT;
    ClickKind kind = ClickKind::CLICK;
    bool by_key = false;
};

struct CloseRequest {};

// std::monostate is a pass in which nothing happened, though the pointer may have moved.
using InputEvent = std::variant<std::monostate, TypedKey, Arrow, AltKey, UnknownKey, Click, CloseRequest>;

inline bool is_nothing(const InputEvent& event) {
    return std::holds_alternative<std::monostate>(event);
}

// The event of the scan code that follows `extended_key`.
InputEvent extended_key_event(int code);

// One pixel in the arrow's direction, times `pixels`.
Pixel arrow_step(Arrow arrow, int pixels);

}  // namespace moxten
