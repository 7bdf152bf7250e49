#include "model/network/network_loader.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "model/shapes.h"

namespace moxten {
namespace {

// A few times the size of a usual unit, in millimetres, and on each coarser level four times as wide. A unit
// is filed on the finest level where it meets no more than a few cells, so that every unit costs only a few
// entries, and a point meets only units about as large as its cell on each level.
constexpr double finest_cell = 64.0;
constexpr double coarser = 4.0;
constexpr std::uint32_t levels = 16;
constexpr std::int64_t most_cells_of_a_unit = 4;

// More than the margin with which a box is tested.
constexpr double reach = 0.01;

constexpr std::array<double, levels> cell_sizes = [] {
    std::array<double, levels> sizes{finest_cell};
    for (std::size_t level = 1; level < levels; ++level) sizes.at(level) = sizes.at(level - 1) * coarser;
    return sizes;
}();

int cell_of(double coordinate, double size) {
    return truncate_to_int(std::floor(coordinate / size));
}

std::int64_t cell_key(int column, int row) {
    return (std::int64_t{column} << 32) + row;
}

}  // namespace

NetworkLoader::NetworkLoader(Elements& elements, double tolerance)
    : elements_(elements),
      tolerance_(match_tolerance(tolerance)),
      points_(elements.points),
      free_ids_(elements.points) {
    for (DrawItem* unit : elements.items.of_kind(ITEM_UNIT_POLYGON)) remember({unit, reach_of(*unit)});
}

DrawItem& NetworkLoader::add_stream(const LineData& data, PointIds ids) {
    DrawItem& stream = create_unconnected_stream(elements_, data);
    connect(stream, LineEnd::START, data.segment.start, ids.start);
    connect(stream, LineEnd::END, data.segment.end, ids.end);
    return stream;
}

void NetworkLoader::add_unit(DrawItem& unit) {
    const Box bounds = reach_of(unit);
    for (ConnectionPoint* point : points_.points_in(bounds)) {
        connect_polygon_stream(unit, *point, tolerance_, links_);
    }
    remember({&unit, bounds});
}

void NetworkLoader::connect(DrawItem& stream, LineEnd end, Point position, int file_id) {
    const PointIndex::Found found = points_.find_or_add_point(position, tolerance_);
    attach_line_end(stream, end, found.point, links_);
    if (!found.is_new) return;
    found.point.point_id = free_ids_.take(file_id);
    for (DrawItem* unit : units_near(found.point.position)) {
        connect_point_to_unit(found.point, end, *unit, tolerance_, links_);
    }
}

Box NetworkLoader::reach_of(const DrawItem& unit) const {
    return polygon_bounds(unit.as<UnitPolygon>()).widened(tolerance_ + reach);
}

void NetworkLoader::remember(const Unit& unit) {
    for (std::uint32_t level = 0; level < levels; ++level) {
        const double size = cell_sizes.at(level);
        const int left = cell_of(unit.bounds.min.x, size);
        const int right = cell_of(unit.bounds.max.x, size);
        const int bottom = cell_of(unit.bounds.min.y, size);
        const int top = cell_of(unit.bounds.max.y, size);
        if (std::int64_t{right - left + 1} * (top - bottom + 1) > most_cells_of_a_unit) continue;

        levels_used_ = std::max(levels_used_, level + 1);
        for (int column = left; column <= right; ++column) {
            for (int row = bottom; row <= top; ++row) {
                const Cells::Cell cell{cell_key(column, row), level};
                filed_.push_back({unit, static_cast<std::uint32_t>(cells_.last(cell))});
                cells_.set_last(cell, filed_.size());
            }
        }
        return;
    }
    vast_units_.push_back(unit);
}

std::size_t NetworkLoader::Cells::last(Cell cell) const {
    return slots_.empty() ? 0 : slots_[slot_of(cell)].last;
}

// The table is at most half full, so that a search soon comes to the cell or to an empty slot.
void NetworkLoader::Cells::set_last(Cell cell, std::size_t filed) {
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<Slot> old(std::max<std::size_t>(64, 2 * slots_.size()));
        std::swap(old, slots_);
        for (const Slot& kept : old) {
            if (kept.last != 0) slots_[slot_of({kept.key, kept.level})] = kept;
        }
    }
    Slot& slot = slots_[slot_of(cell)];
    if (slot.last == 0) ++count_;
    slot = {cell.key, cell.level, static_cast<std::uint32_t>(filed)};
}

// The slot of the cell, else the empty one where it belongs. The size of the table is a power of two.
std::size_t NetworkLoader::Cells::slot_of(Cell cell) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = stirred(static_cast<std::uint64_t>(cell.key) + cell.level) & mask;
    while (slots_[slot].last != 0 && (slots_[slot].key != cell.key || slots_[slot].level != cell.level)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

// In the order of the item list.
const std::vector<DrawItem*>& NetworkLoader::units_near(Point position) {
    std::vector<DrawItem*>& found = near_units_;
    found.clear();
    const auto take = [&](const Unit& unit) {
        if (unit.bounds.contains(position)) found.push_back(unit.item);
    };
    std::ranges::for_each(vast_units_, take);
    for (std::uint32_t level = 0; level < levels_used_; ++level) {
        const double size = cell_sizes.at(level);
        const Cells::Cell cell{cell_key(cell_of(position.x, size), cell_of(position.y, size)), level};
        for (std::size_t filed = cells_.last(cell); filed != 0; filed = filed_[filed - 1].before) {
            take(filed_[filed - 1].unit);
        }
    }
    std::ranges::sort(found, {}, &DrawItem::serial);
    return found;
}

}  // namespace moxten
