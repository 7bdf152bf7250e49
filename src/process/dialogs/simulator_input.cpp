/*
 * Turns the drawing into a simulator input file and decides where the user goes next. The file's
 * name is derived from the drawing's; the generator supplies the text, which is framed with the
 * saved drawing and written. Only when the file is written and the checks have passed do the menus
 * for saving a changed drawing and for executing follow; otherwise the user is back in the
 * drawing.
 */
#include "process/dialogs/simulator_input.h"

#include "dialogs/saving.h"
#include "model/network/dormant.h"
#include "process/dialogs/screen_user.h"
#include "process/dialogs/shell_flowsheet.h"
#include "process/generator/generator.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

void report_unwritten(Shell& shell, WriteResult result) {
    const char* what = result == WriteResult::CANNOT_OPEN ? "CANNOT open file " : "CANNOT write file ";
    report_failure(shell, what + shell.state.data_file_name);
}

SimulatorInput generate(Shell& shell) {
    const auto disconnected = set_dormant_connections(shell.drawing.elements, shell.drawing.layers.dormant);
    ScreenUser user(shell);
    SimulatorInput input =
        generate_simulator_input(flowsheet_of(shell), shell.audit_lines, shell.host.clock(), user);
    // The last remarks may still be held back, and no later one will bring them out.
    user.catch_up();
    return input;
}

// True when the file is whole and every check has passed.
bool write_data_file(Shell& shell) {
    const Files& files = shell.host.files();
    const std::string& drawing_name = shell.state.drawing_name;
    const std::string& name = shell.state.data_file_name;
    shell.messages.show_message(1, Align::LEFT, "creating: " + name);
    // Tested before the generator starts, so that the user does not answer its questions for a
    // file that cannot be written. `same_file` also catches the drawing under another name, which
    // writing would destroy.
    if (name == drawing_name || files.same_file(name, drawing_name) || !files.can_write(name)) {
        report_unwritten(shell, WriteResult::CANNOT_OPEN);
        return false;
    }

    const SimulatorInput input = generate(shell);
    // The frame gets the drawing as it was last saved, without later changes; one that cannot be
    // read counts as empty.
    const std::string saved_drawing = files.read_text(drawing_name).value_or("");
    const WriteResult result =
        files.write(name, framed_simulator_input(input.text, saved_drawing, drawing_name));
    if (result != WriteResult::WRITTEN) report_unwritten(shell, result);
    // A text that failed a check is written all the same, but the menus do not follow it.
    return input.generation_ok && result == WriteResult::WRITTEN;
}

ExitState run_execute_menu(Shell& shell) {
    // Closing the menu leaves the program only if no change would be lost; otherwise 'R' falls to
    // the default case.
    const char on_close = shell.drawing.drawing_changed ? 'R' : 'Q';
    switch (choose(shell, shell.state.menus.execute_menu, {.on_close = on_close})) {
        case 'E': return ExitState::LEAVE_AND_WRITE_BATCH;
        case 'Q': return ExitState::LEAVE;
        default: return ExitState::BACK_TO_DRAWING;
    }
}

}  // namespace

ExitState create_simulator_input_command(Shell& shell) {
    shell.state.data_file_name = data_file_name(shell.state.drawing_name);
    if (!write_data_file(shell)) return ExitState::BACK_TO_DRAWING;

    if (shell.drawing.drawing_changed) {
        show_menu_prompt(shell);
        const UpdateResult result = run_update_menu(shell, NewName::RENAMES_THE_DRAWING);
        if (result == UpdateResult::RETURN_TO_DRAWING || result == UpdateResult::SAVE_FAILED) {
            return ExitState::BACK_TO_DRAWING;
        }
    }
    return run_execute_menu(shell);
}

}  // namespace moxten
