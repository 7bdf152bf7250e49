// Typing one line of text in its place on the drawing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/point.h"
#include "render/text.h"

namespace moxten {

class Shell;

inline constexpr std::size_t max_typed_line = 80;

struct TypingPlace {
    Point position;  // the left end of the baseline
    TextStyle style;
    int colour = 0;
};

// The characters that take up room: the marks for half a line up and down do not.
int advancing_length(std::string_view text);

void draw_typed_line(Shell& shell, const TypingPlace& place, std::string_view text);
void erase_typed_line(Shell& shell, const TypingPlace& place, std::string_view text);

// Draws the text and lets the user change it until Enter. The result stays on the screen.
std::string edit_text_line(Shell& shell, const TypingPlace& place, std::string text = {});

}  // namespace moxten
