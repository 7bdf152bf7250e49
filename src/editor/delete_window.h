// What a window deletes: the items that lie wholly inside it and are not hidden.
#pragma once

#include "common/drawing_globals.h"
#include "model/listener.h"

namespace moxten {

// A part marker is judged by its texts alone, and takes its whole part with it. So does the last element
// of a part.
void delete_window_contents(DrawingGlobals& drawing, ModelListener& listener, const Box& window);

}  // namespace moxten
