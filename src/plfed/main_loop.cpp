/*
 * Alternates between drawing and the menus until a menu gives a state other than BACK_TO_DRAWING.
 * A changed drawing goes through the update menu first, and only a saved or unchanged one reaches
 * the exit menu.
 */
#include "plfed/main_loop.h"

#include "dialogs/plotting.h"
#include "dialogs/saving.h"
#include "editor/command_loop.h"
#include "process/dialogs/simulator_input.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

ExitState run_exit_menu(Shell& shell) {
    // The value for closing is one of the cases below, so closing leaves the editor just as 'E'
    // does.
    switch (choose(shell, shell.state.menus.exit_menu, {.on_close = 'E'})) {
        // The command's own state is passed on. In this loop it is the only source of
        // LEAVE_AND_WRITE_BATCH.
        case 'C': return create_simulator_input_command(shell);
        case 'P': run_printer_menu(shell); return ExitState::BACK_TO_DRAWING;
        case 'E': return ExitState::LEAVE;
        default: return ExitState::BACK_TO_DRAWING;
    }
}

ExitState run_menus(Shell& shell) {
    show_menu_prompt(shell);
    if (shell.drawing.drawing_changed) {
        const UpdateResult result = run_update_menu(shell, NewName::NAMES_A_COPY);
        if (result == UpdateResult::QUIT_WITHOUT_UPDATING) return ExitState::LEAVE;
        // Any result but these two, such as a save that was not made, goes back to the drawing.
        if (result != UpdateResult::SAVED) return ExitState::BACK_TO_DRAWING;
    }
    return run_exit_menu(shell);
}

}  // namespace

ExitState main_menu_loop(Shell& shell) {
    ExitState exit_state = ExitState::BACK_TO_DRAWING;
    while (exit_state == ExitState::BACK_TO_DRAWING) {
        editor_command_loop(shell);
        exit_state = run_menus(shell);
    }
    return exit_state;
}

}  // namespace moxten
