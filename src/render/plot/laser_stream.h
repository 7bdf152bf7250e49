// The bytes that make a laser printer print a plot.
#pragma once

#include <string>

#include "render/plot/plot_modes.h"
#include "render/plot/raster_rows.h"

namespace moxten {

std::string laser_page_set_up(const Paper& paper);
std::string laser_band(const RasterRows& rows);

inline constexpr std::string_view laser_page_end = "\f";
inline constexpr std::string_view laser_reset = "\033E";

// The pieces of a band, which a screen print shares.
inline constexpr std::string_view laser_raster_start = "\033*r0A";
inline constexpr std::string_view laser_raster_end = "\033*rB";
void append_laser_row(std::string& stream, std::string_view bytes);

}  // namespace moxten
