/*
 * Runs a pick from its first event to its result. PointingLoop takes events from the shell's
 * input, and std::visit sends each to the handle overload for its type until one returns a
 * PickResult. Passes without an event go to follow_pointer, which updates the feedback and counts
 * how long the pointer has rested. What belongs to a single pick lives in the loop object; the
 * arrow step, the pick modifier and the drawing's first and second points live in the shell and
 * carry over to later picks.
 */
#include "shell/input/pointing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/numbers.h"
#include "shell/input/rubber_band.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// A drawing with a finer grid than this, or with a spacing of zero, does not snap.
constexpr double least_snap_spacing = 0.1;
constexpr int passes_before_status = 200;
// Counted in passes of the loop, not in time, so the wait depends on how long a pass takes.
constexpr int passes_before_giving_up = 100;  // with Feedback::COMMAND_BAR

char key_of(Arrow arrow) {
    switch (arrow) {
        case Arrow::LEFT: return arrow_key::left;
        case Arrow::RIGHT: return arrow_key::right;
        case Arrow::UP: return arrow_key::up;
        case Arrow::DOWN: return arrow_key::down;
    }
    return 0;
}

// Each handler gives the result, or nothing when the loop goes on.
class PointingLoop {
public:
    PointingLoop(Shell& shell, Feedback feedback)
        : shell_(shell),
          feedback_(feedback),
          snapping_(snaps(shell, feedback)),
          band_(shell.device, feedback, shell.drawing.attributes.current.line_colour),
          start_(shell.pointer.position()),
          last_position_(start_) {}

    PickResult run() {
        const bool cross = feedback_ == Feedback::RIGHT_ANGLE || feedback_ == Feedback::RUBBER_LINE ||
                           feedback_ == Feedback::TYPING;
        const auto look = shell_.pointer.with_look({cross ? PointerShape::CROSS : PointerShape::ARROW});
        while (true) {
            const InputEvent event = shell_.input.next_event();
            // Taken before it is handled, so that a click is recorded while the pointer is still
            // where the user clicked. Handlers may move the pointer or start and stop a recording.
            shell_.input.take_event();
            if (const auto result = std::visit([this](auto what) { return handle(what); }, event)) {
                return *result;
            }
        }
    }

private:
    using Outcome = std::optional<PickResult>;

    // Looks at how the previous pick was made, so it must run before this pick stores its own
    // modifier. After a double click or a click then held, the next pick is free of the grid.
    static bool snaps(const Shell& shell, Feedback feedback) {
        const PickModifier previous = shell.state.pointing.pick_modifier;
        return (feedback == Feedback::CROSS_HAIR || feedback == Feedback::RUBBER_LINE) &&
               previous != PickModifier::CLICK_THEN_HELD && previous != PickModifier::DOUBLE_CLICK &&
               shell.drawing.snap_spacing >= least_snap_spacing;
    }

    // In these modes arrows and digits are results for the caller; otherwise arrows move the
    // pointer.
    bool passes_keys_on() const { return feedback_ == Feedback::NONE || feedback_ == Feedback::TYPING; }
    char quit_key() const { return feedback_ == Feedback::TYPING ? enter_key : 'Q'; }

    Outcome handle(std::monostate) {
        const Outcome outcome = follow_pointer();
        if (!outcome) shell_.input.idle();
        return outcome;
    }

    Outcome handle(TypedKey key) {
        if (key.character == control_k_key) {
            toggle_recording();
            return std::nullopt;
        }
        if (is_digit(key.character) && !passes_keys_on() && feedback_ != Feedback::COMMAND_BAR) {
            // The digit sets the arrow step in pixels for this and later picks: '7' gives 7, and
            // '0' gives 1, since a step of 0 would stop the arrows from moving.
            shell_.state.pointing.step = std::max(key.character - '0', 1);
            return std::nullopt;
        }
        PickResult result{key.character};
        // The comparison is with the position at the start of the pick, so a pointer that went
        // away and came back gives no point.
        if (shell_.pointer.position() != start_ && shell_.pointer.in_drawing_area()) {
            result.point = aimed_point();
        }
        return result;
    }

    Outcome handle(Arrow arrow) {
        if (passes_keys_on()) return PickResult{key_of(arrow)};
        const Pixel step = arrow_step(arrow, shell_.state.pointing.step);
        shell_.pointer.set_pointer_position(shell_.pointer.position() + step);
        // Checked at once, because with Feedback::COMMAND_BAR a move within the drawing area ends
        // the pick.
        return follow_pointer();
    }

