// Keeping the screen in step with a selection that changes.
#pragma once

#include "render/edit/selection.h"
#include "shell/shell.h"

namespace moxten {

inline void erase_selection(Shell& shell, const Selection& selection) {
    shell.renderer.walk_draw_items(selection.items(), {Paint::ERASE});
}

// A window also takes the nonprocess graphics that are switched off; they stay off the screen.
inline void draw_selection(Shell& shell, const Selection& selection) {
    for (const DrawItem* item : selection.items()) shell.renderer.repaint_item(*item);
}

template <typename Change>
void change_on_screen(Shell& shell, const Selection& selection, Change change) {
    erase_selection(shell, selection);
    change();
    draw_selection(shell, selection);
}

}  // namespace moxten
