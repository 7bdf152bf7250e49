// The dialogue in which the user gives a free variable its control element. In the order of its steps:
//   free_stream.h          where the variable is free
//   element_placement.h    what kind of element it gets, and where that stands
//   specification_draft.h  the terms of the element, one after the other
//   spec_builders.h        what each kind of specification asks for; objective.h for an optimisation
//   audit_pickup.h         the trail that a deleted specification has left
#pragma once

#include "process/dialogs/label_placement.h"
#include "process/generator/free_variable.h"

namespace moxten {

class Shell;

// The new element, complete. Null when the user returns to the drawing, which then holds nothing half made.
// The index is that of the drawing as it is: the dialogue makes and deletes control elements only.
DrawItem* specify_free_variable(Shell& shell, const FreeVariable& free, const PlacingIndex& index);

}  // namespace moxten
