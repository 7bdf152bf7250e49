// How a line becomes dots. Its steps and dashes are counted from its own start, not from where it enters the
// band, and only the steps inside the band cost time.
#include <cmath>
#include <cstdlib>

#include "common/numbers.h"
#include "model/clipping.h"
#include "render/device/disc.h"
#include "render/plot/print_raster.h"

namespace moxten {
namespace {

constexpr int dash_bits = 16;
constexpr int line_axis_dash_steps = 32;

// In millimetres.
constexpr double least_extent = 0.001;

// No line that is stepped along an axis is longer than this many times its extent along it. Only one of a dot
// or two can seem so, by the rounding of its ends, and it must not grow a spike across itself.
constexpr double steepest_slant = 2.0;

constexpr Box reachable_dots = Box{}.widened(2.0 * farthest_plot_dot);

int to_dot(double value) {
    return truncate_to_int(value + 0.5);
}

// Over 32 steps each bit lasts for two, but the first for one and the last for three.
bool is_dash(std::uint16_t pattern, int step, int period) {
    const int phase = step % period;
    const int bit = period == dash_bits ? phase : std::min((phase + 1) / 2, dash_bits - 1);
    return (pattern >> bit & 1) != 0;
}

struct LineInDots {
    Segment dots;
    Box box;
    double half_width;  // at least half a dot
};

LineInDots in_dots(Segment line, double width, Point scale) {
    const Segment dots = {{line.start.x * scale.x, line.start.y * scale.y},
                          {line.end.x * scale.x, line.end.y * scale.y}};
    return {dots, Box::spanning(dots.start, dots.end), std::max(0.5, scale.y * width * 0.5)};
}

Box reach_of(const LineInDots& line) {
    return line.box.widened(steepest_slant * line.half_width + 2.0);
}

struct DotEnds {
    Pixel start;
    Pixel end;
};

// Nothing for a line that cannot reach the page.
std::optional<DotEnds> dot_ends(Segment dots) {
    const bool reachable = reachable_dots.contains(dots.start) && reachable_dots.contains(dots.end);
    const std::optional<Segment> piece = reachable ? dots : segment_in_window(dots, reachable_dots);
    if (!piece) return std::nullopt;
    return DotEnds{{to_dot(piece->start.x), to_dot(piece->start.y)},
                   {to_dot(piece->end.x), to_dot(piece->end.y)}};
}

}  // namespace

Box line_reach(Segment line, double width, Point resolution) {
    return reach_of(in_dots(line, width, resolution));
}

struct PrintRaster::Stroke {
    Pixel start;
    Pixel end;
    bool along_x = true;
    int half_thickness = 0;  // dots on either side, across the axis of the steps
    int dash_steps = 0;

