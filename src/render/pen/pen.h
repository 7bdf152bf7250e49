// Drawing in millimetres of the drawing. The output mode decides where the strokes go: onto the screen,
// onto it in XOR, into a plot, or nowhere.
#pragma once

#include <span>

#include "common/drawing_globals.h"
#include "common/scoped_value.h"
#include "platform/screen.h"
#include "render/pen/arc.h"
#include "render/pen/plot_target.h"

namespace moxten {

class Device;

enum class OutputMode {
    OUTPUT_SCREEN = -1,
    OUTPUT_SCREEN_XOR = 0,  // thin strokes that vanish when they are drawn again
    OUTPUT_PLOT = 1,
    OUTPUT_NONE = 2,
};
using enum OutputMode;

// In dots or pixels: how far outside the output a box may lie that the pen still draws, because rounding
// may move its strokes into sight.
inline constexpr double out_of_sight_margin = 2.0;

// Where a direction mark stands: a little after the start of its segment, or at the end.
enum class MarkPlace { NEAR_START, AT_END };

class Pen {
public:
    struct Output {
        OutputMode mode = OUTPUT_SCREEN;
        PlotTarget* plot = nullptr;
    };
    using ScopedOutput = ScopedValue<Output>;

    // The pen reads the drawing's view, dash patterns and arrowhead ratio, and grows its extents.
    Pen(Device& device, DrawingGlobals& drawing) : device_(device), drawing_(drawing) {}

    Device& device() const { return device_; }
    const View& view() const { return drawing_.view; }

    OutputMode output_mode() const { return output_.mode; }
    PlotTarget* plot() const { return output_.plot; }  // null unless the mode is OUTPUT_PLOT

    // Each lasts until the end of the scope. Only plot_into gives OUTPUT_PLOT.
    ScopedOutput output_to(OutputMode mode) { return {output_, {mode, nullptr}}; }
    ScopedOutput plot_into(PlotTarget& band) { return {output_, {OUTPUT_PLOT, &band}}; }

    // For drawing straight on the device as the output mode would.
    ScopedValue<WriteMode> write_mode_scope() const;

    // Whether anything inside the box can appear in the output. In a plot, a box that reaches past the band
    // also asks for another band, so test here whatever you are going to skip.
    bool may_show(const Box& box) const;

    // The output's pixels or dots for each millimetre, in x and in y.
    Point resolution() const;

    // The style, colour and width of the strokes that follow, in the present output mode. Colour 0 erases.
    void set_stroke(const LineAttributes& line);

    void world_move_to(Point point) { position_ = point; }
    void world_line_to(Point point);
    void world_line(Segment line);

    // In pixels, or in the dots of a plot.
    void draw_span(int x1, int x2, int y);
    void draw_disc(int x, int y, int radius);

    // A line with its gaps and its arrowhead. Sets the stroke, and grows the extents.
    void draw_line_path(Segment path, const LineAttributes& line, double arrowhead,
                        std::span<const Segment> gaps = {});

    // With the present stroke. It starts with a dash.
    void draw_dashed_line(Segment line, double dash, double gap);

    // Sets the stroke.
    void draw_arc(const Arc& arc, const LineAttributes& line);

    // Both are solid, with the present colour and width. The head stands at the end of the segment, which
    // must be longer than it; `ratio` is its length over its half width. A mark keeps its size at any zoom.
    void draw_arrow_head(Segment along, double length, double ratio);
    void draw_direction_mark(Segment along, MarkPlace place);

private:
    Box dot_bounds() const;
    Box visible_box() const;
    DotArc in_dots(const Arc& arc) const;
    void draw_arc_chords(const Arc& arc);
    void draw_walked_arc(const DotArc& arc);
    void draw_radial_stroke(const ArcStep& step);
    void draw_triangle(Point tip, Point base, Point half_width);

    Device& device_;
    DrawingGlobals& drawing_;
    Output output_;
    LineAttributes stroke_;
    Point position_;
};

}  // namespace moxten
