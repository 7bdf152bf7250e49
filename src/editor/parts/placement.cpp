/*
 * Lets the user scale, mirror, turn and drag a part before it goes into the drawing, and shift the
 * texts of results. The part is drawn in XOR, so a second drawing in the same place takes it away,
 * and change() wraps each alteration in two such drawings. run() puts the picture up, loops over
 * picks and takes it off, leaving the outcome in the MovingPart for the caller to put down.
 * Results use ordinary painting and erasing instead.
 */
#include "editor/parts/placement.h"

#include <cmath>

#include "editor/parts/stream_fitting.h"
#include "shell/input/digitize.h"
#include "shell/input/prompts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double largest_multiplier = 100.0;
// Applies to the factor and not to the resulting scale: at scale 50 an answer of 0.4 gives the
// factor 0.008 and is refused.
constexpr double least_scale_factor = 0.01;
constexpr double largest_angle = 359.99;
// In degrees. Smaller turns are skipped, which spares the redraw when the part already lies along
// its stream.
constexpr double least_rotation = 0.01;
constexpr double step_factor_per_digit = 0.5;
constexpr double largest_text_shift = 100.0;  // text heights

class Placement {
public:
    Placement(Shell& shell, MovingPart& part, RepeatInsert& repeat)
        : shell_(shell), part_(part), repeat_(repeat) {}

    void run() {
        // The picture must be up before the first turn, because change() starts by toggling it
        // off.
        toggle_picture();
        turn_along_stream();
        show_words();
        while (true) {
            const PickResult pick = next_pick();
            // "Quit" ends the dialogue just as "Place" does; the part is put down either way.
            if (pick.is('Q') || pick.is('P', Button::MIDDLE)) break;
            act(pick);
            if (!pick.nothing()) show_words();
        }
        toggle_picture();
    }

private:
    void show_words() {
        shell_.bar.set({{dragging_ ? "Drag stop" : "Drag enable", 'D'},
                        {"Scale", 'S'},
                        {"Horizontal mirror", 'H'},
                        {"Vertical mirror", 'V'},
                        {"Rotate", 'R'}});
        if (!repeat_.active) shell_.bar.append({"Insert this part repeatedly", 'I'});
        shell_.messages.show_status_word(repeat_.active ? "repeated" : "insert");
        shell_.messages.show_message(
            3, Align::CENTRED,
            dragging_ ? "position part:<cursor keys or mouse>  Locate=digitize  Place<middle mouse>"
                      : "Place part <middle mouse>");
    }

    PickResult next_pick() {
        if (dragging_ && pointer_held_) pointer_to_world_point(shell_, part_.insertion());
        // Taken after the pointer was set on the insertion point, so that a drag is measured from
        // there.
        reference_ = shell_.pointer.position();
        return pick_point(shell_, Feedback::COMMAND_BAR);
    }

    void act(const PickResult& pick) {
        if (const auto digit = pick.digit()) {
            // Digit 0 gives a step factor of 0.5, 1 gives 1.0 and 9 gives 5.0.
            shell_.state.step_factors.part = step_factor_per_digit * (*digit + 1);
            return;
        }
        switch (pick.key()) {
            case 'S': return ask_scales();
            case 'H': return scale_by({-1.0, 1.0});
            case 'V': return scale_by({1.0, -1.0});
            case 'R': return ask_angle();
            case 'D': dragging_ = !dragging_; return;
            // From now on the words no longer offer this, and the next insert skips the file menu.
            case 'I': repeat_.active = true; return;
            default: return steer(pick);
        }
    }

    double ask_factor(std::string_view name, double scale) {
        const double size = std::abs(scale);
        // The user answers with the new scale, and dividing by the present size turns it into a
        // factor. At scale -2 an answer of 3 gives 1.5 and so -3, which keeps the mirror; -3 gives
        // -1.5 and so 3, which undoes it. The size is not zero, since scales start at 1 and tiny
        // factors are refused.
        return ask_real(shell_, name, size, -largest_multiplier, largest_multiplier) / size;
    }

