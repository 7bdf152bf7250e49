// "Display format names": showing, where each result will stand, the name of what it will be the value of.
#pragma once

#include <string_view>

namespace moxten {

class Shell;

// The names are a part of the drawing, which takes the place of the one from the time before. The dormant
// layers must have been disconnected. No stream or unit changes.
void display_format_names(Shell& shell);

// Asks until the answer is a layer. The purpose is "results" or "display names".
int ask_layer_for(Shell& shell, std::string_view purpose);

}  // namespace moxten
