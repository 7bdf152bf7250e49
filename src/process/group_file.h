// The group file of a part: the simulator's own description of its units, and the variables it declares.
#pragma once

#include <string>
#include <vector>

namespace moxten {

struct GroupVariable {
    std::string name;
    bool is_new = false;  // every instance must specify it
};

struct GroupFile {
    std::string text;
    std::string block_id;  // of its first BLOCK; empty without one
    std::vector<GroupVariable> variables;
};

GroupFile read_group_file(std::string text);

}  // namespace moxten
