// The two changes of "Adjust" that make new lines out of an old one.
#pragma once

namespace moxten {

class DrawItem;
class Shell;

// Asks for two places on a plain line, and takes out what lies between them.
void erase_line_segment(Shell& shell, DrawItem& item);

// Replaces a line pattern by plain lines, the first of which gets its texts.
void expand_line_pattern(Shell& shell, DrawItem& item);

}  // namespace moxten