    Outcome handle(AltKey key) {
        // An Alt key in a playing macro does nothing, so one macro cannot start another from here.
        if (shell_.player.playing()) return std::nullopt;
        shell_.recorder.record_alt_key(key.character);
        shell_.player.start_macro(key.character);
        return std::nullopt;
    }

    Outcome handle(UnknownKey) {
        beep(shell_);
        return std::nullopt;
    }

    Outcome handle(CloseRequest) {
        // Recorded as the quit key, because EventSource leaves close requests out of the
        // recording.
        if (shell_.input.recording()) shell_.recorder.record_key(quit_key());
        return PickResult{.typed = quit_key(), .closes_window = true};
    }

    Outcome handle(Click click) {
        const bool on_bar = !shell_.pointer.in_drawing_area();
        // On the bar a double or held click of the mouse is ignored, but the same kind made with a
        // function key still picks the word.
        if (on_bar && click.kind != ClickKind::CLICK && !click.by_key) return std::nullopt;
        shell_.state.pointing.pick_modifier = click.kind;
        if (on_bar) return pick_word();

        if (click.button == Button::RIGHT && click.kind == ClickKind::CLICK && toggle()) {
            return follow_pointer();
        }
        return PickResult{.button = click.button, .point = picked_point(click.kind)};
    }

    Outcome pick_word() {
        const char key = shell_.bar.key_at(shell_.pointer.position().x);
        if (key == 0 || (feedback_ == Feedback::TYPING && key != 'Q')) return std::nullopt;
        // The word's own key is recorded, before "Quit" is turned into the key that fits the
        // feedback.
        if (shell_.input.recording()) shell_.recorder.record_command_pick(key);
        return PickResult{key == 'Q' ? quit_key() : key};
    }

    // Whether the feedback has a use for the right button.
    bool toggle() {
        if (feedback_ == Feedback::RIGHT_ANGLE) {
            first_leg_ = first_leg_ == FirstLeg::HORIZONTAL ? FirstLeg::VERTICAL : FirstLeg::HORIZONTAL;
        } else if (feedback_ == Feedback::RUBBER_BOX) {
            // The new first point is worked out before the pointer moves. With the first point at
            // (10, 20) and the pointer over (50, 60), the first point becomes (50, 60) and the
            // pointer goes to (10, 20), so the box stays the same and the other corner can be
            // moved.
            pointer_to_world_point(shell_, std::exchange(shell_.drawing.first_point, pointed_point()));
        }
        return feedback_ == Feedback::RIGHT_ANGLE || feedback_ == Feedback::RUBBER_BOX;
    }

    void toggle_recording() {
        if (shell_.player.playing()) return;
        if (shell_.recorder.recording()) {
            shell_.recorder.stop_macro_recording();
        } else {
            shell_.recorder.start_macro_recording();
        }
    }

    // Under the pointer, on the snap grid.
    Point pointed_point() const {
        const Pixel pointer = shell_.pointer.position();
        const Point point = shell_.drawing.view.to_world(pointer.x, pointer.y);
        return snapping_ ? on_grid(point, shell_.drawing.snap_spacing) : point;
    }

    // The same, but with a right angle the end of its first leg.
    Point aimed_point() const {
        const Point point = pointed_point();
        if (feedback_ != Feedback::RIGHT_ANGLE) return point;
        const Point anchor = shell_.drawing.first_point;
        // With the anchor at (10, 20) and the pointer over (50, 60), a horizontal first leg ends
        // at (50, 20) and a vertical one at (10, 60).
        return first_leg_ == FirstLeg::HORIZONTAL ? Point{point.x, anchor.y} : Point{anchor.x, point.y};
    }

    Point picked_point(ClickKind kind) {
        DrawingGlobals& drawing = shell_.drawing;
        const Point point = aimed_point();
        // These two kinds ask for the nearest item. If none is found, the aimed point is used as
        // for a plain click.
        if (kind == ClickKind::DOUBLE_CLICK || kind == ClickKind::HELD) {
            if (const auto pick =
                    nearest_item(drawing.elements, drawing.layers, point, shell_.state.pick_options())) {
                pointer_to_world_point(shell_, pick->nearest.point);
                return pick->nearest.point;
            }
        }
        // Until now just the picture was on the grid; here the pointer itself moves there, to
        // match the point that is returned.
        if (snapping_) pointer_to_world_point(shell_, point);
        return point;
    }

