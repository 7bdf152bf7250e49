// What panning and zooming have in common: the pick, the repaint after each change, and the way out.
#pragma once

#include "shell/input/pointing.h"

namespace moxten {

class Shell;

class ViewDialogue {
public:
    explicit ViewDialogue(Shell& shell) : shell_(shell) {}

    bool done() const { return done_; }

    // The key of a pick of the second point. The right button is 'Q', the middle one the given key, and the
    // left one 0.
    char pick(char middle_key, Feedback feedback = Feedback::NONE);

    // Repaints, and puts the pointer and the second point at the centre. A 'Q' typed meanwhile is obeyed.
    void show_new_view();

    // Completes a repaint that was interrupted.
    void quit();

    void finish();

private:
    Shell& shell_;
    bool interrupted_ = false;
    bool done_ = false;
};

}  // namespace moxten
