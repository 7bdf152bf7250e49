// The months as the report generator and the audit trails spell them.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace moxten {

inline constexpr std::array<std::string_view, 12> month_names = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// January is 1.
constexpr std::string_view month_name(int month) {
    return month_names[std::clamp(month, 1, 12) - 1];
}

}  // namespace moxten
