/*
 * Turns a part's name into the path of its group file.
 */
#include "model/file/group_files.h"

#include "common/file_names.h"
#include "common/text.h"

namespace moxten {

std::string group_file_path(std::string_view groups_library, std::string_view part_name) {
    if (const auto folder_end = part_name.find_last_of("/\\:"); folder_end != std::string_view::npos) {
        part_name.remove_prefix(folder_end + 1);
    }
    const auto dot = part_name.find('.');
    // The stem ends at the first dot: "a.b.par" gives "A.GRP". Only a name without a dot is cut to
    // length.
    const auto stem = part_name.substr(0, dot == std::string_view::npos ? max_base_name_length : dot);
    return std::string(groups_library) + upper_case(stem) + ".GRP";
}

}  // namespace moxten
