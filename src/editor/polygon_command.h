// The command "Polygon": a unit's outline is drawn, named and joined to its streams.
#pragma once

namespace moxten {

class Shell;

// Starts at the first point, and leaves the second point where the unit's outgoing stream is likely to start.
void polygon_command(Shell& shell);

}  // namespace moxten
