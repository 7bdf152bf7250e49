// dgnmaker turns a drawing into an Intergraph design file, which starts with the first bytes of a seed file.
#pragma once

#include "tools/tool.h"

namespace moxten {

// FILENAME seed bytes [scale_draw] [scale_line_thick]
int design_converter_main(const Invocation& call);

}  // namespace moxten
