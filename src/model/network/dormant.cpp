/*
 * Cuts the streams and units of dormant layers out of the network and puts the saved links back
 * when the object dies. The constructor copies the link lists of every point and unit before it
 * disconnects a single one, and the destructor moves those copies back over what the lists hold by
 * then.
 */
#include "model/network/dormant.h"

#include "model/network/connectivity.h"

namespace moxten {

DormantConnections::DormantConnections(Elements& elements, const LayerDormant& dormant) {
    if (!dormant.any()) return;
    remember_links(elements);
    for (DrawItem& item : elements.items) {
        if (auto* stream = item.get_if<StreamLine>(); stream && dormant[stream->line.layer]) {
            // The point has to stay, since points_ holds its address for the destructor.
            disconnect_from_point(elements, *stream->start, item, KeepPoint::YES);
            disconnect_from_point(elements, *stream->end, item, KeepPoint::YES);
        } else if (const auto* unit = item.get_if<UnitPolygon>()) {
            if (unit->vertices.size() > 1 && dormant[unit->vertices[1].line.layer]) disconnect_polygon(item);
        }
    }
}

DormantConnections::~DormantConnections() {
    // Empty when no layer was dormant, so nothing is written back then.
    for (auto& [point, before] : points_) {
        point->in_list = std::move(before.in_list);
        point->out_list = std::move(before.out_list);
    }
    for (UnitLinks& links : units_) {
        links.unit->inlets = std::move(links.inlets);
        links.unit->outlets = std::move(links.outlets);
    }
}

void DormantConnections::remember_links(Elements& elements) {
    for (ConnectionPoint& point : elements.points) points_.emplace_back(&point, point);
    for (DrawItem& item : elements.items) {
        if (auto* unit = item.get_if<UnitPolygon>()) units_.push_back({unit, unit->inlets, unit->outlets});
    }
}

DormantConnections set_dormant_connections(Elements& elements, const LayerDormant& dormant) {
    return {elements, dormant};
}

}  // namespace moxten
