#include "model/geometry.h"
#include "model/network/connectivity.h"
#include "model/shapes.h"

namespace moxten {
namespace {

// How near counts as on an edge or at a vertex.
constexpr double nearness = 0.5;

struct Crossings {
    int all = 0;
    int at_vertices = 0;  // these come in pairs, one for each edge of the vertex
    bool on_outline = false;
};

Crossings count_crossings(const UnitPolygon& polygon, Point point, Point reference) {
    Crossings crossings;
    for (std::size_t i = 1; i < polygon.vertices.size(); ++i) {
        const Segment edge{polygon.vertices[i - 1].position, polygon.vertices[i].position};
        const auto meeting = segment_intersection({point, reference}, edge);
        if (!meeting) continue;

        const bool on_edge = point_in_widened_box(edge.start, edge.end, *meeting, nearness);
        if (on_edge && within(point, *meeting, nearness)) return {.on_outline = true};
        if (!point_in_widened_box(reference, point, *meeting, nearness)) continue;

        const bool at_vertex = within(*meeting, edge.start, nearness) || within(*meeting, edge.end, nearness);
        if (at_vertex) ++crossings.at_vertices;
        if (at_vertex || on_edge) ++crossings.all;
    }
    return crossings;
}

}  // namespace

bool point_in_polygon(Point point, const UnitPolygon& polygon, double tolerance) {
    const Box box = polygon_bounds(polygon).widened(match_tolerance(tolerance));
    if (!point_in_widened_box(box.min, box.max, point)) return false;

    // Odd steps, so that the test line seldom runs through a vertex of a drawing made on a grid.
    constexpr Point first_reference{-13.0, -33.0};
    constexpr Point next_reference{0.0, 31.0};
    constexpr int attempts = 11;

    Point reference = box.min + first_reference;
    for (int attempt = 0; attempt < attempts; ++attempt, reference += next_reference) {
        const Crossings crossings = count_crossings(polygon, point, reference);
        if (crossings.on_outline) return true;
        if (crossings.at_vertices % 2 == 0) return (crossings.all - crossings.at_vertices / 2) % 2 == 1;
    }
    return true;
}

}  // namespace moxten
