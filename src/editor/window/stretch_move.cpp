/*
 * Drags the selection as an XOR sketch and changes the model only once, at the end. steer() turns
 * keys into an offset and redraws the sketch; place() removes the sketch, stretches the selection
 * by that offset and draws it properly. If nothing moved, neither the screen nor the model is
 * touched.
 */
#include "editor/window/stretch_move.h"

#include "dialogs/positioning.h"
#include "editor/window/redraw.h"

namespace moxten {
namespace {

class StretchMove {
public:
    StretchMove(Shell& shell, Selection& selection) : shell_(shell), selection_(selection) {}

    void steer(Point handle) {
        Positioning positioning(shell_, shell_.state.step_factors.window, Locate::RELATIVE_ONLY);
        shell_.messages.show_message(
            3, Align::CENTRED,
            "stretch window:<use cursor keys> <numbers set fast/slow>  Place<middle mouse>");
        while (true) {
            const PickResult pick = positioning.read_position_key(handle + offset_);
            // Q places just as P does: both end the loop, and the offset reached so far is
            // applied.
            if (pick.is('Q') || pick.is('P')) return;

            // The texts would slow a drag down, so they come back only when it rests.
            if (const auto step = positioning.apply_position_key(pick, handle + offset_)) {
                sketch_at(offset_ + *step, WithTexts::NO);
            } else if (moved_ && with_texts_ == WithTexts::NO) {
                sketch_at(offset_, WithTexts::YES);
            }
        }
    }

    void place() {
        if (!moved_) return;
        // Drawing the sketch a second time in XOR removes it, which must happen before the stretch
        // changes the items it is made from.
        toggle_sketch();
        selection_.stretch(offset_);
        draw_selection(shell_, selection_);
    }

private:
    // The old sketch must go while offset_ and with_texts_ still describe it; a toggle with new
    // values would leave the old one standing. The first call has no sketch yet and erases the
    // real items.
    void sketch_at(Point offset, WithTexts with_texts) {
        moved_ ? toggle_sketch() : erase_selection(shell_, selection_);
        offset_ = offset;
        with_texts_ = with_texts;
        moved_ = true;
        toggle_sketch();
    }

    void toggle_sketch() const {
        // Has to stay in scope during the walk, as it holds the pen in XOR mode.
        const auto in_xor = shell_.pen.output_to(OUTPUT_SCREEN_XOR);
        shell_.renderer.walk_draw_items(selection_.items(),
                                        {.displacement = selection_.stretched_by(offset_)}, with_texts_);
    }

    Shell& shell_;
    Selection& selection_;
    Point offset_;
    bool moved_ = false;  // from then on the screen has an XOR sketch in place of the selection
    WithTexts with_texts_ = WithTexts::NO;
};

}  // namespace

void stretch_move(Shell& shell, Selection& selection, Point handle) {
    StretchMove move(shell, selection);
    move.steer(handle);
    move.place();
}

}  // namespace moxten
