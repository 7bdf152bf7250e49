// The simulator prints its results as drawing records, but with a printer's control column and with '>' marks
// round the padded numbers.
#pragma once

#include <string>
#include <string_view>

namespace moxten {

// The same records as the reader takes them. A text that is normal already stays as it is.
std::string normalised_results(std::string_view text);

}  // namespace moxten
