// wpplot and hpplot turn a drawing into an HP-GL file for a pen plotter.
#pragma once

#include "tools/tool.h"

namespace moxten {

// FILENAME.DRA [scale] [origin_x origin_y] [single_pen_#]
int wpplot_main(const Invocation& call);
int hpplot_main(const Invocation& call);

}  // namespace moxten
