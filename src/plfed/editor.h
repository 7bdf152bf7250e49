// The whole editor, from its command line to its exit code.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/host.h"
#include "shell/shell.h"

namespace moxten {

struct FinishedEditor {
    int exit_code = 0;
    std::unique_ptr<Shell> shell;  // as it ended; null when the editor ended before its drawing was loaded
};

// The arguments are those behind the program's name.
int run_editor(Host& host, std::span<const std::string> arguments);

// As run_editor, but the caller gets the editor with its drawing, and may keep it until the process ends.
FinishedEditor run_editor_to_the_end(Host& host, std::span<const std::string> arguments);

}  // namespace moxten
