// All that differs between wpplot and hpplot.
#pragma once

#include <array>
#include <string_view>

namespace moxten {

struct PlotLineType {
    int type = 0;         // 0 is solid
    double length = 0.0;  // of one pattern, in per cent of the sheet's diagonal

    bool operator==(const PlotLineType&) const = default;
};

// Line style s takes entry s - 1.
using PlotLineTypeTable = std::array<PlotLineType, 8>;

struct Dialect {
    std::string_view program;
    std::string_view extension;
    double strokes_per_unit = 0.0;  // how densely a thick line is filled, per plotter unit of its width
    double text_width_factor = 0.0;
    double text_height_factor = 0.0;
    bool lifts_pen_in_arrowheads = false;
    PlotLineTypeTable line_types;
};

inline constexpr Dialect wpplot_dialect = {
    .program = "wpplot",
    .extension = ".WP",
    .strokes_per_unit = 0.2,
    .text_width_factor = 0.6546,
    .text_height_factor = 1.13,
    .lifts_pen_in_arrowheads = true,
    .line_types = {{{0, 1.5}, {2, 4.0}, {1, 2.0}, {1, 1.0}, {3, 2.0}, {2, 8.0}, {4, 3.0}, {6, 4.0}}},
};

inline constexpr Dialect hpplot_dialect = {
    .program = "hpplot",
    .extension = ".HP",
    .strokes_per_unit = 0.18,
    .text_width_factor = 0.64,
    .text_height_factor = 1.0,
    .lifts_pen_in_arrowheads = false,
    .line_types = {{{0, 1.5}, {2, 3.5}, {2, 2.5}, {2, 1.5}, {3, 3.0}, {1, 1.5}, {5, 3.0}, {6, 3.0}}},
};

}  // namespace moxten
