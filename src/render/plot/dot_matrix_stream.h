// The bytes that make a dot-matrix printer print a plot. The head must be one that has commands.
#pragma once

#include <string>

#include "render/plot/plot_modes.h"
#include "render/plot/raster_rows.h"

namespace moxten {

std::string dot_matrix_set_up(const PrintHead& head);

// The rows are whole lines of the head.
std::string dot_matrix_band(const PrintHead& head, const RasterRows& rows);

// Feeds the paper to the top of the next page, after bands of this many rows in all.
std::string dot_matrix_end(const PrintHead& head, int rows_written);

// The low byte, then the high one.
std::string count_bytes(int count);

}  // namespace moxten
