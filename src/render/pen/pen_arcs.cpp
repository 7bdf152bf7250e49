// How the pen draws arcs: dot by dot, or, when they are far larger than the output, as the few chords of
// them that can be seen.
#include <cmath>
#include <vector>

#include "common/angles.h"
#include "common/numbers.h"
#include "render/device/device.h"
#include "render/pen/pen.h"

namespace moxten {
namespace {

// In dots. The walk goes all the way round however little of it shows, so it is kept for smaller arcs.
constexpr double largest_walked_radius = 4096.0;

// In dots: how far an arc may stand off the chord that is drawn for it.
constexpr double chord_tolerance = 0.25;

// In degrees. A shorter piece is lost in the rounding of its angles.
constexpr double shortest_chord = 1e-7;

Pixel nearest_pixel(Point point) {
    return {double_to_int(point.x), double_to_int(point.y)};
}

}  // namespace

void Pen::draw_arc(const Arc& arc, const LineAttributes& line) {
    set_stroke(output_.mode == OUTPUT_SCREEN_XOR ? LineAttributes{.colour = line.colour} : line);

    const DotArc dots = in_dots(arc);
    const double extent = dots.arc.radius * std::max(1.0, std::abs(dots.arc.aspect)) + dots.half_width;
    if (dots.arc.radius < 1.0 || !std::isfinite(extent + arc.begin + arc.end + arc.aspect)) return;

    // The radius is rounded to whole pixels, and the ring of a flat ellipse swells by up to its width.
    const double slack = std::max(0.5F * stroke_.width, 0.0F) + 0.5 * view().pixel_size();
    const Point margin = {slack, slack * std::max(3.0, arc.aspect)};
    const Box bounds = arc.bounds();
    if (!may_show({bounds.min - margin, bounds.max + margin})) return;

    if (extent > largest_walked_radius) {
        draw_arc_chords(arc);
    } else {
        draw_walked_arc(dots);
    }
}

DotArc Pen::in_dots(const Arc& arc) const {
    const Point dots = resolution();
    Arc scaled = arc;
    scaled.radius = std::nearbyint(arc.radius * view().transform.scale);
    if (output_.plot != nullptr) {
        scaled.centre = {std::nearbyint(arc.centre.x * dots.x), std::nearbyint(arc.centre.y * dots.y)};
        scaled.radius = std::nearbyint(scaled.radius * view().pixel_size() * dots.x);
        scaled.aspect *= dots.y / dots.x;
    } else {
        const Point centre = view().transform.to_device(arc.centre);
        scaled.centre = {std::round(centre.x), std::round(centre.y)};
    }
    return {scaled, std::max(double_to_int(stroke_.width * dots.x * 0.5), 0)};
}

// Halves the arc again and again, and drops each piece that is out of sight.
void Pen::draw_arc_chords(const Arc& arc) {
    struct Piece {
        double from;
        double sweep;
    };

    // Beyond this a wider pen changes nothing that could be seen, and would make every piece visible.
    constexpr double widest_reach = 8 * largest_walked_radius;
    const Point dots = resolution();
    const Box visible = visible_box().widened(std::clamp(0.5 * stroke_.width, 0.0, widest_reach / dots.x));
    const Point semi_axes = {arc.radius, arc.radius * std::abs(arc.aspect)};

    std::vector<Piece> pieces = {{std::fmod(arc.begin, full_turn), arc.sweep()}};
    while (!pieces.empty()) {
        const Piece piece = pieces.back();
        pieces.pop_back();

        const Segment chord = {arc.point_at(piece.from), arc.point_at(piece.from - piece.sweep)};
        const Point bulge = semi_axes * (2.0 * std::pow(direction(piece.sweep / 4.0).y, 2));
        const Box box = Box::spanning(chord.start, chord.end);
        if (!visible.meets({box.min - bulge, box.max + bulge})) continue;

        if (std::max(bulge.x * dots.x, bulge.y * dots.y) <= chord_tolerance || piece.sweep < shortest_chord) {
            world_line(chord);
        } else {
            const double half = piece.sweep / 2.0;
            pieces.push_back({piece.from - half, half});
            pieces.push_back({piece.from, half});
        }
    }
}

void Pen::draw_walked_arc(const DotArc& arc) {
    const auto device_pen = device_.keep_pen();
    device_.set_line_style(0);

    const std::uint16_t pattern = dash_pattern(drawing_.line_styles, stroke_.style);
    const Box reach = dot_bounds().widened(2.0 * arc.half_width + 1.0);
    ArcWalk walk(arc);
    std::optional<Point> last_dot;
    int count = 0;
    while (const std::optional<ArcStep> step = walk.next()) {
        if (!in_long_dash(pattern, ++count) || !reach.contains(step->outer)) continue;
        if (arc.half_width > 0) {
            draw_radial_stroke(*step);
        } else if (step->outer != last_dot) {
            // The steps of an ellipse can fall on one dot, which XOR would take away again.
            const Pixel dot = nearest_pixel(step->outer);
            draw_span(dot.x, dot.x, dot.y);
            last_dot = step->outer;
        }
    }

    if (stroke_.style != solid_style || walk.goes_round()) return;
    for (const Point end : walk.ends()) {
        const Pixel centre = nearest_pixel(end);
        draw_disc(centre.x, centre.y, arc.half_width);
    }
}

void Pen::draw_radial_stroke(const ArcStep& step) {
    if (output_.plot != nullptr) {
        const Point dots = resolution();
        const auto to_world = [&](Point dot) { return Point{dot.x / dots.x, dot.y / dots.y}; };
        output_.plot->plot_line({to_world(step.inner), to_world(step.outer)}, 0.0, solid_style);
        return;
    }
    const Pixel inner = nearest_pixel(step.inner);
    const Pixel outer = nearest_pixel(step.outer);
    device_.clipped_line(inner, outer);

    // A diagonal move leaves room between two strokes, which on paper the spread of the dots fills.
    if (step.move.x != 0 && step.move.y != 0) {
        device_.clipped_line(inner - Pixel{0, step.move.y}, outer - Pixel{step.move.x, 0});
    }
}

}  // namespace moxten
