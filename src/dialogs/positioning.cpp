/*
 * Turns picks into displacements, one step at a time. Reading a key records where the pointer was,
 * and applying that pick uses the record, so the two calls must alternate in that order.
 */
#include "dialogs/positioning.h"

#include "shell/shell.h"

namespace moxten {

Positioning::Positioning(Shell& shell, double& step_factor, Locate locate)
    : shell_(shell), step_factor_(step_factor), locate_(locate) {
    show_position_menu();
}

void Positioning::show_position_menu() {
    shell_.bar.set({{dragging_ ? "Drag stop" : "Drag enable", 'D'},
                    {"Relative", 'R'},
                    {"Locate (digitize movement positions)", 'L'}});
    if (locate_ == Locate::RELATIVE_OR_ABSOLUTE) shell_.bar.append({"Absolute", 'A'});
}

PickResult Positioning::read_position_key(Point current) {
    if (dragging_) pointer_to_world_point(shell_, current);
    // Taken after the pointer is moved to the current place, so that with dragging on the
    // reference lies there.
    reference_ = shell_.pointer.position();
    const PickResult pick = pick_second_point(shell_, Feedback::COMMAND_BAR);
    return pick.is(Button::MIDDLE) ? PickResult{'Q'} : pick;
}

std::optional<Point> Positioning::apply_position_key(const PickResult& pick, Point current) {
    if (const auto digit = pick.digit()) {
        // Digit 0 gives 0.5, 1 gives 1 and 9 gives 5, in pixels of the view.
        step_factor_ = (*digit + 1) * 0.5;
        return std::nullopt;
    }
    if (pick.is('D')) {
        dragging_ = !dragging_;
        show_position_menu();
        return std::nullopt;
    }
    // While dragging is on, any other pick goes on to be digitized.
    if (!dragging_ && !pick.is('R') && !pick.is('A') && !pick.is('L')) return std::nullopt;

    const double increment = shell_.drawing.view.pixel_size() * step_factor_;
    const auto displacement = digitize_position(shell_, pick, {current, reference_, increment, locate_});
    if (!dragging_) shell_.messages.clear_message(3);
    return displacement;
}

}  // namespace moxten
