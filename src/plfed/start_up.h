// From the settings file to an editor with its drawing on the screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "plfed/command_line.h"
#include "shell/shell.h"

namespace moxten {

// Null when the editor cannot run. The user has then been told why, and the display is in text mode.
std::unique_ptr<Shell> initialize_program(Host& host, const CommandLine& line,
                                          ShellObserver* observer = nullptr);

// Asks for the name when none is given. A drawing that does not exist yet starts as the environment file.
// False when the user closes the window instead of answering.
[[nodiscard]] bool load_drawing(Shell& shell, std::string_view given_name);

std::unique_ptr<Shell> start_and_load(Host& host, const CommandLine& line);

}  // namespace moxten
