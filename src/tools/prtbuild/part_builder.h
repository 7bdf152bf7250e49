// PRTBUILD turns a plain text file into a part file: one text group that shows the words where they stood in
// their lines and columns, in the nonprocess text settings of the environment file.
#pragma once

#include "tools/tool.h"

namespace moxten {

// PRTBUILD filename.txt
int convert_text_to_part(const Invocation& call);

}  // namespace moxten
