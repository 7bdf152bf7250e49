// What the pen draws into while a plot is made: one band of a printer's raster.
// Dots are counted along the drawing's own x and y, however the page is turned.
#pragma once

#include "common/attributes.h"
#include "common/point.h"

namespace moxten {

class PlotTarget {
public:
    virtual ~PlotTarget() = default;

    // Dots for each millimetre of the drawing, in x and in y.
    virtual Point resolution() const = 0;

    // The first and the last dot of the band in x and in y.
    virtual Box band() const = 0;

    // The line and its width are in millimetres of the drawing. It may lie anywhere.
    virtual void plot_line(Segment line, double width, int style) = 0;

    // Sets the dots from x1 to x2, in either order, of one row. They may lie anywhere.
    virtual void draw_span(int x1, int x2, int y) = 0;

    // Something reaches past the band's last x, so another band must follow.
    virtual void set_band_overflow() = 0;
};

}  // namespace moxten
