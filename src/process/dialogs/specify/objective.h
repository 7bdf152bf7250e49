// The specification of an optimisation: its algorithm, and the constraints that follow as further terms.
#pragma once

#include "process/dialogs/specify/specification_draft.h"

namespace moxten {

// For an element that has no term yet.
void build_objective(SpecificationDraft& draft);

// Adds and deletes constraints until the user wants no more. An objective is complete with any number of
// them, so a label that is given up only leads back to their menu.
void edit_constraints(SpecificationDraft& draft);

}  // namespace moxten
