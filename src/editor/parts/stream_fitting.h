// Fitting a part that has an orientation into the stream that it is dropped on.
#pragma once

#include "common/drawing_globals.h"
#include "editor/parts/moving_part.h"
#include "model/listener.h"

namespace moxten {

// The first point near the position decides: a stream that starts there, else one that ends there, else null.
DrawItem* find_stream_at_connection_point(const Elements& elements, Point position, double tolerance);

// The degrees that turn the part along the stream at its insertion point; 0 without either.
double rotation_along_stream(DrawingGlobals& drawing, const MovingPart& part);

// Deletes the pieces of stream that the part replaces. Its own streams there take their width and style.
void cut_out_streams(DrawingGlobals& drawing, ModelListener& listener, const MovingPart& part);

}  // namespace moxten
