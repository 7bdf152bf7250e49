// The dialogue in which layers are made invisible, dormant or uniquely named, and the reverse.
#pragma once

#include <optional>
#include <string_view>

namespace moxten {

class Shell;

// Goes on until "Quit", and repaints then if the visibility of a layer was set.
void set_drawing_layers(Shell& shell);

// The layer that a typed answer begins with, if it is one that exists.
std::optional<int> leading_layer(std::string_view answer);

}  // namespace moxten
