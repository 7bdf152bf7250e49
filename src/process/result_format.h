// The text of a FORMAT tag, such as "(#/#.## t/d)W,TE": a format in brackets, whose '#' and '.' make its
// numeric fields, and then a variable for each field.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace moxten {

// A '.' belongs to a field only when it stands next to a '#'.
bool is_field_character(std::string_view format, std::size_t place);

std::size_t count_fields(std::string_view format);

// The format for what was typed behind the opening bracket. It ends at the first closing one, and a run of
// '#' before a point is one '#'.
std::string typed_format(std::string_view typed);

// As few leading characters of a name as tell it from all the others.
std::string abbreviation(std::string_view name, std::span<const std::string> names);

}  // namespace moxten
