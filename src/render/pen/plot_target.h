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

    // Something lies in this box of dots, whether it is drawn into the band or not. If any of it is still to
    // be printed, another band must follow.
    virtual void note_extent(const Box& dots) = 0;

    // Whether something so far has asked for another band.
    virtual bool band_overflow() const = 0;
};

}  // namespace moxten
