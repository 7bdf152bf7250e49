// The streams and units of dormant layers take no part in the simulator input.
#pragma once

#include <utility>
#include <vector>

#include "common/elements.h"
#include "common/layers.h"

namespace moxten {

// Takes them out of the network until the end of the scope, and then puts every link back exactly as it was.
// Meanwhile no stream, unit or point may be made or deleted.
class [[nodiscard]] DormantConnections {
public:
    DormantConnections(Elements& elements, const LayerDormant& dormant);
    DormantConnections(const DormantConnections&) = delete;
    DormantConnections& operator=(const DormantConnections&) = delete;
    ~DormantConnections();

private:
    struct UnitLinks {
        UnitPolygon* unit;
        std::vector<ConnectionPoint*> inlets;
        std::vector<ConnectionPoint*> outlets;
    };

    void remember_links(Elements& elements);

    std::vector<std::pair<ConnectionPoint*, ConnectionPoint>> points_;
    std::vector<UnitLinks> units_;
};

DormantConnections set_dormant_connections(Elements& elements, const LayerDormant& dormant);

}  // namespace moxten
