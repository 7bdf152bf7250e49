/*
 * Connects streams and units that have just been put into a drawing, and hands out point IDs. A
 * small batch goes through the plain functions item by item; a larger one goes through
 * PlacedItems, which finds points by an index and units by a grid of cells. There each loose
 * stream end is replaced by a point of the network, and units pick up the points within their
 * reach when their turn comes. Two ID pools serve the numbering: FreePointIds only gives IDs away,
 * while ReusedPointIds also takes them back.
 */
#include "model/network/placed_items.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "common/view.h"
#include "model/network/connectivity.h"
#include "model/network/point_index.h"
#include "model/shapes.h"

namespace moxten {
namespace {

// So few items are put down faster without the indexes, whose cost grows with the drawing.
constexpr std::size_t fewest_indexed_items = 8;

// More than the margin with which a box is tested, in millimetres.
constexpr double reach = 0.01;

// The finest cells are a few times the size of a usual unit, in millimetres. They grow fourfold from level
// to level, so that a unit covers at most two in each direction at its own level.
constexpr int levels = 16;
// Gives 64, 256, 1024 and so on.
constexpr std::array<double, levels> cell_sizes = [] {
    std::array<double, levels> sizes{};
    double size = 64.0;
    for (double& each : sizes) {
        each = size;
        size *= 4.0;
    }
    return sizes;
}();

// Units by the cells that their reach covers, each unit at the level of cells no smaller than it.
class UnitGrid {
public:
    void add(DrawItem& unit, const Box& bounds);

    // Those whose reach holds the position and that are older than an item, in the order of the item list.
    const std::vector<DrawItem*>& near(Point position, const DrawItem& later);

private:
    // The reach is stored with each entry, so that a lookup need not work out the outline's bounds
    // again.
    struct Unit {
        DrawItem* item;
        Box reach;
    };
    struct Cell {
        int level;
        int column;
        int row;

        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        // Both numbers become unsigned 32-bit values before they are joined. Otherwise a row of -1
        // would widen to 64 one bits and wipe out the column. The shift then brings high bits down
        // into the low ones.
        std::size_t operator()(const Cell& cell) const {
            const auto mixed = (std::uint64_t{static_cast<std::uint32_t>(cell.column)} << 32 |
                                static_cast<std::uint32_t>(cell.row)) *
                               0x9E3779B97F4A7C15U;
            return static_cast<std::size_t>(mixed ^ (mixed >> 29)) + static_cast<std::size_t>(cell.level);
        }
    };

    // Rounds down, not towards zero: at level 0, a coordinate of -10 falls in cell -1 and 10 in
    // cell 0, so cells on both sides of zero are equally wide.
    static int cell_of(double coordinate, int level) {
        return truncate_to_int(std::floor(coordinate / cell_sizes[level]));
    }

    std::unordered_map<Cell, std::vector<Unit>, CellHash> cells_;
    std::vector<Unit> beyond_levels_;
    std::array<bool, levels> level_used_{};
    std::vector<DrawItem*> found_;  // the last answer, kept to spare an allocation a point
};

void UnitGrid::add(DrawItem& unit, const Box& bounds) {
    const double extent = std::max(bounds.width(), bounds.height());
    // An extent of 100 is more than 64 but not more than 256, so it gets level 1. There a unit
    // from 200 to 300 covers columns 0 and 1. The negated test also sends an extent that is not a
    // number past the last level.
    int level = 0;
    while (level < levels && !(extent <= cell_sizes[level])) ++level;
    if (level == levels) {
        beyond_levels_.push_back({&unit, bounds});
        return;
    }
    level_used_[level] = true;
    for (int column = cell_of(bounds.min.x, level); column <= cell_of(bounds.max.x, level); ++column) {
        for (int row = cell_of(bounds.min.y, level); row <= cell_of(bounds.max.y, level); ++row) {
            cells_[{level, column, row}].push_back({&unit, bounds});
        }
    }
}

// The answer is overwritten by the next call. A unit comes up at most once, as it is filed on a
// single level and the position lies in one cell of that level.
const std::vector<DrawItem*>& UnitGrid::near(Point position, const DrawItem& later) {
    found_.clear();
    const auto collect = [&](const std::vector<Unit>& units) {
        for (const Unit& unit : units) {
            if (unit.item->serial() < later.serial() && unit.reach.contains(position)) {
                found_.push_back(unit.item);
            }
        }
    };
    collect(beyond_levels_);
    for (int level = 0; level < levels; ++level) {
        if (!level_used_[level]) continue;
        const auto cell = cells_.find({level, cell_of(position.x, level), cell_of(position.y, level)});
        if (cell != cells_.end()) collect(cell->second);
    }
    // The units were gathered level by level, so their order has to be restored.
    std::ranges::sort(found_, {}, &DrawItem::serial);
    return found_;
}

// The grid holds the units of the drawing from the start, even those still waiting for their turn.
// That is why near() leaves out units younger than the stream: such a unit finds the stream's
// points in connect_unit instead.
class PlacedItems {
public:
    PlacedItems(Elements& elements, double tolerance)
        : elements_(elements), tolerance_(tolerance), points_(elements.points), ids_(elements.points) {
        // Keyed by address, because that is what a stream end holds. The iterator lets the point
        // be erased without a search.
        for (auto point = elements.loose_points.begin(); point != elements.loose_points.end(); ++point) {
            loose_.emplace(&*point, point);
        }
        for (DrawItem* unit : elements.items.of_kind(ITEM_UNIT_POLYGON)) units_.add(*unit, reach_of(*unit));
    }

