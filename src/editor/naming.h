// Giving a new unit or part its name tags.
#pragma once

#include <string_view>

namespace moxten {

class DrawItem;
class Shell;

// Typing starts at the second point. The word is what the prompt calls the item: "polygon", "part".
// There is no way out until the item has a text, short of closing the window.
void naming_command(Shell& shell, DrawItem& item, std::string_view word);

}  // namespace moxten
