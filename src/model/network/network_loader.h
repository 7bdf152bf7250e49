// Connects the streams and units of a whole file as it is read: the same network that connect_line_end and
// connect_polygon_streams would make, in a time that grows only with the size of the file.
#pragma once

#include <unordered_map>
#include <vector>

#include "common/elements.h"
#include "model/constructors.h"
#include "model/network/connectivity.h"
#include "model/network/placed_items.h"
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

    // A unit under one cell, with the one filed before it under the same cell.
    struct Filed {
        Unit unit;
        std::uint32_t before;  // 0 for none, else its place in filed_ and 1
    };

    // The last unit filed under each cell of each level, in one open table: a large drawing has too many
    // cells for a table of links.
    class Cells {
    public:
        struct Cell {
            std::int64_t key;
            std::uint32_t level;
        };

        std::size_t last(Cell cell) const;  // 0 for none
        void set_last(Cell cell, std::size_t filed);

    private:
        struct Slot {
            std::int64_t key = 0;
            std::uint32_t level = 0;
            std::uint32_t last = 0;  // 0 in an empty slot
        };

        std::size_t slot_of(Cell cell) const;

        std::vector<Slot> slots_;
        std::size_t count_ = 0;
    };

    void connect(DrawItem& stream, LineEnd end, Point position, int file_id);
    Box reach_of(const DrawItem& unit) const;
    void remember(const Unit& unit);
    const std::vector<DrawItem*>& units_near(Point position);

    Elements& elements_;
    double tolerance_;
    PointIndex points_;
    LinkIndex links_;
    FreePointIds free_ids_;
    // Each unit under the cells that its reach meets, on the finest level where they are few.
    Cells cells_;
    std::vector<Filed> filed_;
    std::uint32_t levels_used_ = 0;
    std::vector<Unit> vast_units_;       // wider than the coarsest cells
    std::vector<DrawItem*> near_units_;  // the last answer of units_near, kept to spare an allocation a point
};

}  // namespace moxten
