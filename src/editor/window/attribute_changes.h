// Asking which attribute the pieces of one kind in a window are to get, and its new value.
#pragma once

#include <optional>

#include "render/edit/group_change.h"

namespace moxten {

class Shell;

// For texts, controls, either kind of line, or polygons. Nothing when the user cancels.
std::optional<GroupChange> ask_group_change(Shell& shell, WalkMode walk_mode);

}  // namespace moxten
