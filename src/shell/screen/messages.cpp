/*
 * Turns message numbers into their texts and brings them before the user by a bell, a message line
 * or a popup. The numbered forms look their text up with message_text and hand it to the forms
 * that take any text. All of them work on the one Shell, whose message area, menus and command bar
 * they share.
 */
#include "shell/screen/messages.h"

#include <array>

#include "shell/menus/popup.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr auto MessageTable = std::to_array<std::string_view>({
    "SYSTEM error unable to open names temp file",
    "SYSTEM error unable to open flows temp file",
    "Line too short",
    "You cannot Quit until you give me a name",
    "Format too long",
    "No flow components have been defined",
    "No equipment variables defined",
    "entered layer not valid",
    "No formats have been created",
    "SYSTEM error unable to open specs temp file",
    "keyin entry must be numeric",
    "Nothing to receive tag",
    "Insufficient Memory",
    "Nothing to delete",
    "SYSTEM error unable to open optimize temp file",
    "SYSTEM error unable to open alternate specs temp file",
    "Variables found to VARY, but no OPTIMIZE variable found",
    "OPTIMIZE variable initiated, but no variables found to VARY",
    "SYSTEM error unable to open audit temp file",
    "Tag type unchanged",
    "Nothing found",
    "SYSTEM error nothing found for CHANGE point",
    "unchanged",
    "SYSTEM error unable to open text temp file",
    "No variables defined",
});
// Compares only the count. The order is up to the editor of the table: each text stands at its
// enumerator's value minus one.
static_assert(MessageTable.size() == static_cast<std::size_t>(Message::NO_VARIABLES));

}  // namespace

std::string_view message_text(Message message) {
    // A value outside 1 to 25 throws; 0 wraps to a huge index and does so too.
    return MessageTable.at(static_cast<std::size_t>(message) - 1);
}

void beep(Shell& shell) {
    shell.host.bell();
}

void show_numbered_message(Shell& shell, int line, Align align, Message message) {
    shell.messages.show_message(line, align, message_text(message));
}

void complain(Shell& shell, Message message) {
    beep(shell);
    show_numbered_message(shell, 2, Align::LEFT, message);
}

void acknowledge_message(Shell& shell, std::string_view text) {
    Menu& menu = shell.state.menus.acknowledge_menu;
    // The menu is shared and needs at least one item; its last one takes the new text before the
    // popup opens.
    menu.items.back().text = text;
    popup_menu(shell, menu);
}

void acknowledge_message(Shell& shell, Message message) {
    acknowledge_message(shell, message_text(message));
}

void report_failure(Shell& shell, std::string_view text) {
    shell.messages.show_message(2, Align::LEFT, text);
    acknowledge_message(shell, text);
}

void draw_message_area(Shell& shell) {
    shell.device.clear_screen();
    shell.messages.draw_frame();
    // Has to come before redraw_command_bar, which would otherwise find unchanged words and draw
    // nothing.
    shell.bar.screen_was_cleared();
    shell.bar.redraw_command_bar();
}

}  // namespace moxten
