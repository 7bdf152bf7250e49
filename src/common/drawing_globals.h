// One drawing with its settings: all that a drawing file holds, and the few switches that go with it.
#pragma once

#include "common/elements.h"
#include "common/layers.h"
#include "common/mode_settings.h"
#include "common/view.h"

namespace moxten {

struct DrawingGlobals {
    Elements elements;
    Layers layers;
    Attributes attributes;
    View view;

    Box extents;         // only ever grows, as elements are read and drawn
    Point first_point;   // the current point, where the next line starts
    Point second_point;  // the point picked last

    double guide_spacing = 0.0;  // 0 for no guide lines
    double snap_spacing = 0.0;   // below 0.1 nothing snaps

    LineStyleTable line_styles = default_line_styles;
    bool nonprocess_visible = true;
    bool drawing_changed = false;  // since it was last saved

    void grow_extents(Point point) { extents.include(point); }
};

}  // namespace moxten
