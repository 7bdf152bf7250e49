// Choosing the file to insert: a local one, one from a library, or a typed name.
#pragma once

#include <optional>
#include <string>

namespace moxten {

class Shell;

// Its name with the extension; where it lies is left in the state's part_directory. Nothing after "cancel".
std::optional<std::string> choose_part_file(Shell& shell);

}  // namespace moxten
