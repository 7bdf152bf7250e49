// The lines of the device layer: clipping, dash patterns and width.
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "common/numbers.h"
#include "render/device/device.h"

namespace moxten {
namespace {

// Up to here the arithmetic of a line stays within its integers.
constexpr int far_off = 1 << 28;

Point as_point(Pixel pixel) {
    return {static_cast<double>(pixel.x), static_cast<double>(pixel.y)};
}

// Values of far_off or more stay unrounded doubles, as they may not fit an int. This keeps the
// direction of a line with a distant end; visible_piece rounds only after it has cut the line.
double whole_pixels(double value) {
    return std::abs(value) < far_off ? round_half_away(value) : value;
}

Point nearest(Point point) {
    return {whole_pixels(point.x), whole_pixels(point.y)};
}

// One edge of a box: what lies on its `outward` side (-1 or 1) along the axis is cut away.
struct Edge {
    // Pointers to members let one formula serve all four edges: `axis` is the coordinate that the
    // edge limits and `other` the one that is interpolated.
    double Point::*axis;
    double Point::*other;
    int place;
    int outward;

    // A point exactly on the edge is not cut. With place 0 and outward -1, x = -3 gives 3 and is
    // cut, while x = 0 is kept.
    bool cuts(Point point) const { return (point.*axis - place) * outward > 0.0; }

    Point crossing(Segment segment) const {
        // Measured from the nearer end, where a far one would swallow the digits that matter.
        const bool start_is_nearer =
            std::abs(segment.start.*axis - place) < std::abs(segment.end.*axis - place);
        const Point vector = segment.vector();
        Point point = start_is_nearer ? segment.start : segment.end;
        // From (-10, 0) to (30, 20) with the edge at x = 0, the start is nearer and y becomes 0 +
        // 10 * 20 / 40 = 5. The divisor is not zero, because visible_piece asks for a crossing
        // only when exactly one end is cut.
        point.*other += (place - point.*axis) * vector.*other / vector.*axis;
        point.*axis = place;
        return point;
    }
};

std::optional<PixelSegment> visible_piece(Segment segment, PixelBox box) {
    const Box bounds = {as_point(box.min), as_point(box.max)};
    if (!bounds.contains(segment.start) || !bounds.contains(segment.end)) {
        const Point vector = segment.vector();
        // The difference of two huge ends can overflow to infinity, and a NaN also ends up here;
        // neither leaves a usable slope.
        if (box.empty() || !std::isfinite(vector.x) || !std::isfinite(vector.y)) return std::nullopt;
        for (const Edge& edge :
             {Edge{&Point::x, &Point::y, box.min.x, -1}, Edge{&Point::x, &Point::y, box.max.x, 1},
              Edge{&Point::y, &Point::x, box.min.y, -1}, Edge{&Point::y, &Point::x, box.max.y, 1}}) {
            // Tested afresh for each edge, because an earlier edge may have moved an end. A line
            // that passes a corner of the box outside is found this way: after the x cuts both its
            // ends lie beyond the same y edge.
            const bool start_is_cut = edge.cuts(segment.start);
            const bool end_is_cut = edge.cuts(segment.end);
            if (start_is_cut && end_is_cut) return std::nullopt;
            if (start_is_cut) segment.start = edge.crossing(segment);
            if (end_is_cut) segment.end = edge.crossing(segment);
        }
    }
    const auto pixel = [&](Point point) {
        // Rounding comes last, so that it does not bend the slope used for the cuts, and the clamp
        // keeps the result inside the box.
        return box.clamp({round_half_away(point.x), round_half_away(point.y)});
    };
    return PixelSegment{pixel(segment.start), pixel(segment.end)};
}

// A segment as Bresenham steps along its major axis.
struct Steps {
    explicit Steps(PixelSegment segment) {
        const Pixel d = segment.end - segment.start;
        const Pixel step_x = {d.x < 0 ? -1 : 1, 0};
        const Pixel step_y = {0, d.y < 0 ? -1 : 1};
        // A line at exactly 45 degrees counts as flat. From (0, 0) to (5, 2), major is 5, minor is
        // 2, `along` is (1, 0) and `across` is (0, 1).
        const bool flat = std::abs(d.x) >= std::abs(d.y);
        major = std::abs(flat ? d.x : d.y);
        minor = std::abs(flat ? d.y : d.x);
        along = flat ? step_x : step_y;
        across = flat ? step_y : step_x;
    }

