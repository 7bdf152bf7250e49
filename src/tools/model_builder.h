// The converters' model of a drawing: the element being read, and the connection points on which the ends of
// streams meet. Nothing is drawn, numbered or linked.
#pragma once

#include <optional>

#include "model/file/records.h"
#include "model/network/point_index.h"

namespace moxten {

// Within this the ends of streams share a point. A converter has no view that could widen it.
inline constexpr double converter_tolerance = least_tolerance;

class ModelBuilder {
public:
    ModelBuilder() = default;
    ModelBuilder(const ModelBuilder&) = delete;
    ModelBuilder& operator=(const ModelBuilder&) = delete;

    // Each of these starts an element.
    void add_line_to_model(const record::Stream& stream);
    void add_line_to_model(const record::Line& line);
    void add_polygon_to_model(const record::Polygon& polygon);
    void add_control_element_to_model(const record::Control& control);

    // Each of these adds to the element, which must be of the kind that takes it.
    void add_bend(const record::Bend& bend);
    void add_vertex_to_model(const record::Edge& edge);
    void add_specification(const record::Spec& specification);
    void add_measurement(const record::Measurement& measurement);
    void add_control_vertex(const record::ControlVertex& vertex);

    bool has_element() const { return element_.has_value(); }

    // Hands the element over and forgets it. The points of a stream live as long as the builder.
    std::optional<Element> take_element();

private:
    template <typename Kind>
    Kind& element() {
        return std::get<Kind>(element_.value());
    }

    PointList points_;
    PointIndex index_{points_};
    std::optional<Element> element_;
    std::optional<BendPoint> gap_start_;
    Point last_vertex_;
    std::vector<ControlLineVertex>* control_line_ = nullptr;  // of the last specification or measurement
    std::vector<ControlLineVertex> first_control_line_;       // until the first specification fills it
};

}  // namespace moxten
