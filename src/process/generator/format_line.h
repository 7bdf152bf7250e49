// A result format such as "(#.## t/d)" as the FORMAT statement of the simulator's report generator.
#pragma once

#include <string>
#include <string_view>

namespace moxten {

// Without a line end of its own; a long statement is wrapped. Each group of numbers is printed between two
// '>', which are taken out again when the results are put on the drawing.
std::string format_statement(std::string_view format);

}  // namespace moxten
