// A deleted specification may have stayed for its audit trail, which its successor can take over.
#pragma once

#include "process/generator/free_variable.h"

namespace moxten {

class Shell;

// Offers the trails that the variable's places have. Whether one was taken, and its old element deleted.
bool pick_up_audit_trail(Shell& shell, const FreeVariable& free, DrawItem& element);

}  // namespace moxten
