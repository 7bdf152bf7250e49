// How a drawing becomes a script, as scrmaker.ini in the current directory gives it.
#pragma once

#include <array>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/layers.h"

namespace moxten {

// Lines of a width above `lowest` and up to `highest` become thin lines of one colour.
struct Thickness {
    float lowest = 0.0F;
    float highest = 0.0F;
    int colour = 0;
};

// A part that is replaced by a block.
struct PartMapping {
    std::string part;
    std::string block;
    bool has_attributes = false;
};

struct ScriptSettings {
    int maximum_layer = layer_count;
    LayerFlags excluded;
    std::vector<Thickness> thicknesses;
    std::vector<PartMapping> parts;
    std::string font = "MONOTXT";
    double text_width_factor = 0.8;
    int left_justify_colour = 0;  // 0 for the colour of the text
    double rescale = 1.0;
    std::array<std::string, 8> line_types = {"CONTINUOUS", "2", "3", "4", "5", "6", "7", "8"};

    // Each gives the first entry that fits, or null.
    const Thickness* thickness_of(double width) const;
    const PartMapping* mapping_of(std::string_view part) const;
};

// Whatever is wrong with a line is reported on the console, and the reading goes on.
ScriptSettings read_script_settings(std::string_view text, std::ostream& console);

}  // namespace moxten
