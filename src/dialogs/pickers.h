// Choosing a colour, a line style or a tag type from the command bar. Any other answer gives nothing, and
// a message that says so. A picker replaces the command bar and message line 3, and changes no setting.
#pragma once

#include <optional>
#include <string_view>

#include "common/attributes.h"

namespace moxten {

class Shell;

// 1 to 15. The name says in the prompt what the colour is for: "line", "text", "windowed text".
std::optional<int> pick_color(Shell& shell, std::string_view name);

// 1 to 8.
std::optional<int> pick_line_style(Shell& shell);

std::optional<TagType> pick_tag_type(Shell& shell);

}  // namespace moxten
