// Keeping the network sound while one connection point is moved with all of its streams.
#pragma once

#include "common/drawing_globals.h"
#include "model/listener.h"

namespace moxten {

// Before the move: the streams lose their crossings, and the point its units.
void detach_moved_point(DrawingGlobals& drawing, ModelListener& listener, ConnectionPoint& point);

// After it, with the streams off the screen. On another point the streams join that one, and this one is
// freed. Elsewhere it is linked to the units that hold it, and splits a stream that it lies on.
void attach_moved_point(DrawingGlobals& drawing, ModelListener& listener, ConnectionPoint& point);

}  // namespace moxten
