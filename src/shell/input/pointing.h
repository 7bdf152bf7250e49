// The pointing loop, from which every command gets its next input: a command word, a key, or a button with
// the point under the pointer.
#pragma once

#include <optional>

#include "common/point.h"
#include "common/text.h"
#include "model/picking.h"
#include "shell/input/input_event.h"

namespace moxten {

class Shell;

// What follows the pointer. The anchor is the drawing's first point.
enum class Feedback {
    NONE = 0,  // the arrow keys and the digits are results
    POINTER = 1,
    CROSS_HAIR = 2,
    RIGHT_ANGLE = 3,  // the right button changes between horizontal and vertical
    RUBBER_LINE = 4,
    RUBBER_BOX = 5,   // the right button exchanges the first point and the pointer
    COMMAND_BAR = 6,  // digits are results; gives nothing when the pointer moves or has rested
    TYPING = 16,      // as NONE, with the cross; "Quit" gives Enter
};

// The keys that the arrows give with Feedback::NONE and Feedback::TYPING.
namespace arrow_key {
inline constexpr char right = 28;
inline constexpr char left = 29;
inline constexpr char down = 30;
inline constexpr char up = 31;
}  // namespace arrow_key

struct PickResult {
    char typed = 0;  // the key as it was typed, or that of the command word; 0 for a button
    std::optional<Button> button = {};

    // Comes with a button, and with a typed key when the pointer has moved during the pick.
    std::optional<Point> point = {};

    bool closes_window = false;  // the "Quit" that nothing may refuse

    char key() const { return upper_case(typed); }

    bool is(char letter) const { return key() == letter; }
    bool is(Button which) const { return button == which; }
    bool is(char letter, Button which) const { return is(letter) || is(which); }

    // Only Feedback::COMMAND_BAR ends like this.
    bool nothing() const { return typed == 0 && !button; }

    std::optional<int> digit() const {
        return is_digit(typed) ? std::optional<int>(typed - '0') : std::nullopt;
    }
};

// The cursor style of the working attributes.
Feedback cursor_feedback(const Shell& shell);

// Closing the window picks "Quit". How a button was pressed is left in the state's pick_modifier.
PickResult pick_point(Shell& shell, Feedback feedback);

// As pick_point; the point, when there is one, also becomes the drawing's second point.
PickResult pick_second_point(Shell& shell, Feedback feedback);

// The pixel of a point of the drawing. It may lie off the screen.
Pixel screen_point(const Shell& shell, Point world);

void pointer_to_world_point(Shell& shell, Point world);

// Puts both the pointer and the drawing's second point there.
void aim_at(Shell& shell, Point world);

// Texts included, among the kinds of the state's pick mask.
std::optional<Pick> pick_nearest_item(Shell& shell, Point point);

}  // namespace moxten
