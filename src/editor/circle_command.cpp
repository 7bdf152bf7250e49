/*
 * Shapes a circle, an ellipse or an arc on the screen and adds it to the drawing at the end. The
 * loop in run hands each pick to act, which may end the loop, change the step or move the handle;
 * reshape then takes the old band away, reads radius, aspect or angle from the handle according to
 * the step, and draws a new band. Centre and handle are the drawing's own first and second point,
 * so a helper that moves the second point moves the handle. Finally finish turns the band that is
 * still standing into an arc element.
 */
#include "editor/circle_command.h"

#include <algorithm>
#include <array>

#include "common/angles.h"
#include "common/numbers.h"
#include "dialogs/grid_snap.h"
#include "dialogs/settings.h"
#include "model/constructors.h"
#include "shell/input/digitize.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double min_aspect = 0.1;
constexpr double max_aspect = 10.0;
constexpr double step_factor_per_digit = 0.3;

// What the second point shapes.
enum class Step { ASPECT, RADIUS, BEGIN_ANGLE, END_ANGLE };

struct StepWords {
    char accept;        // does what the middle button does
    CommandWord other;  // changes between radius and aspect
    std::string_view prompt;
};

// The rows stand in the order of Step, whose value is the index. R and A trade places in the first
// two: R accepts while the radius is shaped, but changes the step while the aspect is.
constexpr std::array<StepWords, 4> step_words = {{
    {'A', {"Radius", 'R'}, "draw elipse:   Move<left mouse>   Aspect(arc)<middle mouse>  Grid<rt mouse>"},
    {'R', {"Aspect", 'A'}, "draw circle:   Move<left mouse>   Radius(arc)<middle mouse>  Grid<rt mouse>"},
    {'B', {}, "set begin angle:   Begin(arc angle)<middle mouse>   Grid<right mouse>"},
    {'E', {}, "set end angle:   End(arc angle)<middle mouse>   Grid<right mouse>"},
}};

// The arc and its spoke, as they stand on the screen in XOR.
struct RubberArc {
    // Kept exactly as drawn, because XOR removes a figure only when the same figure is drawn
    // again.
    Arc arc;
    Point spoke_end;
    LineAttributes line;
};

class CircleCommand {
public:
    explicit CircleCommand(Shell& shell)
        : shell_(shell),
          drawing_(shell.drawing),
          centre_(shell.drawing.first_point),
          handle_(shell.drawing.second_point) {}

    void run() {
        show_words();
        reshape();
        while (!done_) {
            const PickResult pick = next_pick();
            act(pick);
            snapped_ = pick.is('G', Button::RIGHT);
        }
        finish();
    }

private:
    const StepWords& words() const { return step_words[static_cast<std::size_t>(step_)]; }
    bool sizing() const { return step_ == Step::RADIUS || step_ == Step::ASPECT; }

    void show_words() {
        shell_.bar.set({{"Set", 'S'}, {"Locate", 'L'}});
        if (sizing()) shell_.bar.insert_command_word(words().other, 2);
        shell_.messages.show_status_word("circle");
        shell_.messages.show_message(3, Align::CENTRED, words().prompt);
    }

    PickResult next_pick() {
        // The pointer is put on the handle before its position is read, so that reference_ is
        // where the next movement starts.
        if (dragging_) pointer_to_world_point(shell_, handle_);
        reference_ = shell_.pointer.position();
        return pick_point(shell_, Feedback::COMMAND_BAR);
    }

    void act(const PickResult& pick) {
        if (pick.is('Q')) {
            done_ = true;
        } else if (step_ == Step::RADIUS && pick.is('M', Button::LEFT)) {
            move_centre(pick.point.value_or(handle_));
        } else if (pick.is('G', Button::RIGHT)) {
            handle_ = pick.point.value_or(handle_);
            // Snaps the drawing's second point, which is the handle, so the picked point has to be
            // stored there first.
            snap_cursor_to_grid(drawing_, SnapToGrid::ALWAYS);
            reshape();
        } else if (pick.is(words().accept, Button::MIDDLE)) {
            accept();
        } else if (sizing() && pick.is(words().other.key)) {
            begin_step(step_ == Step::RADIUS ? Step::ASPECT : Step::RADIUS);
        } else if (pick.is('S')) {
            set();
        } else if (const auto digit = pick.digit()) {
            // Digit 0 gives 0.3, digit 2 gives 0.9 and digit 9 gives 3.0. The factor is kept in
            // the shell and outlasts this command.
            shell_.state.step_factors.circle = step_factor_per_digit * (*digit + 1);
        } else {
            steer(pick);
        }
    }

    void move_centre(Point place) {
        handle_ = place;
        if (snapped_) snap_cursor_to_grid(drawing_, SnapToGrid::WHEN_NEAR);
        // Copied after the snap, which may have moved the handle. Centre and handle now coincide,
        // so reshape finds radius 0, shows no band, and sizing starts anew from here.
        centre_ = handle_;
        reshape();
    }

    void accept() {
        done_ = step_ == Step::END_ANGLE;
        // Radius and aspect both lead to the begin angle, and that leads to the end angle.
        if (!done_) begin_step(sizing() ? Step::BEGIN_ANGLE : Step::END_ANGLE);
    }