    void connect_stream(DrawItem& stream) {
        const auto& line = stream.as<StreamLine>();
        // START goes first, since connecting END may look at the start point that the stream has
        // by then.
        for (const LineEnd end : {LineEnd::START, LineEnd::END}) {
            const auto loose = loose_.find(end == LineEnd::START ? line.start : line.end);
            // An end that is not among the loose points is left as it is.
            if (loose == loose_.end()) continue;
            // Position and ID are copied out because the erase below destroys the point.
            const Point position = loose->second->position;
            const int id = loose->second->point_id;
            elements_.loose_points.erase(loose->second);
            loose_.erase(loose);
            connect_end(stream, end, position, id);
        }
    }

    void connect_unit(DrawItem& unit) {
        for (ConnectionPoint* point : points_.points_in(reach_of(unit))) {
            connect_polygon_stream(unit, *point, tolerance_, links_);
        }
    }

private:
    // As connect_line_end does with the ID from the file.
    void connect_end(DrawItem& stream, LineEnd end, Point position, int id) {
        const bool coarse = end == LineEnd::END && tolerance_ > least_tolerance;
        const ConnectionPoint* own_start = coarse ? stream.as<StreamLine>().start : nullptr;
        const PointIndex::Found found =
            points_.find_or_add_point(position, match_tolerance(tolerance_), own_start);
        // A point that was already there keeps its own ID.
        if (found.is_new) found.point.point_id = ids_.take(id);
        attach_line_end(stream, end, found.point, links_);
        if (!found.is_new) return;
        for (DrawItem* unit : units_.near(found.point.position, stream)) {
            connect_point_to_unit(found.point, end, *unit, tolerance_, links_);
        }
    }

    // Only a coarse filter. A box that is too wide costs an extra test, but one that is too narrow
    // would lose a link.
    Box reach_of(const DrawItem& unit) const {
        return polygon_bounds(unit.as<UnitPolygon>()).widened(match_tolerance(tolerance_) + reach);
    }

