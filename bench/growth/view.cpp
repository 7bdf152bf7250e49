/*
 * Reads a drawing line by line as records and grows one box around the points taken from them;
 * records of other kinds are passed over, and a drawing without such points gives a default box.
 */
#include "view.h"

#include "common/overloaded.h"
#include "common/text.h"
#include "model/file/records.h"

namespace moxten::growth {

Box bounds_of(std::string_view drawing) {
    std::optional<Box> box;
    const auto include = [&](Point point) {
        // The first point starts the box, as a default one could take in a place where nothing
        // lies.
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

}  // namespace moxten::growth
