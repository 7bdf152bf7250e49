// The command "Text": tags for an element, solitary texts, and the way to the result formats.
#pragma once

namespace moxten {

class Shell;

void tag_command(Shell& shell);

}  // namespace moxten
