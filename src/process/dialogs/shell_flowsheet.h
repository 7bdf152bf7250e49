// The flowsheet of the drawing that is being edited.
#pragma once

#include "process/flowsheet.h"
#include "shell/shell.h"

namespace moxten {

inline Flowsheet flowsheet_of(Shell& shell) {
    return {shell.drawing, shell.host.files(), shell.state.settings.groups_library, shell.state.drawing_name};
}

}  // namespace moxten
