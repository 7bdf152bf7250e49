/*
 * Sends strokes to the plot target when there is one, drops them in OUTPUT_NONE, and otherwise
 * hands them to the device. set_stroke comes first, within the output scope that the strokes will
 * use: it keeps the attributes for the plot and loads the device for the screen. Lines, dashes and
 * arrowheads end in world_line, which also moves `position_`; discs end in draw_span.
 */
#include "render/pen/pen.h"

#include <cmath>

#include "common/numbers.h"
#include "model/clipping.h"
#include "render/device/device.h"
#include "render/device/disc.h"

namespace moxten {
namespace {

// A shorter arrowhead would only be a blot: in tolerances on the screen, in millimetres in a plot.
constexpr double shortest_screen_arrowhead = 3.0;
constexpr double shortest_plotted_arrowhead = 0.5;

constexpr double direction_mark_pixels = 15.0;

double length_of(Segment segment) {
    return point_distance(segment.start, segment.end);
}

}  // namespace

Point Pen::resolution() const {
    if (output_.plot != nullptr) return output_.plot->resolution();
    return {view().transform.scale, view().transform.scale};
}

Box Pen::dot_bounds() const {
    if (output_.plot != nullptr) return output_.plot->band();
    const PixelBox& clip = device_.clip_window();
    return {{1.0 * clip.min.x, 1.0 * clip.min.y}, {1.0 * clip.max.x, 1.0 * clip.max.y}};
}

// Plot dots count from the drawing's zero, so only the screen has an offset to add back: at scale
// 4 and offset 100, pixel 20 lies at 30 mm. The margin is added in dots, before the conversion, so
// it looks the same at any zoom.
Box Pen::visible_box() const {
    const ViewTransform& transform = view().transform;
    const Point offset = output_.plot != nullptr ? Point{} : Point{transform.offset_x, transform.offset_y};
    const Point dots = resolution();
    const auto to_world = [&](Point dot) {
        return Point{(dot.x + offset.x) / dots.x, (dot.y + offset.y) / dots.y};
    };

    const Box bounds = dot_bounds().widened(out_of_sight_margin);
    return {to_world(bounds.min), to_world(bounds.max)};
}

bool Pen::may_show(const Box& box) const {
    if (output_.mode == OUTPUT_NONE) return false;
    if (output_.plot != nullptr) {
        const Point dots = resolution();
        // Comes before the visibility test, because a box outside this band must still be able to
        // ask for the next one.
        output_.plot->note_extent(
            {{box.min.x * dots.x, box.min.y * dots.y}, {box.max.x * dots.x, box.max.y * dots.y}});
    }
    return visible_box().meets(box);
}

ScopedValue<WriteMode> Pen::write_mode_scope() const {
    return device_.with_write_mode(output_.mode == OUTPUT_SCREEN_XOR ? WriteMode::XOR : WriteMode::REPLACE);
}

void Pen::set_stroke(const LineAttributes& line) {
    stroke_ = line;
    device_.set_colour(line.colour);
    // Styles below solid_style are drawn solid, and the device counts its styles one lower.
    device_.set_line_style(std::max(line.style, solid_style) - 1);
    // A width of 0.5 mm at scale 5 is 2.5 pixels, cut to 2. The mode and the zoom are read here,
    // so a change of either needs a new call.
    device_.set_line_width(
        output_.mode == OUTPUT_SCREEN ? truncate_to_int(line.width * view().transform.scale) : 0);
}

void Pen::world_line_to(Point point) {
    world_line({position_, point});
}

void Pen::world_line(Segment line) {
    // Moves even in OUTPUT_NONE, so that a following world_line_to starts from the right point.
    position_ = line.end;
    if (output_.plot != nullptr) {
        output_.plot->plot_line(line, stroke_.width, stroke_.style);
    } else if (output_.mode != OUTPUT_NONE) {
        const auto write_mode = write_mode_scope();
        device_.move_to_nearest(view().transform.to_device(line.start));
        device_.line_to_nearest(view().transform.to_device(line.end));
    }
}

void Pen::draw_span(int x1, int x2, int y) {
    if (output_.plot != nullptr) {
        output_.plot->draw_span(x1, x2, y);
    } else if (output_.mode != OUTPUT_NONE) {
        const auto write_mode = write_mode_scope();
        device_.clipped_hline(x1, x2, y);
    }
}

void Pen::draw_disc(int x, int y, int radius) {
    const Box bounds = dot_bounds();
    // The radius counts dots along x; the ratio allows for dots that are not square, and is 1 on
    // the screen.
    const Disc disc = {{x, y}, radius, Fill::FILLED, resolution().y / resolution().x};
    for (const Span& span : disc_spans(disc, truncate_to_int(bounds.min.y), truncate_to_int(bounds.max.y))) {
        draw_span(span.x_min, span.x_max, span.y);
    }
}

void Pen::draw_line_path(Segment path, const LineAttributes& line, double arrowhead,
                         std::span<const Segment> gaps) {
    set_stroke(line);
    Segment stretch = path;
    // The gaps must run in order from start to end, as nothing sorts them. On a path from 0 to 10,
    // a gap from 4 to 6 leaves the strokes 0 to 4 and 6 to 10.
    for (const Segment& gap : gaps) {
        world_line({stretch.start, gap.start});
        stretch.start = gap.end;
    }
    world_line(stretch);

    const double shortest =
        output_.plot != nullptr ? shortest_plotted_arrowhead : shortest_screen_arrowhead * view().tolerance;
    if (arrowhead > shortest) draw_arrow_head(stretch, arrowhead, drawing_.attributes.arrowhead_length);

    drawing_.grow_extents(stretch.start);
    drawing_.grow_extents(stretch.end);
}

void Pen::draw_dashed_line(Segment line, double dash, double gap) {
    const double length = length_of(line);
    const double period = dash + gap;
    const std::optional<Segment> piece =
        segment_in_window(line, visible_box().widened(std::abs(stroke_.width)));

    // A period of less than a dot could not be seen as dashes. Past this test the period is above
    // 0 and can be divided by.
    if (length > 0.0 && (gap <= 0.0 || period * resolution().x < 1.0)) {
        world_line(line);
    } else if (length > 0.0 && piece) {
        const Point unit = line.vector() / length;
        // Dashes are counted from the line's own start, so they keep their places when the view
        // moves. With period 5 and a visible piece from 12 to 31, `first` is 2 and the dashes
        // begin at 10, 15, 20, 25 and 30; the 2 added below covers the part periods at both ends.
        const double first = std::floor(point_distance(line.start, piece->start) / period);
        const int dashes = truncate_to_int(length_of(*piece) / period) + 2;
        for (int count = 0; count < dashes; ++count) {
            const double from = (first + count) * period;
            if (from >= length) break;
            world_line({line.start + unit * from,
                        from + dash < length ? line.start + unit * (from + dash) : line.end});
        }
    }
    // The last dash may stop short of the line's end, or none may have been drawn.
    position_ = line.end;
}

void Pen::draw_arrow_head(Segment along, double length, double ratio) {
    const double room = length_of(along);
    if (room <= length) return;
    if (ratio <= 0.0) {
        // A file can hold such a ratio; it stands for a direction mark.
        constexpr double mark_at_end = -1.5;
        draw_direction_mark(along, ratio <= mark_at_end ? MarkPlace::AT_END : MarkPlace::NEAR_START);
        return;
    }
    // The head is the segment scaled to `length`: with length 3 and ratio 3, each half of the base
    // is 1 wide.
    const Point head = along.vector() * length / room;
    draw_triangle(along.end, along.end - head, perpendicular(head) / ratio);
}

void Pen::draw_direction_mark(Segment along, MarkPlace place) {
    const double room = length_of(along);
    if (room <= 0.0) return;
    const Point head = along.vector() * (direction_mark_pixels * view().pixel_size()) / room;
    const Point tip = place == MarkPlace::AT_END ? along.end : along.start + head;
    draw_triangle(tip, tip - head, perpendicular(head));
}

void Pen::draw_triangle(Point tip, Point base, Point half_width) {
    // The style is held twice, in the device for the screen and in `stroke_` for a plot, so both
    // are made solid and both are put back.
    const auto device_pen = device_.keep_pen();
    const ScopedValue solid(stroke_.style, solid_style);
    device_.set_line_style(0);

    // The outline closes at the tip, which is also where it leaves `position_`.
    world_move_to(tip);
    for (const Point corner : {base + half_width, base - half_width, tip}) world_line_to(corner);
}

}  // namespace moxten
