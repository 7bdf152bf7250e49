// What the command loop remembers for the "Insert" command.
#pragma once

#include <string>

namespace moxten {

struct RepeatInsert {
    bool active = false;  // "Insert" takes the same part again, and most other commands are off
    std::string part_name;
};

}  // namespace moxten
