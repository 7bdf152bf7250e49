// scrmaker turns a drawing into an AutoCAD script, in which blocks may take the place of inserted parts.
#pragma once

#include "tools/tool.h"

namespace moxten {

// FILENAME [maximum layer]
int script_converter_main(const Invocation& call);

}  // namespace moxten
