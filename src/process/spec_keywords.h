// The simulator's word for each kind of specification.
#pragma once

#include <array>
#include <string_view>

#include "common/control_element.h"

namespace moxten {

inline constexpr std::array<std::string_view, 21> SpecKeywordTable = {
    "SET 0",    "SET",   "EQUATE", "SPLIT",   "RATIO",  "PRODUCT",  "LINEAR",
    "SPLINEAR", "TABLE", "SPLITS", "SPLITI",  "SPLITV", "LIMITLT",  "LIMITGT",
    "LIQ",      "MIX",   "VAP",    "DEFAULT", "STOICH", "OPTIMIZE", "VARY"};

// Empty for a kind that says nothing to the simulator: deleted, being built, or any other number from a file.
constexpr std::string_view spec_keyword(SpecKind kind) {
    const auto index = static_cast<std::size_t>(kind);
    return index < SpecKeywordTable.size() ? SpecKeywordTable[index] : "";
}

}  // namespace moxten
