// A part may come with a group file, which describes its units to the simulator.
#pragma once

#include <string>
#include <string_view>

namespace moxten {

// The name under which a part's group file would lie in the GROUPS_LIBRARY: "pump.par" gives "PUMP.GRP"
// behind the library's path. Part names come from files, so any folders in one are left out.
std::string group_file_path(std::string_view groups_library, std::string_view part_name);

}  // namespace moxten