    Outcome follow_pointer() {
        const Pixel position = shell_.pointer.position();
        const bool moved = position != std::exchange(last_position_, position);
        const bool in_drawing_area = shell_.pointer.in_drawing_area();
        // The count stops at 201, one past passes_before_status, so the test for equality below
        // holds once for each rest and the status line is not rewritten on later passes. Moving,
        // or leaving the drawing area, starts it again from 0.
        passes_at_rest_ = moved || !in_drawing_area ? 0 : std::min(passes_at_rest_, passes_before_status) + 1;

        if (feedback_ == Feedback::COMMAND_BAR) {
            // Over the bar the user may take any time to choose. In the drawing area a move ends
            // the pick at once, and rest ends it on the hundredth pass in a row.
            if (!in_drawing_area || (!moved && passes_at_rest_ < passes_before_giving_up)) {
                return std::nullopt;
            }
            shell_.state.pointing.pick_modifier = PickModifier::NONE;
            return PickResult{};
        }
        show_feedback();
        if (passes_at_rest_ == passes_before_status) show_status_line();
        return std::nullopt;
    }

    // Only the picture snaps: a pointer put back on the grid after each small move could never leave.
    void show_feedback() {
        std::optional<Pixel> snapped;
        if (snapping_ && shell_.pointer.in_drawing_area()) snapped = screen_point(shell_, pointed_point());
        shell_.pointer.show_at(snapped);
        band_.show(RubberBand::Shape{screen_point(shell_, shell_.drawing.first_point),
                                     snapped.value_or(shell_.pointer.position()), first_leg_});
    }

    void show_status_line() {
        // Asked for once in a pick and then kept, so later status lines show the same figure.
        if (!free_kilobytes_) free_kilobytes_ = shell_.host.free_memory() / 1024;
        const Point point = pointed_point();
        const Point offset = point - shell_.drawing.first_point;
        shell_.messages.show_message(1, Align::RIGHT,
                                     formatted("%lldK dx %.1f dy %.1f  x %.1f y %.1f", *free_kilobytes_,
                                               offset.x, offset.y, point.x, point.y));
    }

    Shell& shell_;
    Feedback feedback_;
    bool snapping_;
    RubberBand band_;
    FirstLeg first_leg_ = FirstLeg::HORIZONTAL;

    // start_ must stay declared before last_position_, which is initialised from it.
    Pixel start_;
    Pixel last_position_;
    int passes_at_rest_ = 0;
    std::optional<long long> free_kilobytes_;
};

}  // namespace

Feedback cursor_feedback(const Shell& shell) {
    // A file may hold any number here.
    const auto style = static_cast<Feedback>(shell.drawing.attributes.current.cursor_style);
    // The range leaves out COMMAND_BAR and TYPING too, so a stored 6 or 16 gives POINTER just as a
    // negative number does.
    return style >= Feedback::NONE && style <= Feedback::RUBBER_BOX ? style : Feedback::POINTER;
}

PickResult pick_point(Shell& shell, Feedback feedback) {
    return PointingLoop(shell, feedback).run();
}

PickResult pick_second_point(Shell& shell, Feedback feedback) {
    const PickResult result = pick_point(shell, feedback);
    // A result without a point leaves the old second point in place.
    if (result.point) shell.drawing.second_point = *result.point;
    return result;
}

Pixel screen_point(const Shell& shell, Point world) {
    const Point device = shell.drawing.view.transform.to_device(world);
    // Adding a half before truncating rounds to the nearest pixel: 12.4 gives 12 and 12.6 gives
    // 13.
    return {truncate_to_int(device.x + 0.5), truncate_to_int(device.y + 0.5)};
}

// A point off the screen puts the pointer at the nearest place it may go, since
// set_pointer_position clamps.
void pointer_to_world_point(Shell& shell, Point world) {
    shell.pointer.set_pointer_position(screen_point(shell, world));
}

void aim_at(Shell& shell, Point world) {
    // The second point keeps the exact coordinates, while the pointer is rounded to a pixel and
    // clamped. Reading the point back from the pointer would lose that precision.
    shell.drawing.second_point = world;
    pointer_to_world_point(shell, world);
}

std::optional<Pick> pick_nearest_item(Shell& shell, Point point) {
    return pick_nearest_item(shell.drawing.elements, shell.drawing.layers, point, shell.state.pick_options());
}

}  // namespace moxten
