#include "dialogs/view_dialogue.h"

#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {

char ViewDialogue::pick(char middle_key, Feedback feedback) {
    const PickResult result = pick_second_point(shell_, feedback);
    if (result.is(Button::RIGHT)) return 'Q';
    return result.is(Button::MIDDLE) ? middle_key : result.key();
}

void ViewDialogue::show_new_view() {
    DrawingGlobals& drawing = shell_.drawing;
    drawing.view.update_view_transform();
    const RepaintEnd end = repaint_drawing(shell_);
    interrupted_ = end == RepaintEnd::INTERRUPTED;
    done_ = end == RepaintEnd::QUIT;
    aim_at(shell_, drawing.view.centre);
}

void ViewDialogue::quit() {
    if (interrupted_) show_new_view();
    done_ = true;
}

void ViewDialogue::finish() {
    shell_.bar.clear_command_bar();
    // A macro goes on from a place that does not depend on the view.
    if (shell_.input.macro_active()) {
        aim_at(shell_, shell_.drawing.first_point);
    }
}

}  // namespace moxten
