// The points of an item, and the one rule by which a move or a stretch displaces them. Drawing a displaced
// item and displacing it for good both follow that rule, so what is shown is what is stored.
#pragma once

#include <optional>
#include <span>

#include "common/draw_item.h"

namespace moxten {

// Up to 0.001 beyond a side still counts as inside.
bool inside_window(const Box& window, Point point);

struct Displacement {
    Point offset;
    std::optional<Box> window = {};  // when there is one, only the points inside it move

    Point operator()(Point point) const { return point + offset_at(point); }

    // Both ends of a gap go with the first.
    Segment operator()(const Gap& gap) const {
        const Point shift = offset_at(gap.stop);
        return {gap.stop + shift, gap.resume + shift};
    }

    Point offset_at(Point point) const { return !window || inside_window(*window, point) ? offset : Point{}; }
};

// Calls visit(label, vertices) for each specification and measurement of a control element.
template <typename Control, typename Visit>
void for_each_control_node(Control& element, Visit visit) {
    for (auto& specification : element.specifications) visit(specification.label, specification.vertices);
    for (auto& measurement : element.measurements) visit(measurement.label, measurement.vertices);
}

// Calls visit(point) for each point that places an element. A stream has none of its own: it shares its
// ends with others, and its gaps go in pairs.
template <typename Item, typename Visit>
void for_each_own_point(Item& item, Visit visit) {
    const auto visit_chain = [&](auto& vertices) {
        for (auto& vertex : vertices) {
            if (!vertex.is_data_record()) visit(vertex.position);
        }
    };

    if (auto* line = item.template get_if<PlainLine>()) {
        visit(line->start);
        visit(line->end);
    } else if (auto* pattern = item.template get_if<Polyline>()) {
        visit(pattern->start);
        visit(pattern->end);
    } else if (auto* arc = item.template get_if<ArcElement>()) {
        visit(arc->centre);
    } else if (auto* unit = item.template get_if<UnitPolygon>()) {
        visit_chain(unit->vertices);
    } else if (auto* control = item.template get_if<ControlElement>()) {
        visit(control->label.position);
        for_each_control_node(*control, [&](auto& label, auto& vertices) {
            visit(label.position);
            visit_chain(vertices);
        });
    }
}

// Whether the window holds a point of the element or the position of one of its texts.
bool reaches_into(const DrawItem& item, const Box& window);

// The points at the ends of the streams among the items, each of them once.
std::vector<ConnectionPoint*> stream_ends(std::span<DrawItem* const> items);

void displace_items(std::span<DrawItem* const> items, const Displacement& displacement);

}  // namespace moxten
