// Which kind of specification a new element gets, and the terms and the values that each kind asks for.
#pragma once

#include "process/dialogs/specify/specification_draft.h"

namespace moxten {

// For an element that has no term yet.
void build_specification(SpecificationDraft& draft);

}  // namespace moxten
