// Writing the marked items as a part file, or as the file from which copies are inserted.
#pragma once

#include <string_view>

#include "common/point.h"

namespace moxten {

class Shell;

inline constexpr std::string_view copy_file = "COPY.DRA";

enum class Product { PART, COPY };

// Whether the file was written; the user knows why not. The picks start with the pointer at `start`. After a
// copy, the first and the second point are where it is to be inserted first.
[[nodiscard]] bool make_part(Shell& shell, Product product, Point start);

}  // namespace moxten
