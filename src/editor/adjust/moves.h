// The moves of "Adjust". The user steers one place, and whatever hangs on it follows as an XOR picture.
#pragma once

#include "common/draw_item.h"
#include "editor/text_chain.h"

namespace moxten {

class Shell;

// With all of its streams. It joins the point, the units or the stream that it lands on.
void move_stream_point(Shell& shell, ConnectionPoint& point);

// Of a plain line, or of the base line of a pattern.
void move_line_end(Shell& shell, DrawItem& item, StoredPoint& end);

void move_centre(Shell& shell, DrawItem& circle);

// Of a unit's outline, or of a control line.
void move_vertex(Shell& shell, DrawItem& item, Vertex& vertex);

void move_text_chain(Shell& shell, const TextChain& chain);

// The element's own label or that of a specification or a measurement, which the glyph stands for on its
// way. The control lines stay where they are.
void move_label(Shell& shell, ControlElement& control, Label& label, char glyph, int colour);

}  // namespace moxten
