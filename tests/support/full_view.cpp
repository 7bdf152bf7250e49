/*
 * Finds the box around a network and appends a view record that fits a given box into a window.
 */
#include "support/full_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/view.h"
#include "dialogs/zoom.h"
#include "model/file/records.h"

namespace moxten {

Box network_bounds(const Elements& elements) {
    std::optional<Box> box;
    const auto include = [&](Point point) {
        // The first point begins the box, so nothing but the points themselves can widen it.
        if (!box) box = Box{point, point};
        box->include(point);
    };
    for (const ConnectionPoint& point : elements.points) include(point.position);
    for (const DrawItem* unit : elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        for (const Vertex& vertex : unit->as<UnitPolygon>().vertices) include(vertex.position);
    }
    return box.value_or(Box{});
}

std::string showing(const std::string& drawing, const Box& box, double room) {
    View view;
    view.display_width = 1024;
    view.display_height = 768;
    const double fitting = std::max(box.width() / view.world_size().x, box.height() / view.world_size().y);
    // Rounding up to whole grid steps keeps the box inside the window, where rounding down could
    // cut it off. The larger of the two ratios above serves the same end.
    const double scale =
        std::ceil(grid_steps(fitting, view.mm_per_pixel) * room) / grid_steps(1.0, view.mm_per_pixel);
    std::string text = drawing;
    append_record(text, record::Viewpoint{{}, {}, box.centre(), scale});
    return text;
}

}  // namespace moxten