    void ask_scales() {
        // Braces fix the order of evaluation, so the horizontal question comes first. If either
        // factor is too small, neither is applied.
        const Point factors = {ask_factor("part horizontal scale multiplier", part_.scales().x),
                               ask_factor("part vertical scale multiplier", part_.scales().y)};
        if (std::abs(factors.x) >= least_scale_factor && std::abs(factors.y) >= least_scale_factor) {
            scale_by(factors);
        } else {
            shell_.messages.show_message(2, Align::LEFT, "scale too small");
        }
    }

    void ask_angle() {
        // The answer is the new total angle, so just the difference is turned: from 30 to 90 is a
        // turn of 60.
        const double present = part_.angle();
        rotate_by(ask_real(shell_, "part angle of rotation", present, -largest_angle, largest_angle) -
                  present);
    }

    void steer(const PickResult& pick) {
        if (!dragging_) return;
        // Uses the flag as it stood during the pick; it is renewed two lines below. Once the
        // pointer has left the drawing area, next_pick() stops pulling it back, and steps have the
        // size of one pixel until it returns.
        const double factor = pointer_held_ ? shell_.state.step_factors.part : 1.0;
        const double increment = factor * shell_.drawing.view.pixel_size();
        pointer_held_ = shell_.pointer.in_drawing_area();
        const auto offset = digitize_position(shell_, pick, {part_.insertion(), reference_, increment});
        if (!offset) return;
        change([&] { part_.move_by(*offset); });
        // A located part may now lie on another stream, so it is turned again at its new place.
        if (pick.is('L')) turn_along_stream();
    }

    void turn_along_stream() { rotate_by(rotation_along_stream(shell_.drawing, part_)); }

    void scale_by(Point factors) {
        change([&] { part_.scale_by(factors); });
    }

    void rotate_by(double degrees) {
        if (std::abs(degrees) > least_rotation) change([&] { part_.rotate_by(degrees); });
    }

    template <typename Change>
    void change(Change make) {
        // Takes the old picture away only if the part is still exactly as last drawn, so the part
        // must not be altered outside this function while its picture is up.
        toggle_picture();
        make();
        toggle_picture();
    }

    void toggle_picture() {
        const auto output = shell_.pen.output_to(OUTPUT_SCREEN_XOR);
        // The items keep the part's own coordinates, so the insertion point is added while
        // drawing. That is why a move needs no change to the items.
        shell_.renderer.walk_draw_items(part_.items(), {.displacement = {part_.insertion()}});
    }

    Shell& shell_;
    MovingPart& part_;
    RepeatInsert& repeat_;
    bool dragging_ = false;
    bool pointer_held_ = true;  // on the insertion point of a drag, until it escapes to the command bar
    Pixel reference_;           // where the pointer was before the last pick
};

}  // namespace

void place_part(Shell& shell, MovingPart& part, RepeatInsert& repeat) {
    Placement(shell, part, repeat).run();
}

void relocate_results(Shell& shell, const MovingPart& results) {
    shell.messages.show_status_word("results");
    shell.bar.set({{"Relocate results", 'R'}});
    // No displacement is needed, since results are read with the origin as insertion point.
    shell.renderer.walk_draw_items(results.items());
    while (true) {
        shell.messages.show_message(3, Align::CENTRED,
                                    "position results: Relocate results<left mouse>    Place<middle mouse>");
        const PickResult pick = pick_point(shell, Feedback::NONE);
        if (pick.is('Q') || pick.is('P', Button::MIDDLE)) break;
        if (!pick.is('R', Button::LEFT)) continue;

        const double heights =
            ask_real(shell, "text reposition as a multiple of results text height (0 = none)", 0.0,
                     -largest_text_shift, largest_text_shift);
        // The erase has to come before the shift, while the texts are still where they were
        // painted.
        shell.renderer.walk_draw_items(results.items(), {Paint::ERASE});
        // Shifts add up, as each one starts from the texts as they now are: 2 followed by -2
        // brings them back.
        transform_items(results.items(), EditTransform::shift_texts(heights));
        shell.renderer.walk_draw_items(results.items());
    }
    // The insert command paints the items again once they are put down.
    shell.renderer.walk_draw_items(results.items(), {Paint::ERASE});
}

}  // namespace moxten
