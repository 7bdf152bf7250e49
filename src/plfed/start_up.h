// From the settings file to an editor with its drawing on the screen.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "plfed/command_line.h"
#include "shell/shell.h"

namespace moxten {

// The folder that a drawing's name begins with cannot be entered. It ends the editor.
class MissingFolder : public std::runtime_error {
public:
    explicit MissingFolder(const std::string& folder)
        : std::runtime_error("plfed: cannot enter the folder " + folder) {}
};

// Works in the drawing's folder from the start, before any file is read. Null when the editor cannot run: the
// user has then been told why, and the display is in text mode. Throws MissingFolder.
std::unique_ptr<Shell> initialize_program(Host& host, const CommandLine& line,
                                          ShellObserver* observer = nullptr);

// Asks for the name when none is given. A drawing that does not exist yet starts as the environment file.
// False when the user closes the window instead of answering. A typed folder is entered as the command line's
// is, or throws MissingFolder.
[[nodiscard]] bool load_drawing(Shell& shell, std::string_view given_name);

std::unique_ptr<Shell> start_and_load(Host& host, const CommandLine& line);

}  // namespace moxten
