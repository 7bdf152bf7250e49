// The whole editor, from its command line to its exit code.
#pragma once

#include <span>
#include <string>

#include "platform/host.h"

namespace moxten {

// The arguments are those behind the program's name.
int run_editor(Host& host, std::span<const std::string> arguments);

}  // namespace moxten
