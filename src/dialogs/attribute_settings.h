// The items of the settings command that decide what new lines, arrowheads and texts look like.
// Each shows its words, and changes the one attribute that the user picks.
#pragma once

#include <string_view>
#include <type_traits>

#include "common/mode_settings.h"

namespace moxten {

class Shell;

void set_line_items(Shell& shell);
void set_arrow_items(Shell& shell);
void set_text_items(Shell& shell);

// Prompts on message line 3, and gives the letter of the word that is picked.
char pick_setting(Shell& shell, std::string_view prompt);

// Sets one working value, and stores that one alone: the command that opened the settings may have borrowed
// the others.
template <typename T>
void set_attribute(Attributes& attributes, T ModeSettings::*field, std::type_identity_t<T> value) {
    attributes.current.*field = value;
    attributes.slot(attributes.drawing_mode).*field = value;
}

}  // namespace moxten