    Elements& elements_;
    double tolerance_;
    PointIndex points_;
    FreePointIds ids_;
    LinkIndex links_;
    UnitGrid units_;
    std::unordered_map<const ConnectionPoint*, PointList::iterator> loose_;
};

}  // namespace

void connect_placed_items(Elements& elements, std::span<DrawItem* const> items, double tolerance) {
    const auto linked = [](const DrawItem* item) {
        return item->is<StreamLine>() || item->is<UnitPolygon>();
    };
    // Other kinds of items do not count: seven streams among a hundred other items still take the
    // plain way.
    if (static_cast<std::size_t>(std::ranges::count_if(items, linked)) < fewest_indexed_items) {
        for (DrawItem* item : items) {
            if (item->is<StreamLine>()) connect_placed_stream(elements, *item, tolerance);
            if (item->is<UnitPolygon>()) connect_polygon_streams(elements, *item, tolerance);
        }
        return;
    }
    PlacedItems placed(elements, tolerance);
    for (DrawItem* item : items) {
        if (item->is<StreamLine>()) placed.connect_stream(*item);
        if (item->is<UnitPolygon>()) placed.connect_unit(*item);
    }
}

// later_ leads from each taken ID to a higher one where the search goes on, and an ID without an
// entry is free. With 4, 5 and 6 taken, it holds 4 to 5, 5 to 6 and 6 to 7.
FreePointIds::FreePointIds(const PointList& points) {
    // Beyond the largest ID, every one counts as taken anyway.
    for (const ConnectionPoint& point : points) {
        if (point.point_id <= max_point_id) later_[point.point_id] = point.point_id + 1;
    }
}

int FreePointIds::take(int candidate) {
    // Searches upwards from the candidate, then once more from 1 if nothing up to the largest ID
    // is free.
    for (const int first : {candidate, 1}) {
        int id = first;
        while (later_.contains(id)) id = later_[id];
        // Points every ID passed straight at the end of the chain, so that later searches are
        // short. With 4, 5 and 6 taken, take(4) returns 7 and leaves all three leading to 7, and 7
        // to 8.
        for (int passed = first; passed != id;) passed = std::exchange(later_[passed], id);
        if (id > max_point_id) continue;
        later_[id] = id + 1;
        return id;
    }
    // No ID is free, so the result is one that another point has too.
    return std::min(candidate, max_point_id);
}

// Keeps three tables in step: carriers_ counts the points with each ID, taken_ has a bit for each
// ID in use, and full_ has a bit for each word of taken_ without a free ID. Index 0 stands for
// lowest_, which is at most 1, so that a search from 1 is always in range.
ReusedPointIds::ReusedPointIds(const PointList& points, int lowest)
    : lowest_(std::min(lowest, 1)), carriers_(max_point_id + 1 - lowest_) {
    // Rounded up: with 64-bit words, 130 IDs need 3 words, and the last 62 bits are spare.
    const std::size_t words = (carriers_.size() + word_bits - 1) / word_bits;
    taken_.resize(words);
    full_.resize((words + word_bits - 1) / word_bits);
    // The bits beyond the last ID and the last word count as taken, so that no search stops there.
    for (std::size_t bit = carriers_.size(); bit < words * word_bits; ++bit) {
        taken_.back() |= std::uint64_t{1} << (bit % word_bits);
    }
    for (std::size_t word = words; word < full_.size() * word_bits; ++word) {
        full_.back() |= std::uint64_t{1} << (word % word_bits);
    }
    if (taken_.back() == ~std::uint64_t{0}) full_.back() |= std::uint64_t{1} << ((words - 1) % word_bits);
    // Follows the filling of the spare bits, because add() finds the last word full only if those
    // are set.
    for (const ConnectionPoint& point : points) add(point.point_id);
}

int ReusedPointIds::renumber(int old_id, int candidate) {
    // Given back first, so that a point that was alone with its ID can get the same one again.
    remove(old_id);
    std::optional<int> id = candidate <= max_point_id ? first_free(candidate) : std::nullopt;
    if (!id) id = first_free(1);
    // With no ID free, the point shares one, and add() counts it as a further carrier.
    const int given = id.value_or(std::min(candidate, max_point_id));
    add(given);
    return given;
}

// add() and remove() both ignore an ID outside the range, so their counts still match.
bool ReusedPointIds::in_range(int id) const {
    return id >= lowest_ && id <= max_point_id;
}

void ReusedPointIds::add(int id) {
    if (!in_range(id)) return;
    const auto index = static_cast<std::size_t>(id - lowest_);
    // Points may share an ID; only the first carrier changes the bits.
    if (carriers_[index]++ != 0) return;
    std::uint64_t& word = taken_[index / word_bits];
    word |= std::uint64_t{1} << (index % word_bits);
    const std::size_t word_index = index / word_bits;
    if (word == ~std::uint64_t{0}) {
        full_[word_index / word_bits] |= std::uint64_t{1} << (word_index % word_bits);
    }
}

void ReusedPointIds::remove(int id) {
    if (!in_range(id)) return;
    const auto index = static_cast<std::size_t>(id - lowest_);
    // The ID becomes free only with its last carrier. Each removal needs an earlier add() of the
    // same ID, or the count goes wrong.
    if (--carriers_[index] != 0) return;
    const std::size_t word_index = index / word_bits;
    taken_[word_index] &= ~(std::uint64_t{1} << (index % word_bits));
    // Needs no test, as a word that has just got a free bit cannot be full.
    full_[word_index / word_bits] &= ~(std::uint64_t{1} << (word_index % word_bits));
}

// The start must lie between lowest_ and the largest ID, as it is used as an index unchecked.
std::optional<int> ReusedPointIds::first_free(int from) const {
    // Each search looks at two words of taken_ and a few of full_, whatever the drawing.
    const auto below = [](std::size_t bit) { return (std::uint64_t{1} << bit) - 1; };
    const auto start = static_cast<std::size_t>(from - lowest_);
    std::size_t word = start / word_bits;
    // IDs before the start are masked as taken. With lowest_ 1 and a start of 70, the index is 69,
    // which is bit 5 of word 1. If that bit is taken and bit 6 is free, the result is 1 + 64 + 6 =
    // 71.
    if (const std::uint64_t bits = taken_[word] | below(start % word_bits); bits != ~std::uint64_t{0}) {
        return lowest_ + static_cast<int>(word * word_bits) + std::countr_one(bits);
    }
    ++word;
    for (std::size_t group = word / word_bits; group < full_.size(); ++group) {
        // Only the first group needs the mask, which hides the words already passed.
        const std::uint64_t full = full_[group] | (group == word / word_bits ? below(word % word_bits) : 0);
        if (full == ~std::uint64_t{0}) continue;
        const std::size_t free_word = group * word_bits + std::countr_one(full);
        return lowest_ + static_cast<int>(free_word * word_bits) + std::countr_one(taken_[free_word]);
    }
    return std::nullopt;
}

}  // namespace moxten
