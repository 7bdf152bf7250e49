// Connects the streams and units of a whole file as it is read: the same network that connect_line_end and
// connect_polygon_streams would make, in a time that grows only with the size of the file.
#pragma once

#include <unordered_map>
#include <vector>

#include "common/elements.h"
#include "model/constructors.h"
#include "model/network/connectivity.h"
#include "model/network/point_index.h"

namespace moxten {

// While it lives, nothing else may add, move or delete streams, points or units.
class NetworkLoader {
public:
    NetworkLoader(Elements& elements, double tolerance);

    // A stream with both of its ends connected. It gets no gaps and splits nothing.
    DrawItem& add_stream(const LineData& data, PointIds ids);

    // Connects a unit whose outline is complete. Later streams are connected to it in turn.
    void add_unit(DrawItem& unit);

private:
    struct Unit {
        DrawItem* item;
        Box bounds;
    };

    void connect(DrawItem& stream, LineEnd end, Point position, int file_id);
    int take_free_id(int candidate);
    Box reach_of(const DrawItem& unit) const;
    void remember(const Unit& unit);
    const std::vector<DrawItem*>& units_near(Point position);

    Elements& elements_;
    double tolerance_;
    PointIndex points_;
    LinkIndex links_;
    std::unordered_map<int, int> taken_ids_;  // each with a later ID to try instead
    // Each unit under the cells that its reach meets, on the finest level where they are few.
    std::vector<std::unordered_map<std::int64_t, std::vector<Unit>>> units_by_cell_;
    std::vector<Unit> vast_units_;       // wider than the coarsest cells
    std::vector<DrawItem*> near_units_;  // the last answer of units_near, kept to spare an allocation a point
};

}  // namespace moxten
