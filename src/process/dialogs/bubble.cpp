/*
 * Moves a symbol about the screen until it is put down, either freely or along a segment. A caller
 * places it with set_free or lock_on, then takes turns with pick, which shows it and waits for the
 * user, and steer, which acts on that pick. The pointer is moved along with the symbol. Until
 * put_down the angle is the bubble's own; then it and the position go into the drawing's current
 * state.
 */
#include "process/dialogs/bubble.h"

#include <algorithm>
#include <utility>

#include "common/angles.h"
#include "dialogs/settings.h"
#include "dialogs/view.h"
#include "dialogs/zoom.h"
#include "model/geometry.h"
#include "render/text/text.h"
#include "shell/input/digitize.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double end_clearance = 3.0;  // in tolerances

// A bubble at the very end of a segment would also stand on whatever begins there.
Segment allowed_stretch(Segment segment, double tolerance) {
    // least_tolerance keeps the clearance from shrinking to nothing. With a tolerance of 0.5 above
    // that least, the clearance is 1.5, and a segment of length 10 leaves the stretch from 1.5 to
    // 8.5.
    const double clearance = end_clearance * std::max(least_tolerance, tolerance);
    const double length = point_distance(segment.start, segment.end);
    // A segment too short for both clearances holds the bubble at its midpoint. This also catches
    // length 0 before the division below.
    if (length <= 2.0 * clearance) return {segment.midpoint(), segment.midpoint()};
    const Point inwards = segment.vector() * (clearance / length);
    return {segment.start + inwards, segment.end - inwards};
}

}  // namespace

// The colour is kept from the start, so that a later toggle draws with the same one even if the
// current text colour has changed.
ShownSymbol::ShownSymbol(Shell& shell, const Label& label, std::string symbol)
    : shell_(shell),
      label_(label),
      symbol_(std::move(symbol)),
      colour_(shell.drawing.attributes.current.text_colour) {
    toggle();
}

void ShownSymbol::toggle() const {
    // In exclusive-or, drawing the same symbol a second time takes it off again. That works only
    // if place, style and colour are the same both times.
    const auto output = shell_.pen.output_to(OUTPUT_SCREEN_XOR);
    shell_.pen.set_stroke({.colour = colour_});
    draw_upright_symbol(shell_.pen, label_.position, text_style(label_), symbol_, turned_name_glyph);
}

Bubble::Bubble(Shell& shell, std::string symbol, double& step_factor)
    : shell_(shell), symbol_(std::move(symbol)), step_factor_(step_factor) {}

void Bubble::set_free(Point position, double angle) {
    // Comes before move_to, which would otherwise pull the position onto the old stretch.
    unlock();
    angle_ = angle;
    move_to(position);
}

void Bubble::lock_on(Segment segment, Point near) {
    // The whole segment is kept for the angle and for keep_tied_to; the shortened stretch only
    // limits where the bubble may go.
    segment_ = segment;
    stretch_ = allowed_stretch(segment, shell_.drawing.view.tolerance);
    angle_ = line_midpoint_and_angle(segment).angle;
    move_to(near);
}

PickResult Bubble::pick() {
    const ShownSymbol shown(shell_, label(), symbol_);
    // The pointer's place before the pick, which steer hands to digitize_position.
    reference_ = shell_.pointer.position();
    return pick_point(shell_, Feedback::COMMAND_BAR);
}

void Bubble::steer(const PickResult& pick) {
    if (pick.is('T', Button::RIGHT)) {
        // Adds or subtracts so that the angle stays within one turn: 0 becomes half_turn, and
        // half_turn becomes 0 again.
        angle_ += angle_ < half_turn ? half_turn : -half_turn;
        return;
    }
    if (const auto digit = pick.digit()) {
        // Digit 0 gives a tenth of a pixel for a step, 4 gives half a pixel and 9 a whole one.
        step_factor_ = (*digit + 1) / 10.0;
        return;
    }
    const double increment = shell_.drawing.view.pixel_size() * step_factor_;
    const auto step =
        digitize_position(shell_, pick, {position_, reference_, increment, Locate::RELATIVE_ONLY});
    if (!step) return;
    // Without a key or button the user is only moving the pointer, so it is dragged along loosely;
    // otherwise it is set right on the bubble.
    if (pick.nothing()) {
        drag_to(position_ + *step);
    } else {
        move_to(position_ + *step);
    }
}

bool Bubble::keep_tied_to(const Ties& ties, const DrawItem& entity, Tied what) {
    const std::optional<Point> place = ties.safe_place(what, entity, segment_, position_);
    if (!place) acknowledge_message(shell_, "Another stream or unit lies all along this line");
    // With no place found the bubble stays where it is, and the caller learns of it from the false
    // result.
    position_ = place.value_or(position_);
    return place.has_value();
}

Label Bubble::put_down() {
    shell_.drawing.first_point = position_;
    shell_.drawing.attributes.current.text_angle = angle_;
    return label();
}

Label Bubble::label() const {
    Label label = shell_.drawing.attributes.current.label_at(position_);
    // All but the angle comes from the current attributes, so a turned bubble shows its new angle
    // before put_down has stored it.
    label.angle = stored(angle_);
    return label;
}

void Bubble::move_to(Point point) {
    position_ = stretch_ ? point_segment_distance(point, *stretch_).point : point;
    pointer_to_world_point(shell_, position_);
}

// The pointer stays with the bubble only as far as that can follow, or it could never reach the command bar.
void Bubble::drag_to(Point point) {
    const Point before = position_;
    const Pixel pixel = shell_.pointer.position();
    const Point pointer = shell_.drawing.view.to_world(pixel.x, pixel.y);
    position_ = stretch_ ? point_segment_distance(point, *stretch_).point : point;
    // At an end of the stretch the bubble stands still and the pointer is left alone, free to go
    // on.
    if (position_ == before) return;
    // The pointer's distance from the line is kept. On a stretch along y = 0, a bubble moved to x
    // = 5 with the pointer 2 above the line puts the pointer at (5, 2).
    const Point aside = stretch_ ? pointer - project_on_segment(*stretch_, pointer) : Point{};
    pointer_to_world_point(shell_, position_ + aside);
}

bool run_side_command(Shell& shell, char key) {
    // Settings are handled before the current attributes are saved below, so what the user changes
    // there stays in force.
    if (key == 'S') {
        settings_command(shell);
        return true;
    }
    // A repaint loads the mode settings, and the caller may be working with others.
    const ScopedValue working(shell.drawing.attributes.current);
    if (key == 'V') view_command(shell);
    if (key == 'Z') zoom_command(shell);
    // False tells the caller that the key was not a side command and is still to be dealt with.
    return key == 'V' || key == 'Z';
}

}  // namespace moxten
