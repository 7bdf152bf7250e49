// Typing one line of text in its place on the drawing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/point.h"
#include "render/text/text.h"
#include "shell/input/pointing.h"

namespace moxten {

class Shell;
struct DrawingGlobals;

inline constexpr std::size_t max_typed_line = 80;

struct TypingPlace {
    Point position;  // the left end of the baseline
    TextStyle style;
    int colour = 0;
};

// With the working text attributes. A text frame needs some size to show, so a height or a width below the
// least that the settings allow is raised to it, for the text that is typed there too.
TypingPlace place_at_first_point(DrawingGlobals& drawing);

// A frame at the first point shows meanwhile where the next text would go.
PickResult pick_with_text_frame(Shell& shell, Feedback feedback = Feedback::CROSS_HAIR);

// The characters that take up room: the marks for half a line up and down do not.
int advancing_length(std::string_view text);

void draw_typed_line(Shell& shell, const TypingPlace& place, std::string_view text);
void erase_typed_line(Shell& shell, const TypingPlace& place, std::string_view text);

// Draws the text and lets the user change it until Enter. The result stays on the screen.
std::string edit_text_line(Shell& shell, const TypingPlace& place, std::string text = {});

}  // namespace moxten
