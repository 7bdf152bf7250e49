/*
 * Copies attributes between the working values and the slot of the current drawing mode, while one
 * kept arrowhead length and one kept crossing gap serve all modes.
 */
#include "common/mode_settings.h"

namespace moxten {

void Attributes::load_mode_settings() {
    current = slot(drawing_mode);
    arrowhead_length = kept_arrowhead_length;
    crossing_gap = kept_crossing_gap;
}

void Attributes::store_mode_settings() {
    slot(drawing_mode) = current;
    kept_arrowhead_length = arrowhead_length;
    kept_crossing_gap = crossing_gap;
}

void Attributes::switch_mode(DrawingMode mode) {
    // Must come before the change of mode, since slot() goes by drawing_mode.
    store_mode_settings();
    drawing_mode = mode;
    load_mode_settings();
}

ScopedDrawingMode::ScopedDrawingMode(Attributes& attributes, DrawingMode mode)
    : attributes_(attributes), previous_(attributes.drawing_mode) {
    attributes_.switch_mode(mode);
}

ScopedDrawingMode::~ScopedDrawingMode() {
    // Going back through switch_mode would store the unstored changes of the scope.
    attributes_.drawing_mode = previous_;
    attributes_.load_mode_settings();
}

}  // namespace moxten
