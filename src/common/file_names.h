// The pieces of a file's name. A folder ends in '/' or '\'.
#pragma once

#include <cstddef>
#include <string_view>

namespace moxten {

inline constexpr std::size_t max_base_name_length = 8;
inline constexpr std::size_t max_file_name_length = 12;

// The last component of a path.
constexpr std::string_view own_name(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

// A file name up to its first '.'.
constexpr std::string_view base_name(std::string_view file_name) {
    return file_name.substr(0, file_name.find('.'));
}

// Whether a drawing, by its name in upper case, is itself a part.
constexpr bool is_part_file(std::string_view drawing_name) {
    return drawing_name.find(".PAR") != std::string_view::npos;
}

}  // namespace moxten
