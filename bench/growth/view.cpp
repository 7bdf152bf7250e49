#include "view.h"

#include <cmath>

#include "common/overloaded.h"
#include "common/text.h"
#include "common/view.h"
#include "dialogs/zoom.h"
#include "model/file/records.h"

namespace moxten::growth {

Box bounds_of(std::string_view drawing) {
    std::optional<Box> box;
    const auto include = [&](Point point) {
        if (!box) box = Box{point, point};
        box->include(point);
    };
    const Overloaded take{
        [&](const record::Stream& stream) {
            include(stream.segment.start);
            include(stream.segment.end);
        },
        [&](const record::Line& line) {
            include(line.segment.start);
            include(line.segment.end);
        },
        [&](const record::Polygon& polygon) { include(polygon.position); },
        [&](const record::Edge& edge) { include(edge.position); },
        [&](const record::Control& control) { include(control.label.position); },
        [&](const record::Text& text) { include(text.label.position); },
        [](const auto&) {},
    };
    RecordParser parser;
    for (const std::string_view line : split_lines(drawing)) std::visit(take, parser.parse(line));
    return box.value_or(Box{});
}

std::string showing(const std::string& drawing, const Box& box) {
    View view;
    view.display_width = 1024;
    view.display_height = 768;
    const double fitting = std::max(box.width() / view.world_size().x, box.height() / view.world_size().y);
    const double scale =
        std::ceil(grid_steps(fitting, view.mm_per_pixel)) / grid_steps(1.0, view.mm_per_pixel);
    std::string text = drawing;
    append_record(text, record::Viewpoint{{}, {}, box.centre(), scale});
    return text;
}

}  // namespace moxten::growth
