// Choosing from a menu in a box that lies over the drawing for as long as the choice takes.
#pragma once

#include <optional>
#include <string_view>

#include "platform/pixel.h"
#include "shell/menus/menu.h"

namespace moxten {

class Shell;

// What the strip above the list shows of the item under the pointer, when that has a value of 1 or more.
enum class Preview {
    NONE,
    PART_FILE,    // the file that the item names, in the state's part_directory
    LINE_PRESET,  // the line preset of the settings that has this number
};

struct PopupOptions {
    Pixel corner = {10, 10};  // from the top left of the display; the message area is never covered
    Preview preview = Preview::NONE;
    bool scroll_to_mark = false;
    std::optional<int> on_close = {};  // the choice that closing the window makes
};

// The value of the chosen item. A click on anything else gives nothing.
std::optional<int> popup_menu(Shell& shell, Menu& menu, const PopupOptions& options = {});

// Opens the popup again until an item is chosen. Only a menu that has nothing to choose gives 0 instead.
// Without `on_close` the window cannot be closed meanwhile, which only unsaved work justifies.
int choose(Shell& shell, Menu& menu, const PopupOptions& options = {});

}  // namespace moxten
