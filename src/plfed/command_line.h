// The editor's command line: plfed [-e] [-m] [-sLETTER] [DRAWING]
#pragma once

#include <optional>
#include <span>
#include <string>

namespace moxten {

struct CommandLine {
    bool allow_mouse = true;
    bool allow_expanded_memory = true;
    std::string macro_letters;  // each macro runs inside the one before it
    std::string command_line_name;
    std::optional<char> unknown_option;  // the first one
};

// The arguments behind the program's name.
CommandLine parse_command_line(std::span<const std::string> arguments);

}  // namespace moxten
