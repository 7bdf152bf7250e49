// The lines of a text, one at a time. For a large file that is much quicker than a list of them all.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace moxten {

// Each line comes without its line end. A last line needs none.
template <typename Visit>
void for_each_line(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t length = std::min(text.find('\n'), text.size());
        visit(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
}

}  // namespace moxten
