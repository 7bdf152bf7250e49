// The rows of a disc. The screen and the raster of a plot both draw their round line ends from these.
#pragma once

#include <vector>

#include "platform/pixel.h"

namespace moxten {

enum class Fill { OUTLINE, FILLED };

struct Disc {
    Pixel centre;
    int radius = 0;  // along x
    Fill fill = Fill::FILLED;
    double row_scale = 1.0;  // rows for each column, where dots are not square
};

struct Span {
    int x_min = 0;
    int x_max = 0;
    int y = 0;

    bool operator==(const Span&) const = default;
};

// The spans that lie in the rows from `y_min` to `y_max`; they are not clipped in x. A huge disc costs no
// more than those rows.
std::vector<Span> disc_spans(const Disc& disc, int y_min, int y_max);

}  // namespace moxten
