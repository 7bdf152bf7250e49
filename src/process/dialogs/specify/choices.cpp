/*
 * Works on a copy of the menu, of which only the marks are carried back, so the disabling never
 * reaches the caller's menu.
 */
#include "process/dialogs/specify/choices.h"

#include <algorithm>

#include "common/lists.h"
#include "shell/menus/popup.h"

namespace moxten {

int choose_except(Shell& shell, Menu& menu, const std::vector<int>& refused, int on_close) {
    Menu shown = menu;
    MenuItem* sub_heading = nullptr;
    // A sub-heading is remembered for one step only, so it follows the item directly beneath it.
    for (MenuItem& item : shown.items) {
        if (!item.is_heading()) {
            item.disabled = is_among(refused, item.value);
            if (sub_heading != nullptr) sub_heading->disabled = item.disabled;
        }
        sub_heading = item.style == MenuStyle::SUB_HEADING ? &item : nullptr;
    }
    const int choice = choose(shell, shown, {.on_close = on_close});
    for (int n = 0; n < menu.size(); ++n) menu.items[n].marked = shown.items[n].marked;
    return choice;
}

}  // namespace moxten
