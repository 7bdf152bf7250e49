// The result formats that a drawing already uses, to be offered again.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/draw_item.h"

namespace moxten {

struct FormatName {
    std::string text;
    bool for_stream = false;

    bool operator==(const FormatName&) const = default;
};

// The format menu, in order: the fixed entries and then the formats of the drawing, each text once.
using FormatNameList = std::vector<FormatName>;

inline constexpr std::array<std::string_view, 5> fixed_format_names = {
    "Quit", "Display format names", "Create new format", "(#)??", "(#.#)??"};

// Stands in the place of a variable that is still to be chosen.
inline constexpr std::string_view open_variable = "??";

// The entry for the text of a FORMAT tag on an item. That of a unit leaves the variable open.
FormatName format_name(std::string_view text, const DrawItem& item);

// Does nothing when the list has that text already.
void add_format_name(FormatNameList& list, FormatName name);

FormatNameList list_format_names(const ItemList& items);

}  // namespace moxten
