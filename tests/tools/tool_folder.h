// A folder in which a test runs tools in its own process.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "tools/tool.h"

namespace moxten {

struct ToolFolder : TempFolder {
    std::string console;  // of the last run

    int run(Tool tool, const std::vector<std::string>& arguments, std::size_t longest_output = 1 << 20) {
        std::ostringstream printed;
        const int exit_code = tool({arguments, files(), printed, longest_output});
        console = printed.str();
        return exit_code;
    }
};

}  // namespace moxten
