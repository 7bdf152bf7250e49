// Drawing the whole picture anew, and pointing out one item of it.
#pragma once

#include "common/draw_item.h"
#include "model/picking.h"
#include "render/plot/band_index.h"

namespace moxten {

class Shell;

// The last of 'I' and 'Q' that the user typed meanwhile. Only 'I' stops the drawing.
enum class RepaintEnd { COMPLETE, INTERRUPTED, QUIT };

// In a plot it only hands the items to the pen, through the index when there is one. Ends by loading the
// mode settings.
RepaintEnd repaint_drawing(Shell& shell, BandIndex* index = nullptr);

// Makes the next repaint take the view as its new region.
void force_optimisation(Shell& shell);

// In milliseconds: for an item that is pointed out once, and for one that blinks until the user answers.
inline constexpr int flash_pause = 200;
inline constexpr int blink_pause = 100;

// The item, or only one piece of it, is gone for a pause and back for another. Loads the mode settings.
void flash_item(Shell& shell, DrawItem& item, int milliseconds, Piece only = {});

// Whether a key or a click waits. It stays, to answer the next pick_point.
bool event_arrived(Shell& shell);

// blink_until_event(shell, [&] { flash_item(shell, item, blink_pause); });
template <typename Blink>
void blink_until_event(Shell& shell, Blink blink) {
    do {
        blink();
    } while (!event_arrived(shell));
}

}  // namespace moxten
