// Editing the lines of free text that record why and when a specification was set.
#pragma once

#include "common/control_element.h"

namespace moxten {

class Shell;

// Whether the editor begins by adding a dated line for the user to complete.
enum class TrailEntry { NEW, ONLY_IF_EMPTY };

void edit_audit_trail(Shell& shell, ControlElement& element, TrailEntry entry);

}  // namespace moxten
