// The "Orientation" command of a part file: how the part lies along a stream, and what it replaces of that.
#pragma once

namespace moxten {

class Shell;

// The orientation that the part had is gone, also when the user quits at once.
void define_part_orientation(Shell& shell);

}  // namespace moxten