    void begin_step(Step step) {
        step_ = step;
        // Puts the handle where follow_handle reads back the present value. With radius 10 and
        // aspect 0.5 it stands 5 above the centre, and 5 / 10 gives 0.5 again. For the angles it
        // starts at angle 0.
        handle_ = centre_ + (step == Step::ASPECT ? Point{0.0, aspect_ * radius_} : Point{radius_, 0.0});
        show_words();
        reshape();
    }

    // The settings take the handle back to the centre, or to a cursor position that the user types.
    void set() {
        // The band goes first: if the screen were redrawn meanwhile, a later XOR pass would paint
        // the old band instead of erasing it.
        remove_band();
        settings_command(shell_);
        show_words();
        reshape();
    }

    void steer(const PickResult& pick) {
        // Uses dragging_ as it was before this pick, so it must be read before the next line
        // renews it. The step factor counts only while the pointer was held on the handle.
        const double factor = dragging_ ? shell_.state.step_factors.circle : 1.0;
        dragging_ = shell_.pointer.in_drawing_area();
        const Point from = handle_;
        const auto offset =
            digitize_position(shell_, pick, {from, reference_, factor * drawing_.view.pixel_size()});
        if (!offset) return;
        handle_ = from + *offset;
        if (!pick.nothing()) show_words();
        reshape();
    }

    // From 0 up to 360, on the circle that the ellipse is squeezed from.
    double handle_angle() const {
        const Point spoke = handle_ - centre_;
        // Dividing by the aspect undoes the squeeze: at aspect 0.5 a spoke of (-10, 5) becomes
        // (-10, 10). A slope of -45 for it is turned by 180 to 135, while a slope already beyond a
        // quarter turn is kept.
        const double slope = vector_angle({}, {spoke.x, spoke.y / aspect_});
        const bool leftwards = spoke.x < 0.0 && std::abs(slope) < quarter_turn;
        return reduced_angle(leftwards ? slope + half_turn : slope);
    }

    void follow_handle() {
        switch (step_) {
            case Step::RADIUS: radius_ = point_distance(centre_, handle_); break;
            case Step::ASPECT:
                // The handle slides only straight above or below the centre, so its height alone
                // gives the aspect.
                handle_.x = centre_.x;
                if (radius_ > 0.0) {
                    // With radius 10, a handle 150 from the centre would give 15 and is held at
                    // 10. The lower limit also keeps handle_angle from dividing by 0.
                    aspect_ = std::clamp(std::abs(handle_.y - centre_.y) / radius_, min_aspect, max_aspect);
                }
                break;
            case Step::BEGIN_ANGLE: begin_ = handle_angle(); break;
            case Step::END_ANGLE: end_ = handle_angle(); break;
        }
    }

    void reshape() {
        remove_band();
        follow_handle();
        const int pixels = round_half_away(radius_ * drawing_.view.transform.scale);
        // Too small to draw. While the radius is shaped the user may go on; in a later step the
        // command ends, and with no band nothing is created.
        if (pixels < 1) {
            done_ = step_ != Step::RADIUS;
            return;
        }
        // The band, and so the element, gets a radius of whole pixels. At 4 pixels to the unit a
        // radius of 2.6 is 10.4 pixels, rounded to 10, which makes 2.5; radius_ itself stays
        // unrounded.
        const Arc arc = {centre_, pixels * drawing_.view.pixel_size(), begin_, end_, aspect_};
        band_ = {arc, handle_, drawing_.attributes.current.line()};
        toggle(*band_);
    }

    void toggle(const RubberArc& band) {
        const auto output = shell_.pen.output_to(OUTPUT_SCREEN_XOR);
        shell_.pen.draw_arc(band.arc, band.line);
        shell_.pen.world_line({band.spoke_end, band.arc.centre});
    }

    void remove_band() {
        // Emptying band_ makes a second call harmless; toggling twice would bring the band back.
        if (const auto band = std::exchange(band_, std::nullopt)) toggle(*band);
    }

    void finish() {
        // A copy, because remove_band empties band_. Leaving with Q creates the element just as
        // accepting the end angle does.
        if (const auto band = band_) {
            remove_band();
            const Arc& arc = band->arc;
            shell_.renderer.draw_element(create_arc_element(
                drawing_.elements, {stored(arc.centre), stored(arc.radius), stored(arc.begin),
                                    stored(arc.end), stored(arc.aspect), band->line}));
        }
        // Overwrites the centre, which is the same point; the element was made from the band's own
        // copy.
        drawing_.first_point = handle_;
        pointer_to_world_point(shell_, handle_);
        drawing_.attributes.load_mode_settings();
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    Point& centre_;
    Point& handle_;

    Step step_ = Step::RADIUS;
    double radius_ = 0.0;
    double aspect_ = 1.0;
    double begin_ = 0.0;
    // Unchanged until the end angle is shaped, so leaving during radius or aspect gives a whole
    // circle or ellipse.
    double end_ = full_turn;
    std::optional<RubberArc> band_;

    bool dragging_ = true;  // the pointer is held on the handle, until it escapes to the command bar
    Pixel reference_;       // where the pointer was before the last pick
    bool snapped_ = false;  // by the pass before this one
    bool done_ = false;
};

}  // namespace

void circle_command(Shell& shell) {
    CircleCommand(shell).run();
}

}  // namespace moxten
