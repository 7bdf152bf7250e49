/*
 * Reads a drawing once into outlines, arrows and names, and writes that picture as text for other
 * programs. The constructor sorts the parsed records by kind; the corners of the boxes alone set
 * the page, to which a margin is then added. The writers take the finished Scene and change
 * nothing in it: as_fig and as_postscript fit the coordinates to the page, while as_csv writes
 * them as they are. in_full_view needs just the page, to choose a view.
 */
#include "scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/numbers.h"
#include "common/overloaded.h"
#include "common/text.h"
#include "dialogs/zoom.h"
#include "tools/figures.h"

namespace moxten {
namespace {

constexpr double margin = 100.0;
constexpr double millimetres_per_inch = 25.4;

// The shaft, then round the head.
std::array<Point, 5> arrow_path(const record::Stream& arrow) {
    const Arrowhead head =
        Arrowhead::at_end_of(arrow.segment, arrow.arrowhead, default_arrowhead_length).value();
    // The tip comes twice, so that one unbroken line draws the shaft and closes the head.
    return {arrow.segment.start, head.tip, head.barb(Barb::LEFT), head.barb(Barb::RIGHT), head.tip};
}

}  // namespace

Scene::Scene(std::string_view drawing) {
    // An Edge adds to the last box, so a Polygon has to come before the first Edge.
    const auto add_corner = [&](Point corner) {
        boxes.back().corners.push_back(corner);
        page.include(corner);
    };
    // The generic lambda at the end takes the remaining kinds of record and drops them; for the
    // four kinds named, the exact overload wins over it.
    const Overloaded take{
        [&](const record::Polygon& polygon) {
            boxes.push_back({.width = polygon.line.width});
            add_corner(polygon.position);
        },
        [&](const record::Edge& edge) { add_corner(edge.position); },
        [&](const record::Stream& stream) { arrows.push_back(stream); },
        [&](const record::Text& text) { names.push_back(text); },
        [](const auto&) {},
    };
    RecordParser parser;
    for (const std::string_view line : split_lines(drawing)) std::visit(take, parser.parse(line));
    page = page.widened(margin);
}

std::string in_full_view(const std::string& drawing) {
    View view;
    view.display_width = 1024;
    view.display_height = 768;
    const Box page = Scene(drawing).page;
    // The larger ratio decides, so that both directions fit: 3.0 across and 1.3 down gives 3.0.
    // The grid steps at that scale are then rounded up, never down, as a smaller scale would cut
    // the page off.
    const double fitting = std::max(page.width() / view.world_size().x, page.height() / view.world_size().y);

    // At a scale that does not suit its grid the editor would stop and offer another.
    const double scale =
        std::ceil(grid_steps(fitting, view.mm_per_pixel)) / grid_steps(1.0, view.mm_per_pixel);

    std::string text = drawing;
    append_record(text, record::Viewpoint{{}, {}, page.centre(), scale});
    return text;
}

// Positions are in 1/1200 inch with y downwards, line widths in 1/80 inch and text sizes in points.
std::string as_fig(const Scene& scene) {
    const auto units = [](double length, double per_inch = 1200.0) {
        return double_to_int(length / millimetres_per_inch * per_inch);
    };
    // y is measured down from the top of the page: a point 100 mm below page.max.y is written as
    // 4724.
    const auto at = [&](Point p) { return formatted(" %d %d", units(p.x), units(scene.page.max.y - p.y)); };

    std::string text = "#FIG 3.2\nLandscape\nCenter\nMetric\nA4\n100.00\nSingle\n-2\n1200 2\n";
    for (const Scene::Outline& box : scene.boxes) {
        // The count must equal the number of points that follow. A box with four sides has 5, as
        // its first corner is there again at the end.
        append_formatted(text, "2 3 0 %d 1 7 50 -1 -1 0.000 0 0 -1 0 0 %zu\n", units(box.width, 80.0),
                         box.corners.size());
        for (const Point corner : box.corners) text += at(corner);
        text += '\n';
    }
    for (const record::Stream& arrow : scene.arrows) {
        // FIG draws the head itself from a width and a height, so the two ends of the shaft are
        // enough. The width is 2 mm at the default length and grows in proportion.
        append_formatted(text, "2 1 0 1 6 7 50 -1 -1 0.000 0 0 -1 1 0 2\n 1 1 1.00 %d %d\n",
                         units(2.0 * arrow.arrowhead / default_arrowhead_length), units(arrow.arrowhead));
        text += at(arrow.segment.start) + at(arrow.segment.end) + '\n';
    }
    for (const record::Text& name : scene.names) {
        const LabelFields& label = name.label;
        // The label has the width of one character: five characters of 2 mm give 10 mm, or 472
        // units. The four characters \001 end the string in FIG.
        append_formatted(text, "4 0 3 50 -1 12 %d 0.0000 4 %d %d%s %s\\001\n", units(label.height, 72.0),
                         units(label.height), units(label.width * static_cast<double>(name.text.size())),
                         at(label.position).c_str(), name.text.c_str());
    }
    return text;
}

// GDAL writes a point that has a Text as a text element.
std::string as_csv(const Scene& scene) {
    std::string text = "WKT,Text\n";
    // The closing bracket replaces the comma after the last point, so there must be at least one
    // point; with none it would replace the opening bracket.
    const auto add_row = [&](const char* type, const auto& points, const std::string& name) {
        append_formatted(text, "\"%s (", type);
        for (const Point point : points) append_formatted(text, "%.3f %.3f,", point.x, point.y);
        text.back() = ')';
        text += "\"," + name + '\n';
    };
    for (const Scene::Outline& box : scene.boxes) add_row("LINESTRING", box.corners, "");
    for (const record::Stream& arrow : scene.arrows) add_row("LINESTRING", arrow_path(arrow), "");
    for (const record::Text& name : scene.names) add_row("POINT", std::array{name.label.position}, name.text);
    return text;
}

std::string as_postscript(const Scene& scene) {
    std::string text = "%!PS\n";
    // Points across the sheet divided by millimetres across the page: 612 over 306 gives a scale
    // of 2. Scaling comes first, so the translation and all lengths after it are in millimetres.
    append_formatted(text, "currentpagedevice /PageSize get 0 get %.3f div dup scale %.3f %.3f translate\n",
                     scene.page.width(), -scene.page.min.x, -scene.page.min.y);
    // The first name sets the height for all of them, so the scene must have a name.
    append_formatted(text, "/Courier %.3f selectfont\n", scene.names.front().label.height);

    const auto stroke = [&](const auto& points, double width) {
        const char* step = "moveto";
        for (const Point p : points) {
            append_formatted(text, "%.3f %.3f %s ", p.x, p.y, step);
            step = "lineto";
        }
        append_formatted(text, "%.3f setlinewidth stroke\n", width);
    };
    for (const Scene::Outline& box : scene.boxes) stroke(box.corners, box.width);
    for (const record::Stream& arrow : scene.arrows) stroke(arrow_path(arrow), arrow.line.width);
    for (const record::Text& name : scene.names) {
        const Point at = name.label.position;
        append_formatted(text, "%.3f %.3f moveto (%s) show\n", at.x, at.y, name.text.c_str());
    }
    return text + "showpage\n";
}

}  // namespace moxten
