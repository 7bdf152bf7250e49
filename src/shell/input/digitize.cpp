/*
 * Turns a pick or a movement of the pointer into a displacement from the current position.
 * digitize_position treats movement without a pick as a drag, whose speed lives in the shell's
 * DragState between calls; a call that is not a drag clears it. R and A ask for numbers, L lets
 * the user point, and anything else returns nothing.
 */
#include "shell/input/digitize.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numbers.h"
#include "shell/input/prompts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double largest_delta = 10000.0;
constexpr double largest_coordinate = 30000.0;

constexpr double longest_drag = 100.0;  // pixels
constexpr double fast_drag = 0.3 * longest_drag;
constexpr double carried_share = 0.8;

Point ask_relative(Shell& shell) {
    // Braces evaluate their elements from left to right, so x is asked before y.
    return {ask_real(shell, "relative delta x", 0.0, -largest_delta, largest_delta),
            ask_real(shell, "relative delta y", 0.0, -largest_delta, largest_delta)};
}

Point ask_absolute(Shell& shell, Point current) {
    return {ask_real(shell, "absolute x", current.x, -largest_coordinate, largest_coordinate),
            ask_real(shell, "absolute y", current.y, -largest_coordinate, largest_coordinate)};
}

Point locate_from(Shell& shell, Point start) {
    shell.messages.show_message(3, Align::LEFT, "digitize final relative position:  Relative <left mouse>");
    Point end = start;
    while (true) {
        const PickResult pick = pick_point(shell, Feedback::CROSS_HAIR);
        end = pick.point.value_or(end);
        if (pick.is('R', Button::LEFT)) return end - start;
        // Quitting gives a displacement of zero, which the caller receives as a value and not as
        // an absent result.
        if (pick.is('Q')) return {};
    }
}

Point locate(Shell& shell, const Digitizing& from) {
    const auto words = shell.bar.keep_words();
    shell.bar.clear_command_bar();
    aim_at(shell, from.current);

    const bool absolute = from.locate == Locate::RELATIVE_OR_ABSOLUTE;
    shell.messages.show_message(
        3, Align::LEFT,
        absolute ? "digitize position:  Relative (start) <left mouse>  Absolute <middle mouse>"
                 : "digitize position:  Relative (start) <left mouse>");
    Point point = from.current;
    while (true) {
        const PickResult pick = pick_point(shell, Feedback::CROSS_HAIR);
        point = pick.point.value_or(point);
        if (absolute && pick.is('A', Button::MIDDLE)) return point - from.current;
        if (pick.is('R', Button::LEFT)) return locate_from(shell, point);
        if (pick.is('Q')) return {};
    }
}

// The displacement along one axis before it is limited.
double gather_speed(DragAxis& axis, int pixels, double increment) {
    const bool starting = axis.previous_step == 0.0;
    const double step = (starting ? std::clamp(pixels, -1, 1) : pixels) * increment;
    // The carried part survives in full while steps grow, shrinks in proportion when they slow
    // down, and is dropped when the direction turns. With an increment of 1, three movements of 10
    // pixels give 1, 10.8 and 18.8: the first counts as a single pixel, and each step then adds
    // 0.8 of itself to what is carried. A step of 0 makes the next one a start again, which also
    // avoids dividing by zero.
    axis.carried *= starting ? 0.0 : std::clamp(step / axis.previous_step, 0.0, 1.0);
    const double displacement = axis.carried + step;
    axis.carried += carried_share * step;
    axis.previous_step = step;
    return displacement;
}

// In whole pixels. A fast drag stops at the edges of the view, which lie `least` and `most` away.
double limited(const View& view, double displacement, double least, double most) {
    const double pixel = view.pixel_size();
    if (std::abs(displacement) > fast_drag * pixel) {
        displacement = std::clamp(displacement, -longest_drag * pixel, longest_drag * pixel);
        // The view's edges are applied after the limit of 100 pixels and so take precedence. If
        // the current position lies outside the view, a fast drag brings it back in.
        displacement = std::min(std::max(displacement, least), most);
    }
    return round_half_away(displacement * view.transform.scale) * pixel;
}

Point drag(Shell& shell, Pixel moved, const Digitizing& from) {
    // The caller is about to put the pointer back, and the movement would be lost with that.
    if (shell.input.recording()) shell.recorder.record_movement();

    const View& view = shell.drawing.view;
    const Box room{view.window.min - from.current, view.window.max - from.current};
    DragState& state = shell.state.drag;
    return {limited(view, gather_speed(state.x, moved.x, from.increment), room.min.x, room.max.x),
            limited(view, gather_speed(state.y, moved.y, from.increment), room.min.y, room.max.y)};
}

}  // namespace

std::optional<Point> digitize_position(Shell& shell, const PickResult& pick, const Digitizing& from) {
    const Pixel moved = shell.pointer.position() - from.reference;
    if (pick.nothing() && shell.pointer.in_drawing_area() && moved != Pixel{}) {
        return drag(shell, moved, from);
    }

    // A macro never rests, so the rest that takes a drag's speed away is recorded as a key without a meaning.
    const DragState before = std::exchange(shell.state.drag, {});
    // Without this test, every idle call during a recording would add another key to the macro.
    const bool had_speed = before.x.previous_step != 0.0 || before.y.previous_step != 0.0;
    if (pick.nothing() && had_speed && shell.input.recording()) shell.recorder.record_key(' ');

    if (pick.is('R')) return ask_relative(shell);
    if (pick.is('A')) return ask_absolute(shell, from.current) - from.current;
    if (pick.is('L')) return locate(shell, from);
    return std::nullopt;
}

}  // namespace moxten
