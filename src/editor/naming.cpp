/*
 * Gives an item its name texts, with typing open at once and a loop afterwards for moves, more
 * text and settings. The first point keeps the last accepted position: a move carries it along,
 * while settings and unknown picks put the second point back on it. The loop ends with a quit once
 * the item has a text, or when the window closes.
 */
#include "editor/naming.h"

#include "dialogs/line_editor.h"
#include "dialogs/settings.h"
#include "editor/text_entry.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

void show_naming_words(Shell& shell, const std::string& word) {
    shell.messages.show_status_word("naming");
    shell.bar.set({{"Set", 'S'}});
    shell.messages.show_message(
        3, Align::CENTRED,
        "name " + word + ": Move<left mouse>  Text entry(" + word + "_name)<middle mouse>");
}

// A name belongs to the process.
void set_without_leaving_the_process(Shell& shell) {
    Attributes& attributes = shell.drawing.attributes;
    // Mode and mask are saved because the settings dialogue can change them. A switch to
    // NONPROCESS alone is undone; other settings stand. The mask is put back after switch_mode(),
    // so nothing that call does to it remains.
    const DrawingMode mode = attributes.drawing_mode;
    const ItemKind pick_mask = shell.state.pick_mask;
    settings_command(shell);
    if (attributes.drawing_mode != mode && attributes.drawing_mode == DrawingMode::NONPROCESS) {
        complain(shell, Message::UNCHANGED);
        attributes.switch_mode(mode);
        shell.state.pick_mask = pick_mask;
    }
}

}  // namespace

void naming_command(Shell& shell, DrawItem& item, std::string_view word) {
    DrawingGlobals& drawing = shell.drawing;
    // The first entry is made as NAME in any case, but later ones read this field again, so a tag
    // type changed in between applies to them.
    shell.state.current_tag_type = TagType::NAME;
    drawing.first_point = drawing.second_point;
    shell.messages.show_status_word("naming");
    enter_text_lines(shell, item, TagType::NAME);
    while (true) {
        pointer_to_world_point(shell, drawing.second_point);
        show_naming_words(shell, std::string(word));
        const PickResult pick = pick_with_text_frame(shell);
        if (pick.is('M', Button::LEFT)) {
            drawing.first_point = drawing.second_point;
        } else if (pick.is('S')) {
            drawing.second_point = drawing.first_point;
            set_without_leaving_the_process(shell);
        } else if (pick.is('T', Button::MIDDLE)) {
            enter_text_lines(shell, item, shell.state.current_tag_type);
        } else if (pick.is('Q', Button::RIGHT)) {
            // Closing the window gets out even without a text, so a caller can't count on the item
            // having a name.
            if (!item.texts.empty() || pick.closes_window) break;
            complain(shell, Message::NAME_NEEDED);
        } else {
            beep(shell);
            drawing.second_point = drawing.first_point;
        }
    }
    pointer_to_world_point(shell, drawing.second_point);
}

}  // namespace moxten
