/*
 * Runs the editor with nobody at the keys. start makes the shell and hands it this object, through
 * which popup_opened hears of menus and types answers ahead. play adds limits and closings so that
 * any macro comes to an end, and check_drawing tests the elements and then a saved copy; both need
 * the shell from start.
 */
#include "fuzz/unattended_editor.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "fuzz/targets.h"
#include "model/file/writer.h"
#include "plfed/main_loop.h"
#include "plfed/start_up.h"
#include "support/invariants.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

constexpr int most_macro_polls = 1500;
constexpr int most_pauses = 500;
constexpr int most_closings = 8;

// Unwinds the main loop once the update menu opens with no macro playing. play then checks the
// drawing, which it does not do after InputExhausted.
struct LeftTheDrawing {};

}  // namespace

bool UnattendedEditor::start(std::string_view drawing) {
    if (!drawing.empty()) host.folder.write("PLANT.DRA", drawing);
    shell_ = initialize_program(host, {}, this);
    return shell_ && load_drawing(*shell_, "PLANT.DRA");
}

void UnattendedEditor::popup_opened(const Menu& menu) {
    if (!shell_ || shell_->player.playing()) return;
    if (&menu == &shell_->state.menus.update_menu) throw LeftTheDrawing();

    // Some questions come back until they are answered.
    const bool insists = std::exchange(last_popup_, &menu) == &menu;
    // A menu is answered at once if it asks for an acknowledgement, otherwise when it opens twice
    // running.
    if (!insists && menu.items.front().text != "Please acknowledge:") return;
    // The last item that can be chosen is picked by its first letter: "Quit" would be answered
    // with Q and Enter.
    const auto last = std::find_if(menu.items.rbegin(), menu.items.rend(), std::mem_fn(&MenuItem::choosable));
    if (last != menu.items.rend()) host.type_ahead(last->text.substr(0, 1) + "\r");
}

void UnattendedEditor::play(std::string_view macro) {
    host.folder.write("ALT-K.MAC", macro);
    shell_->player.start_macro('K');

    host.most_polls_without_idling = most_macro_polls;
    host.time.on_sleep = [pauses = 0](Milliseconds) mutable {
        if (++pauses > most_pauses) throw InputExhausted();
    };
    // A prompt takes nothing but an answer.
    for (int count = 0; count < most_closings; ++count) host.close_window().close_window().type("\r");
    host.then([] { throw InputExhausted(); });

    try {
        main_menu_loop(*shell_);
    } catch (const LeftTheDrawing&) {
    } catch (const InputExhausted&) {
        return;  // perhaps in the middle of a change
    }
    check_drawing();
}

void UnattendedEditor::check_drawing() {
    const std::string broken = broken_invariants(shell_->drawing.elements);
    if (!broken.empty()) throw Fault(broken);

    const TestDrawing reloaded(as_text(write_drawing_records(shell_->drawing, shell_->audit_lines).value()));
    // A stream can be drawn or joined shorter than the reader takes it. Its sub-records then go with it.
    bool line_dropped = false;
    for (const std::string& message : reloaded.listener.messages) {
        const bool sub_record = message.starts_with("Unrecognized line in input file:  ");
        // Complaints about sub-records pass only straight after a dropped line or another such
        // complaint; on their own they are a Fault.
        line_dropped = message.starts_with("close to zero length") || (line_dropped && sub_record);
        if (!line_dropped) throw Fault("after a save: " + message);
    }
}

}  // namespace moxten
