/*
 * Works out the outlines of labels, texts and unit polygons from their records; the two text
 * shapes turn with the label's angle and scale with its character width and height.
 */
#include "model/shapes.h"

namespace moxten {

Quadrangle label_rectangle(const Label& label) {
    // In character widths and heights: the bubble is 25 font units to each side and 62 down.
    constexpr double half_width = 2.0833;
    // Both factors count twelve font units to a character: 25 / 12 = 2.0833 and 62 / 12 = 5.1667.
    constexpr double depth = 5.1667;

    const Point along = direction(label.angle);
    const Point down = -perpendicular(along);
    const Point top = label.position + down * 0.01;
    const Point bottom = top + down * (depth * label.height);
    const Point side = along * (half_width * label.width);
    return {top - side, top + side, bottom + side, bottom - side};
}

Quadrangle text_box(const TextRecord& text) {
    const Label& label = text.label;
    const Point along = direction(label.angle);
    const Point length = along * (static_cast<double>(text.text.size()) * label.width);
    const Point height = perpendicular(along) * label.height;
    const Point origin = label.position;
    return {origin, origin + length, origin + length + height, origin + height};
}

Box polygon_bounds(const UnitPolygon& polygon) {
    // Starting from a real vertex keeps the origin out of the box. The polygon needs at least one
    // vertex, since front() has no meaning on an empty vector.
    const Point first = polygon.vertices.front().position;
    Box bounds{first, first};
    for (const PolygonVertex& vertex : polygon.vertices) bounds.include(vertex.position);
    return bounds;
}

}  // namespace moxten
