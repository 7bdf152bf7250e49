// Runs another program to its end and collects what it printed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace moxten {

struct ProgramRun {
    int exit_code =
        0;  // as a shell gives it: 127 when there is no such program, 128 + the signal that ended it
    std::string output;
    std::string errors;
};

// The path of one of the programs that this build made.
std::string built_program(std::string_view name);

// The first word of the command is a path or is looked up on PATH. Each setting is NAME=VALUE and is added to
// the environment. The program has no input, and is ended when it takes more than a minute.
ProgramRun run_program(const std::string& folder, const std::vector<std::string>& command,
                       const std::vector<std::string>& settings = {});

}  // namespace moxten
