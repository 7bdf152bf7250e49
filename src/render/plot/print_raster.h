// One band of a plot, for the pen to draw into. A line takes the same dots however the plot is cut into
// bands, so no seam shows between them.
#pragma once

#include "render/pen/plot_target.h"
#include "render/plot/band_layout.h"
#include "render/plot/raster_rows.h"

namespace moxten {

// The dots outside which a line of this width sets none, in any band.
Box line_reach(Segment line, double width, Point resolution);

class PrintRaster final : public PlotTarget {
public:
    // The band with this index, blank. The layout and the patterns must outlive it.
    PrintRaster(const BandLayout& layout, int index, const LineStyleTable& line_styles);

    Point resolution() const override { return layout_.resolution; }
    Box band() const override { return band_box_; }
    void plot_line(Segment line, double width, int style) override;
    void draw_span(int x1, int x2, int y) override { fill(PixelBox::spanning({x1, y}, {x2, y})); }
    void note_extent(const Box& dots) override;

    bool band_overflow() const override { return band_overflow_; }
    const RasterRows& rows() const { return rows_; }

    // The band in millimetres of the drawing.
    Box window() const;

private:
    struct Stroke;

    std::optional<Stroke> stroke_of(Segment line, Pixel start, Pixel end, double width) const;
    void plot_steps(const Stroke& stroke, std::uint16_t pattern);
    void plot_pen_dot(Pixel centre, double width);

    void fill(PixelBox dots);
    void fill_laser_row(int row, int first, int last);
    void fill_needle(int dot, int first, int last);

    const BandLayout& layout_;
    const LineStyleTable& line_styles_;
    PixelBox band_;
    Box band_box_;
    RasterRows rows_;
    bool band_overflow_ = false;
};

}  // namespace moxten
