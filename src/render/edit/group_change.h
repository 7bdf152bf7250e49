// Giving one attribute a new value in everything of one kind that lies inside a window.
#pragma once

#include <span>

#include "common/drawing_globals.h"

namespace moxten {

// The window operations.
enum class WalkMode {
    WALK_STRETCH_MOVE,
    WALK_TEXT,
    WALK_PROCESS_LINES,
    WALK_NONPROCESS_LINES,
    WALK_CONTROLS,
    WALK_POLYGONS,
    WALK_DELETE_TEXT,
    WALK_MAKE_PART,
    WALK_LINE_PATTERN,
};
using enum WalkMode;

// By the key letter that chooses it.
enum class ChangeKey : char {
    COLOUR = 'C',
    LAYER = 'L',
    STYLE = 'S',
    THICKNESS = 'T',
    TAG_TYPE = 'T',
    ARROWHEAD = 'A',
    TEXT_HEIGHT = 'H',
    TEXT_WIDTH = 'W',
    MAKE_TIDY = 'M',
    POINT_IDS = 'P',
};

struct GroupChange {
    WalkMode walk_mode = WALK_TEXT;  // which pieces change
    ChangeKey key = ChangeKey::COLOUR;
    int change_int = 0;        // a colour, layer, style or tag type, or the lowest point ID
    double change_real = 0.0;  // a size, the tidy grid, or the highest point ID
};

// A grid finer than 0.1 leaves the point where it is.
StoredPoint snap_to_tidy_grid(StoredPoint point, double grid);

// A line or an edge changes when both of its ends are inside. Pieces on invisible layers never change.
// Points take new IDs in the order of the items, each as next_free_point_id gives it.
void apply_group_change(DrawingGlobals& drawing, std::span<DrawItem* const> items, const Box& window,
                        const GroupChange& change);

}  // namespace moxten
