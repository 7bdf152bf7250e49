// Putting the label of a specification or a measurement on the stream or the unit whose variable it names.
#pragma once

#include <optional>
#include <string>

#include "process/dialogs/lock_index.h"
#include "process/flowsheet.h"
#include "process/generator/ties.h"

namespace moxten {

class Shell;

struct LabelRequest {
    Point start;
    double angle = 0.0;  // until it is locked on
    std::string symbol;  // what is shown meanwhile: a bubble's glyph, and a name when there is one

    // A stream that the label is locked on from the start, and cannot leave.
    DrawItem* held_on = nullptr;
};

// Where bubbles are locked on and tied to. It stays true while no stream or unit changes.
struct PlacingIndex {
    explicit PlacingIndex(const ItemList& items) : ties(items), locks(items) {}
    Ties ties;
    LockIndex locks;
};

struct PlacedLabel {
    Label label;               // of the working text size
    DrawItem* item = nullptr;  // a stream, or a unit that has variables
};

// The label is shown in the working text colour, and is off the screen again afterwards. Gives nothing when
// the user picks "Quit" where it cannot be locked on or placed, or closes the window. The index is that of
// the drawing as it is; no stream or unit changes meanwhile.
std::optional<PlacedLabel> place_control_label(Shell& shell, const Flowsheet& flowsheet,
                                               const PlacingIndex& index, const LabelRequest& request);

}  // namespace moxten
