// What the editor remembers from one command to the next, apart from the drawing itself.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/attributes.h"
#include "model/picking.h"
#include "shell/input/click_kind.h"
#include "shell/menus/menus.h"
#include "shell/settings_file.h"

namespace moxten {

// How the last button was pressed. With F1 to F3, Ctrl makes it HELD, Shift CLICK_THEN_HELD and Alt a
// DOUBLE_CLICK. NONE also stands for a pick that ended without one.
using PickModifier = ClickKind;

struct PointingState {
    PickModifier pick_modifier = PickModifier::NONE;
    int step = 1;  // pixels for each arrow key
};

// One axis of a drag, which gathers speed while it keeps its direction.
struct DragAxis {
    double previous_step = 0.0;
    double carried = 0.0;
};

struct DragState {
    DragAxis x;
    DragAxis y;
};

// How far a drag goes for each pixel, in pixels. Each kind of move remembers its own.
struct StepFactors {
    double points = 1.0;
    double texts = 1.0;
    double window = 1.0;
    double control_elements = 0.5;
    double control_labels = 0.5;
    double part = 1.0;
    double circle = 2.0;
};

// The disc that held the view at the last optimisation, and the repaints in a row that it has not suited.
struct RepaintRegion {
    Point reference_centre;
    double reference_radius = 0.0;
    int grow_count = 3;
    int shrink_count = 3;
};

struct EditorState {
    explicit EditorState(Settings chosen) : settings(std::move(chosen)), menus(settings) {}

    Settings settings;
    Menus menus;

    std::string drawing_name;              // upper case, with its extension
    std::string data_file_name;            // of the simulator input
    bool simulator_dir_set = false;        // NVDIR
    std::vector<std::string> local_files;  // in the order of the parts menu
    std::string part_directory;            // of the part that is being inserted

    TagType current_tag_type = TagType::NAME;
    ItemKind pick_mask = ITEM_ANY;  // narrow it for a while with a ScopedValue

    PointingState pointing;
    DragState drag;
    StepFactors step_factors;
    RepaintRegion repaint_region;

    // For the searches of model/picking.h.
    PickOptions pick_options() const {
        const bool to_middle = pointing.pick_modifier == PickModifier::DOUBLE_CLICK;
        return {pick_mask, to_middle ? SegmentSnap::MIDDLE_OR_ENDS : SegmentSnap::ANYWHERE};
    }
};

}  // namespace moxten
