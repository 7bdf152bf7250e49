/*
 * Turns the scan code of an extended key into an event, trying arrows, then button keys, then Alt
 * characters, and turns arrows into pixel steps.
 */
#include "shell/input/input_event.h"

#include <array>
#include <utility>

namespace moxten {
namespace {

constexpr std::array<std::pair<int, Arrow>, 4> arrows = {{
    {scan_code::left, Arrow::LEFT},
    {scan_code::right, Arrow::RIGHT},
    {scan_code::up, Arrow::UP},
    {scan_code::down, Arrow::DOWN},
}};

// F1 alone and with each of the shift keys.
constexpr std::array<std::pair<int, ClickKind>, 4> button_keys = {{
    {scan_code::f1, ClickKind::CLICK},
    {scan_code::shift_f1, ClickKind::CLICK_THEN_HELD},
    {scan_code::control_f1, ClickKind::HELD},
    {scan_code::alt_f1, ClickKind::DOUBLE_CLICK},
}};

constexpr std::array buttons_in_key_order = {Button::LEFT, Button::MIDDLE, Button::RIGHT};

}  // namespace

InputEvent extended_key_event(int code) {
    for (const auto& [scan, arrow] : arrows) {
        if (code == scan) return arrow;
    }
    // Each entry holds the code for the left button; the next two codes are the middle and the
    // right one. With shift_f1 + 2, n is 2 and the result is a right CLICK_THEN_HELD made by key.
    for (const auto& [f1, kind] : button_keys) {
        const int n = code - f1;
        if (n >= 0 && n < std::ssize(buttons_in_key_order)) return Click{buttons_in_key_order[n], kind, true};
    }
    if (const auto character = alt_character(code)) return AltKey{*character};
    return UnknownKey{};
}

Pixel arrow_step(Arrow arrow, int pixels) {
    switch (arrow) {
        case Arrow::LEFT: return {-pixels, 0};
        case Arrow::RIGHT: return {pixels, 0};
        // Screen y grows upwards here, so UP adds and DOWN subtracts.
        case Arrow::UP: return {0, pixels};
        case Arrow::DOWN: return {0, -pixels};
    }
    return {};
}

}  // namespace moxten
