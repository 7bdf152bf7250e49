/*
 * Turns single records into drawing-file text: a function fills a record, line_of passes it to
 * append_record, and the strings that come back can be joined with +. No state is kept between
 * calls, so the order in which a caller joins the strings carries the meaning. A tag belongs to
 * the item before it, and terms follow their control element.
 */
#include "support/plant_text.h"

#include "model/file/records.h"

namespace moxten::plant {
namespace {

std::string line_of(const Record& record) {
    std::string text;
    append_record(text, record);
    return text;
}

LabelFields label(Point at) {
    return {at, 2.5, 2.0, 0.0};
}

}  // namespace

std::string tag(TagType type, std::string_view text, int layer, Point at) {
    return line_of(record::Text{label(at), 7, layer, type, std::string(text)});
}

std::string name(std::string_view text) {
    return tag(TagType::NAME, text);
}

std::string simulator_lines(const std::vector<std::string_view>& lines, int layer) {
    // The text record comes first, so that the tags after it have an item to belong to.
    std::string text = line_of(record::Texts{});
    for (const std::string_view line : lines) text += tag(TagType::NORVAKE, line, layer);
    return text;
}

std::string water(std::initializer_list<std::string_view> more, int layer) {
    std::vector<std::string_view> lines = {"SDEF PROCESS ID=W", "WATER"};
    lines.insert(lines.end(), more);
    return simulator_lines(lines, layer);
}

std::string stream(Point from, Point to, int id, int layer) {
    return line_of(record::Stream{{from, to}, {1, 6, layer, 0.1}, 3.0, id, id + 1});
}

std::string unit(Point corner, double height, int layer) {
    constexpr double width = 20.0;
    std::string text = line_of(record::Polygon{corner, {1, 0, 0, 0.75}});
    // The polygon record holds the start and the edges hold the ends: with height 20 they run to
    // (20,0), (20,20), (0,20) and back to the corner, which closes the outline.
    for (const Point step : {Point{width, 0}, Point{width, height}, Point{0, height}, Point{}}) {
        text += line_of(record::Edge{corner + step, {1, 1, layer, 0.75}});
    }
    return text;
}

std::string part(std::string_view file_name, std::string_view part_name, const std::string& items) {
    // The name follows the end record, so it tags the whole part and not the last of its items.
    return line_of(record::PartStart{std::string(file_name)}) + items +
           line_of(record::PartEnd{std::string(file_name), record::Placement{}}) +
           (part_name.empty() ? "" : name(part_name));
}

std::string element(std::string_view variable, Point at, ControlKind kind, int layer) {
    return line_of(record::Control{label(at), 4, layer, kind, std::string(variable)});
}

std::string term(SpecKind kind, std::string_view variable, double value, Point at) {
    return line_of(record::Spec{label(at), value, kind, std::string(variable)});
}

std::string data(double first, double second) {
    return line_of(record::ControlData{{first, second}, {0, 0, -1, 0.0}});
}

std::string measurement(std::string_view variable, double value, double weighting, Point at) {
    return line_of(record::Measurement{label(at), 5, 202, value, weighting, Completion::COMPLETE,
                                       std::string(variable)});
}

std::string spec(std::string_view variable, Point at, double value, SpecKind kind) {
    // The term keeps its default place at the origin; just the element stands at `at`.
    return element(variable, at) + term(kind, variable, value);
}

}  // namespace moxten::plant
