/*
 * Turns the path text of each glyph into pen strokes, once for each level of detail, and hands the
 * glyphs out by character code. parse_path reads the points, strokes_of copies them or rounds the
 * corners that lie on a curve, and StrokeFont keeps the strokes with the advance and extent. Both
 * fonts are built before main starts, so stroke_glyph is a mere lookup, but static initialisers
 * elsewhere must not count on it.
 */
#include "common/stroke_font.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "common/stroke_glyphs.h"

namespace moxten {
namespace {

struct PathPoint {
    Point at;
    PenCode pen = PenCode::DRAW;
    bool on_curve = false;
};

std::vector<PathPoint> parse_path(std::string_view path) {
    std::vector<PathPoint> points;
    // A path starts with a move even without a '/'.
    PathPoint next{{}, PenCode::MOVE};
    const char* const end = path.data() + path.size();
    for (const char* c = path.data(); c != end;) {
        switch (*c) {
            case ' ': break;
            case '/': next.pen = PenCode::MOVE; break;
            case '(': next.on_curve = true; break;
            case ')': next.on_curve = false; break;
            default:
                c = std::from_chars(c, end, next.at.x).ptr;
                // The + 1 skips the single character between x and y, whatever it is.
                c = std::from_chars(c + 1, end, next.at.y).ptr;
                points.push_back(next);
                next.pen = PenCode::DRAW;
                // c already stands just past y, so the ++c below would lose a character.
                continue;
        }
        ++c;
    }
    return points;
}

// How much of the edge to a neighbour the rounding of a corner may take up.
double room_towards(Point corner, const PathPoint& neighbour) {
    // Two neighbouring rounded corners share the edge between them, so each may use half of it.
    return point_distance(corner, neighbour.at) / (neighbour.on_curve ? 2.0 : 1.0);
}

// Cuts the corner with a parabola that touches both of its edges.
void append_rounded(std::vector<Stroke>& strokes, const PathPoint& before, Point corner,
                    const PathPoint& after) {
    constexpr int steps = 3;
    constexpr double most_lopsided = 1.5;
    // Holds the longer leg to 1.5 times the smaller room: with rooms of 2 and 10 the legs become 2
    // and 3.
    const double reach = most_lopsided * std::min(room_towards(corner, before), room_towards(corner, after));
    const auto leg = [&](const PathPoint& neighbour) {
        const double length = std::min(room_towards(corner, neighbour), reach);
        return (neighbour.at - corner) * (length / point_distance(corner, neighbour.at));
    };
    for (int step = 0; step <= steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        // A quadratic Bézier curve with the corner as its control point, taken at t = 0, 1/3, 2/3
        // and 1.
        const Point p = corner + leg(before) * ((1 - t) * (1 - t)) + leg(after) * (t * t);
        // The curve can start where the last stroke ended, as when two rounded corners meet
        // halfway along an edge.
        if (!within(p, strokes.back().to, 1e-6)) strokes.push_back({PenCode::DRAW, p});
    }
}

std::vector<Stroke> strokes_of(std::string_view path, GlyphDetail detail) {
    const std::vector<PathPoint> points = parse_path(path);
    std::vector<Stroke> strokes;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].on_curve && detail == GlyphDetail::ROUNDED) {
            // Each point on a curve needs a point before it and one after it in the path.
            append_rounded(strokes, points[i - 1], points[i].at, points[i + 1]);
        } else {
            strokes.push_back({points[i].pen, points[i].at});
        }
    }
    return strokes;
}

Box extent_of(std::span<const Stroke> strokes) {
    if (strokes.empty()) return {};
    Box extent{strokes.front().to, strokes.front().to};
    for (const Stroke& stroke : strokes) extent.include(stroke.to);
    return extent;
}

class StrokeFont {
public:
    explicit StrokeFont(GlyphDetail detail) {
        for (const GlyphShape& shape : glyph_shapes) {
            const auto index = static_cast<unsigned char>(shape.code);
            strokes_[index] = strokes_of(shape.path, detail);
            // The span points into strokes_, so that vector must not change afterwards.
            glyphs_[index] = {strokes_[index], shape.advance, extent_of(strokes_[index])};
        }
    }

    const StrokeGlyph& operator[](char code) const { return glyphs_[static_cast<unsigned char>(code)]; }

private:
    std::array<std::vector<Stroke>, 256> strokes_;
    std::array<StrokeGlyph, 256> glyphs_;
};

const StrokeFont bevelled_font(GlyphDetail::BEVELLED);
const StrokeFont rounded_font(GlyphDetail::ROUNDED);

}  // namespace

const StrokeGlyph& stroke_glyph(char code, GlyphDetail detail) {
    return detail == GlyphDetail::ROUNDED ? rounded_font[code] : bevelled_font[code];
}

}  // namespace moxten