    // How far the line has moved across after any number of steps, also before its start.
    int drift(int step) const {
        // This also covers a single point, where major is 0 and the division below would fail.
        if (minor == 0) return 0;
        const std::int64_t numerator = std::int64_t{2} * step * minor + major - 1;
        const std::int64_t denominator = std::int64_t{2} * major;
        // Integer division goes toward zero, so a negative remainder takes one more off to round
        // down. With major 5 and minor 2, steps 0 to 5 give 0, 0, 1, 1, 2, 2, the same path as
        // draw_thin_line, and step -2 gives -4 / 10, which becomes -1.
        return static_cast<int>(numerator / denominator - (numerator % denominator < 0 ? 1 : 0));
    }

    Pixel offset(int steps_along, int steps_across) const {
        return {along.x * steps_along + across.x * steps_across,
                along.y * steps_along + across.y * steps_across};
    }

    int steps_to(Pixel offset) const { return offset.x * along.x + offset.y * along.y; }

    int major = 0;
    int minor = 0;
    Pixel along;
    Pixel across;
};

std::uint16_t pattern_of_entry(const LineStyleTable& table, int entry) {
    // An entry outside the table draws solid instead of reading past its end.
    return entry >= 0 && entry < std::ssize(table) ? table[entry] : solid_pattern;
}

// The segment lies on the screen.
void draw_thin_line(Screen& screen, PixelSegment segment, std::uint16_t pattern, Ink ink) {
    if (pattern == solid_pattern && segment.start.y == segment.end.y) {
        screen.fill(PixelBox::spanning(segment.start, segment.end), ink);
        return;
    }
    const Steps steps(segment);
    int error = 2 * steps.minor - steps.major;
    Pixel at = segment.start;
    for (int step = 0; step <= steps.major; ++step) {
        // Bit 0 belongs to the first pixel of the segment passed in, and the pattern repeats after
        // 16 steps, not after the 17 of in_long_dash.
        if ((pattern >> (step % 16) & 1) != 0) screen.dot(at, ink);
        if (error >= 1) {
            at = at + steps.across;
            error -= 2 * steps.major;
        }
        error += 2 * steps.minor;
        at = at + steps.along;
    }
}

// One span across the line at each step, long enough to give the width at right angles to it.
void draw_cross_spans(Screen& screen, PixelSegment segment, int half_width, std::uint16_t pattern,
                      PixelBox clip, Ink ink) {
    const Steps steps(segment);
    const double slant = std::hypot(steps.major + 1.0, steps.minor + 1.0) / (steps.major + 1.0);
    // A span runs along an axis and not at right angles to the line, so it must be longer on a
    // slope. At 45 degrees with half_width 3, slant is 1.414, reach is 5 and overhang is 2.
    const int reach = truncate_to_int((2.0 * half_width + 1.0) * slant / 2.0 + 0.5);
    const int overhang = reach - half_width;
    // The corners of the clip window, counted in steps, limit the loop to what can be seen. They
    // come in either order, because `along` may point to the left or up.
    const int to_min = steps.steps_to(clip.min - segment.start);
    const int to_max = steps.steps_to(clip.max - segment.start);
    const int last = std::min(steps.major + overhang, std::max(to_min, to_max));
    for (int step = std::max(-overhang, std::min(to_min, to_max)); step <= last; ++step) {
        // The loop starts no earlier than -overhang, so the dash index is never negative. It
        // counts from the segment's own beginning, even when the clip window makes the loop start
        // later.
        if (!in_long_dash(pattern, step + overhang)) continue;
        const int drift = steps.drift(step);
        // The limits stop the spans near both ends from sticking out sideways by more than
        // half_width beyond the segment's own extent.
        const Pixel low = steps.offset(step, std::max(drift - reach, -half_width));
        const Pixel high = steps.offset(step, std::min(drift + reach, steps.minor + half_width));
        screen.fill(PixelBox::spanning(segment.start + low, segment.start + high).intersection(clip), ink);
    }
}

int half_width_of(const DevicePen& pen) {
    // The width is odd, so 5 gives 2 pixels on each side of the middle one. The cap keeps later
    // sums within an int.
    return std::min(pen.line_width / 2, far_off);
}

}  // namespace

std::optional<PixelSegment> clip_segment(PixelSegment segment, PixelBox box) {
    return visible_piece({as_point(segment.start), as_point(segment.end)}, box);
}

bool Device::solid_line() const {
    return pattern_of_entry(line_styles_, pen_.line_style) == solid_pattern;
}

void Device::move_to(Pixel to) {
    position_ = as_point(to);
}

void Device::move_to_nearest(Point to) {
    position_ = nearest(to);
}

void Device::line_to(Pixel to) {
    line_to_nearest(as_point(to));
}

void Device::line_to_nearest(Point to) {
    const Segment segment = {position_, nearest(to)};
    // Set before any clipping, so the next line goes on from the true end even if nothing of this
    // one is drawn.
    position_ = segment.end;
    // Most lines are thin and lie on the screen, where their ends are whole pixels already.
    const Box clip = {as_point(clip_.min), as_point(clip_.max)};
    if (pen_.line_width == 1 && clip.contains(segment.start) && clip.contains(segment.end)) {
        const auto pixel = [](Point point) {
            return Pixel{static_cast<int>(point.x), static_cast<int>(point.y)};
        };
        draw_thin_line(screen_, {pixel(segment.start), pixel(segment.end)},
                       pattern_of_entry(line_styles_, pen_.line_style), ink());
        return;
    }
    // The side of a wide line may show where its middle does not.
    const auto piece = visible_piece(segment, clip_.widened(half_width_of(pen_)));
    if (!piece) return;
    if (pen_.line_width > 1) {
        wide_line(*piece);
    } else {
        draw_thin_line(screen_, *piece, pattern_of_entry(line_styles_, pen_.line_style), ink());
    }
}

void Device::xor_line_to(Pixel to) {
    const auto in_xor = with_write_mode(WriteMode::XOR);
    line_to(to);
}

void Device::draw_line(Pixel from, Pixel to) {
    move_to(from);
    line_to(to);
}

// Unlike draw_line, this neither reads nor moves the pen position, and it ignores the line width.
void Device::clipped_line(Pixel from, Pixel to) {
    if (const auto piece = clip_segment({from, to}, clip_)) {
        draw_thin_line(screen_, *piece, pattern_of_entry(line_styles_, pen_.line_style), ink());
    }
}

void Device::wide_line(PixelSegment segment) {
    const int half_width = half_width_of(pen_);
    const std::uint16_t pattern = pattern_of_entry(line_styles_, pen_.line_style);
    const bool solid = pattern == solid_pattern;
    if (const Steps steps(segment); solid && steps.minor == 0) {
        const Pixel side = steps.offset(0, half_width);
        // From (10, 20) to (30, 20) with half_width 2 this fills rows 18 to 22 in one go, and the
        // discs below then extend it to columns 8 and 32.
        fill({segment.start - side, segment.end + side}, ink());
    } else {
        draw_cross_spans(screen_, segment, half_width, pattern, clip_, ink());
    }
    if (solid) {
        draw_disc(segment.start, half_width);
        draw_disc(segment.end, half_width);
    }
}

}  // namespace moxten
