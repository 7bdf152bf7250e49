// The editor's command line: plfed [-e] [-m] [-sLETTER] [DRAWING]
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace moxten {

// A drawing as the user names it. Only what follows the last '\' counts; in that, what stands before the last
// '/' is the folder that the editor works in ("/" itself for a name such as "/plant").
struct DrawingPath {
    std::string folder;  // empty for the current one
    std::string name;
};

DrawingPath split_drawing_path(std::string_view given);

struct CommandLine {
    bool allow_mouse = true;
    bool allow_expanded_memory = true;
    std::string macro_letters;  // each macro runs inside the one before it
    std::string folder;         // of the drawing
    std::string command_line_name;
    std::optional<char> unknown_option;  // the first one
};

// The arguments behind the program's name.
CommandLine parse_command_line(std::span<const std::string> arguments);

}  // namespace moxten
