// The dialogue in which layers are made invisible, dormant or uniquely named, and the reverse.
#pragma once

namespace moxten {

class Shell;

// Goes on until "Quit", and repaints then if the visibility of a layer was set.
void set_drawing_layers(Shell& shell);

}  // namespace moxten