    // Between (x, y) and (along, across), both ways.
    Pixel turned(Pixel dot) const { return along_x ? dot : Pixel{dot.y, dot.x}; }
};

void PrintRaster::plot_line(Segment line, double width, int style) {
    const LineInDots in = in_dots(line, width, resolution());
    if (in.box.max.x > band_.max.x + in.half_width) band_overflow_ = true;
    if (!band().meets(reach_of(in))) return;

    const std::optional<DotEnds> ends = dot_ends(in.dots);
    if (!ends) return;
    // However it slants, a line thinner than half a dot is one dot thick, and from a dot to itself it has
    // no steps.
    const bool thin = resolution().x * width < 0.5;
    if (thin && ends->start == ends->end) return;

    const std::optional<Stroke> stroke = stroke_of(line, ends->start, ends->end, width);
    if (!stroke) return;
    const int thinnest_rounded = layout_.size.head.laser_raster() ? 2 : 1;
    if (style == solid_style && stroke->half_thickness >= thinnest_rounded) {
        plot_pen_dot(stroke->start, width);
        plot_pen_dot(stroke->end, width);
    }
    plot_steps(*stroke, dash_pattern(line_styles_, style));
}

std::optional<PrintRaster::Stroke> PrintRaster::stroke_of(Segment line, Pixel start, Pixel end,
                                                          double width) const {
    // A diagonal is stepped along the row axis, which is y on a portrait page.
    const bool portrait = layout_.size.paper.portrait;
    const int excess = std::abs(end.x - start.x) - std::abs(end.y - start.y);
    const bool along_rows = portrait ? excess <= 0 : excess >= 0;
    const bool along_x = along_rows != portrait;

    const Point vector = line.vector();
    const double extent = std::abs(along_x ? vector.x : vector.y);
    if (extent <= least_extent) return std::nullopt;
    const int dash_steps = along_rows ? layout_.size.head.dash_steps : line_axis_dash_steps;

    if (resolution().x * width < 0.5) return Stroke{start, end, along_x, 0, dash_steps};
    const double half_width = 0.5 * width * std::min(std::hypot(vector.x, vector.y) / extent, steepest_slant);

    // Where dots are not square, the coarser axis decides whether the line is thick at all.
    int half_thickness = std::max(to_dot(resolution().x * half_width), 0);
    if (along_rows && half_thickness > 0) half_thickness = to_dot(resolution().y * half_width);
    return Stroke{start, end, along_x, half_thickness, dash_steps};
}

// Bresenham's steps in closed form, so that they can begin anywhere. The end point is not one of them.
void PrintRaster::plot_steps(const Stroke& stroke, std::uint16_t pattern) {
    const Pixel start = stroke.turned(stroke.start);
    const Pixel vector = stroke.turned(stroke.end) - start;
    const Pixel sign = {vector.x < 0 ? -1 : 1, vector.y < 0 ? -1 : 1};
    const int steps = std::abs(vector.x);
    const std::int64_t rise = std::abs(vector.y);
    if (steps == 0) return;

    const int rightmost = std::max(start.x, start.x + sign.x * (steps - 1));
    if (stroke.along_x && rightmost > band_.max.x) band_overflow_ = true;

    const int to_min = (stroke.turned(band_.min).x - start.x) * sign.x;
    const int to_max = (stroke.turned(band_.max).x - start.x) * sign.x;
    const int first = std::max(std::min(to_min, to_max), 0);
    const int last = std::min(std::max(to_min, to_max), steps - 1);
    if (first > last) return;

    // The offset across is (2 rise step + steps - 1) / (2 steps), carried on from step to step.
    const std::int64_t divisor = std::int64_t{2} * steps;
    const std::int64_t numerator = 2 * rise * first + steps - 1;
    auto across = static_cast<int>(numerator / divisor);
    std::int64_t remainder = numerator % divisor;

    // The dots of neighbouring steps at the same offset across are filled as one box.
    struct Run {
        int first_step;
        int last_step;
        int across;
    };
    std::optional<Run> run;
    const auto fill_run = [&] {
        if (!run) return;
        const Pixel side = {0, stroke.half_thickness};
        const Pixel first_middle = start + Pixel{sign.x * run->first_step, sign.y * run->across};
        const Pixel last_middle = start + Pixel{sign.x * run->last_step, sign.y * run->across};
        fill(PixelBox::spanning(stroke.turned(first_middle - side), stroke.turned(last_middle + side)));
    };
    for (int step = first; step <= last; ++step) {
        if (pattern == solid_pattern || is_dash(pattern, step, stroke.dash_steps)) {
            if (run && run->last_step == step - 1 && run->across == across) {
                run->last_step = step;
            } else {
                fill_run();
                run = Run{step, step, across};
            }
        }
        for (remainder += 2 * rise; remainder >= divisor; remainder -= divisor) ++across;
    }
    fill_run();
}

void PrintRaster::plot_pen_dot(Pixel centre, double width) {
    const Point scale = resolution();
    const Disc disc = {centre, double_to_int(width * scale.x * 0.5), Fill::FILLED, scale.y / scale.x};
    if (centre.x + disc.radius < band_.min.x || centre.x - disc.radius > band_.max.x) return;
    for (const Span& span : disc_spans(disc, band_.min.y, band_.max.y)) {
        draw_span(span.x_min, span.x_max, span.y);
    }
}

}  // namespace moxten
