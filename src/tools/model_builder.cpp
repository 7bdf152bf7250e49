/*
 * Gathers one element at a time from the records of a drawing. A record that begins an element
 * replaces the current one, later records append to it, and take_element hands it over. Appending
 * therefore needs an open element of the matching kind. Positions are stored in the element's own
 * precision, but the vertex last kept is remembered as it was read.
 */
#include "tools/model_builder.h"

#include <utility>

#include "model/constructors.h"

namespace moxten {
namespace {

// Those of a box, whose first corner comes again at the end.
constexpr std::size_t most_common_vertices = 5;

}  // namespace

// An end within the tolerance of a known point shares that point. The element keeps pointers into
// the index, and the second lookup may add a point, so the index must not move the ones it has.
void ModelBuilder::add_line_to_model(const record::Stream& stream) {
    ConnectionPoint& start = index_.find_or_add_point(stream.segment.start, converter_tolerance).point;
    ConnectionPoint& end = index_.find_or_add_point(stream.segment.end, converter_tolerance).point;
    element_ = StreamLine{&start, &end, stream.line.attributes(), stored(stream.arrowhead)};
}

void ModelBuilder::add_line_to_model(const record::Line& line) {
    element_ = PlainLine{stored(line.segment.start), stored(line.segment.end), line.line.attributes(),
                         stored(line.arrowhead)};
}

void ModelBuilder::add_polygon_to_model(const record::Polygon& polygon) {
    PolygonVertex first{stored(polygon.position), polygon.line.attributes()};
    // No edge ends at the first vertex, and colour 0 marks it as undrawn.
    first.line.colour = 0;
    UnitPolygon unit;
    unit.vertices.reserve(most_common_vertices);
    unit.vertices.push_back(first);
    element_ = std::move(unit);
    last_vertex_ = polygon.position;
}

void ModelBuilder::add_control_element_to_model(const record::Control& control) {
    element_ = ControlElement{.label = control.label.label(),
                              .name = control.name,
                              .colour = control.colour,
                              .layer = control.layer,
                              .control_kind = control.kind};
    first_control_line_.clear();
    // Vertices that come before any specification gather here until the first specification takes
    // them over.
    control_line_ = &first_control_line_;
}

void ModelBuilder::add_bend(const record::Bend& bend) {
    // Bends come in pairs: the first is held as the stop of a gap, the second completes it. A, B,
    // C, D give the gaps A to B and C to D.
    if (const auto stop = std::exchange(gap_start_, std::nullopt)) {
        element<StreamLine>().bends.push_back({*stop, stored(bend.position)});
    } else {
        gap_start_ = stored(bend.position);
    }
}

void ModelBuilder::add_vertex_to_model(const record::Edge& edge) {
    // Measured from the last vertex kept, not the last one read, so short steps add up: with a
    // limit of 1, vertices at 0, 0.6 and 1.2 lose only the middle one.
    if (point_distance(last_vertex_, edge.position) < shortest_line * converter_tolerance) return;
    element<UnitPolygon>().vertices.push_back({stored(edge.position), edge.line.attributes()});
    last_vertex_ = edge.position;
}

void ModelBuilder::add_specification(const record::Spec& specification) {
    auto& control = element<ControlElement>();
    SpecNode node{.label = specification.label.label(),
                  .value = stored(specification.value),
                  .name = specification.name,
                  .spec_kind = specification.kind};
    if (control.specifications.empty()) node.vertices = std::move(first_control_line_);
    // Must be asked before the new node is appended, as it concerns the next one.
    if (control.next_shares_bubble()) {
        node.label.position = control.label.position;
    }
    // Taken anew from the appended node, so no pointer to an older node stays in use when the list
    // grows.
    control_line_ = &control.specifications.emplace_back(std::move(node)).vertices;
}

void ModelBuilder::add_measurement(const record::Measurement& measurement) {
    MeasurementNode node{.label = measurement.label.label(),
                         .measured = stored(measurement.measured),
                         .weighting = stored(measurement.weighting),
                         .name = measurement.name,
                         .colour = measurement.colour,
                         .layer = measurement.layer,
                         .completion = measurement.completion};
    control_line_ = &element<ControlElement>().measurements.emplace_back(std::move(node)).vertices;
}

void ModelBuilder::add_control_vertex(const record::ControlVertex& vertex) {
    control_line_->push_back({stored(vertex.position), vertex.line.attributes()});
}

// Also drops a bend left without its partner, so that it cannot pair with one of the next element.
// A second call gives nothing until another element is begun.
std::optional<Element> ModelBuilder::take_element() {
    gap_start_.reset();
    control_line_ = nullptr;
    return std::exchange(element_, std::nullopt);
}

}  // namespace moxten
