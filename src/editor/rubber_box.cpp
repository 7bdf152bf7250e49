/*
 * Lets the user stretch a box between the drawing's first and second point until it is accepted or
 * given up.
 */
#include "editor/rubber_box.h"

#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// A box that would start without a size starts towards the upper left of the view instead.
Point visible_corner(const View& view) {
    constexpr double share_of_view = 0.4;
    // The share is less than half, so at scale 1 the corner falls inside the view: a size of 10 by
    // 8 around (0, 0) gives (-4, 3.2).
    const Point reach = view.world_size() * (share_of_view * view.drawing_scale);
    return view.centre + Point{-reach.x, reach.y};
}

}  // namespace

std::optional<Box> pick_window(Shell& shell, std::string_view prompt, char accept_key) {
    DrawingGlobals& drawing = shell.drawing;
    if (drawing.first_point == drawing.second_point) drawing.first_point = visible_corner(drawing.view);
    pointer_to_world_point(shell, drawing.second_point);
    shell.messages.show_message(3, Align::CENTRED, prompt);
    shell.bar.clear_command_bar();

    while (true) {
        const PickResult pick = pick_second_point(shell, Feedback::RUBBER_BOX);
        if (pick.is('Q')) return std::nullopt;
        if (pick.is(accept_key, Button::MIDDLE)) {
            return Box::spanning(drawing.first_point, drawing.second_point);
        }
        if (pick.is('M', Button::LEFT)) {
            // Moving gives up the old corner: both points now coincide, and the box grows anew
            // from here.
            drawing.first_point = drawing.second_point;
            pointer_to_world_point(shell, drawing.second_point);
        } else {
            beep(shell);
        }
    }
}

}  // namespace moxten
