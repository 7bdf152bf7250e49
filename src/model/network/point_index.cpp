#include "model/network/point_index.h"

#include <algorithm>
#include <bit>

namespace moxten {
namespace {

// A leaf is read whole when a search comes into it; a node's children are tried one by one.
constexpr std::size_t most_entries = 64;
constexpr std::size_t most_children = 16;

// The key of no position, as no coordinate is ever NaN.
constexpr std::uint64_t no_position = ~std::uint64_t{0};

// Equal positions have equal keys, 0 and -0 among them.
std::uint64_t position_key(StoredPoint position) {
    const auto bits = [](float coordinate) { return std::bit_cast<std::uint32_t>(coordinate + 0.0F); };
    return std::uint64_t{bits(position.x)} << 32 | bits(position.y);
}

}  // namespace

struct PointIndex::Node {
    Node* parent = nullptr;
    Box bounds;  // of all the points below; of none only in an empty leaf
    bool is_leaf = true;
    std::vector<Entry> entries;                   // of a leaf
    std::vector<std::unique_ptr<Node>> children;  // of any other node, in list order

    std::size_t size() const { return is_leaf ? entries.size() : children.size(); }

    void measure() {
        if (is_leaf) {
            bounds = {entries.front().position, entries.front().position};
            for (const Entry& entry : entries) bounds.include(entry.position);
            return;
        }
        bounds = children.front()->bounds;
        for (const auto& child : children) {
            bounds.include(child->bounds.min);
            bounds.include(child->bounds.max);
        }
    }

    // Calls `visit` on the entries inside the box in list order, until it returns true.
    template <typename Visit>
    bool visit_in(const Box& box, Visit& visit) const {
        if (!box.meets(bounds)) return false;
        if (is_leaf) {
            return std::ranges::any_of(
                entries, [&](const Entry& entry) { return box.contains(entry.position) && visit(entry); });
        }
        return std::ranges::any_of(children, [&](const auto& child) { return child->visit_in(box, visit); });
    }

    // Whatever is no larger in x and in y than a point that the search passes, it passes too, so it passes a
    // whole node whose corner it passes.
    std::optional<Place> first_not_passed(const PointSearch& search) {
        if (search.passes(stored(bounds.max))) return std::nullopt;
        if (is_leaf) {
            for (std::size_t entry = 0; entry < entries.size(); ++entry) {
                if (!search.passes(entries[entry].position)) return Place{this, entry};
            }
            return std::nullopt;
        }
        for (const auto& child : children) {
            if (const auto place = child->first_not_passed(search)) return place;
        }
        return std::nullopt;
    }
};

std::uint64_t stirred(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xFF51AFD7ED558CCDU;
    key ^= key >> 33;
    key *= 0xC4CEB9FE1A85EC53U;
    return key ^ key >> 33;
}

bool PointIndex::Positions::contains(std::uint64_t key) const {
    return !slots_.empty() && slots_[slot_of(key)] == key;
}

// The table is at most half full, so that a search soon comes to the key or to an empty slot.
void PointIndex::Positions::insert(std::uint64_t key) {
    if (2 * (count_ + 1) > slots_.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * slots_.size()), no_position);
        std::swap(old, slots_);
        for (const std::uint64_t kept : old) {
            if (kept != no_position) slots_[slot_of(kept)] = kept;
        }
    }
    std::uint64_t& slot = slots_[slot_of(key)];
    if (slot == key) return;
    slot = key;
    ++count_;
}

// The slot that holds the key, else the empty one where it belongs. The size of the table is a power of two.
std::size_t PointIndex::Positions::slot_of(std::uint64_t key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = stirred(key) & mask;
    while (slots_[slot] != key && slots_[slot] != no_position) slot = (slot + 1) & mask;
    return slot;
}

PointSearch::PointSearch(Point position, double tolerance)
    : low_(stored(position - Point{tolerance, tolerance})),
      high_(stored(position + Point{tolerance, tolerance})) {}

PointIndex::PointIndex(PointList& points)
    : points_(points), root_(std::make_unique<Node>()), last_leaf_(root_.get()) {
    for (auto point = points.begin(); point != points.end(); ++point) {
        insert({last_leaf_, last_leaf_->entries.size()}, point);
    }
}

PointIndex::~PointIndex() = default;

PointIndex::Found PointIndex::find_or_add_point(Point position, double tolerance,
                                                const ConnectionPoint* avoided) {
    const PointSearch search(position, tolerance);
    const Place place = first_not_passed(search);
    const auto stop = point_at(place);
    if (stop != points_.end() && &*stop != avoided && search.matches(stop->position)) return {*stop, false};

    // No point at exactly the position can lie before the stop, as the search would not pass it.
    const StoredPoint exact = stored(position);
    if (positions_.contains(position_key(exact))) {
        ConnectionPoint* missed = nullptr;
        auto first = [&](const Entry& entry) {
            if (&*entry.point == avoided) return false;
            missed = &*entry.point;
            return true;
        };
        root_->visit_in({exact, exact}, first);
        if (missed) return {*missed, false};
    }

    const auto point = points_.insert(stop, {.position = exact});
    insert(place, point);
    return {*point, true};
}

void PointIndex::take(PointList& other, PointList::iterator point, double tolerance) {
    const Place place = first_not_passed(PointSearch(point->position, tolerance));
    points_.splice(point_at(place), other, point);
    insert(place, point);
}

std::vector<ConnectionPoint*> PointIndex::points_in(const Box& box) const {
    std::vector<ConnectionPoint*> found;
    auto collect = [&](const Entry& entry) {
        found.push_back(&*entry.point);
        return false;
    };
    root_->visit_in(box, collect);
    return found;
}

// Behind the last entry of the last leaf when the search passes every point.
PointIndex::Place PointIndex::first_not_passed(const PointSearch& search) const {
    if (root_->entries.empty() && root_->is_leaf) return {last_leaf_, 0};
    return root_->first_not_passed(search).value_or(Place{last_leaf_, last_leaf_->entries.size()});
}

PointList::iterator PointIndex::point_at(Place place) const {
    const std::vector<Entry>& entries = place.leaf->entries;
    return place.entry < entries.size() ? entries[place.entry].point : points_.end();
}

void PointIndex::insert(Place place, PointList::iterator point) {
    positions_.insert(position_key(point->position));
    Node& leaf = *place.leaf;
    if (leaf.entries.empty()) leaf.bounds = {point->position, point->position};
    for (Node* node = &leaf; node; node = node->parent) node->bounds.include(point->position);
    leaf.entries.insert(leaf.entries.begin() + static_cast<std::ptrdiff_t>(place.entry),
                        {point->position, point});
    if (leaf.entries.size() > most_entries) split(leaf);
}

// The upper half goes to a new node beside it, which may in turn fill its parent.
void PointIndex::split(Node& node) {
    if (!node.parent) {
        auto root = std::make_unique<Node>(Node{.bounds = node.bounds, .is_leaf = false});
        node.parent = root.get();
        root->children.push_back(std::move(root_));
        root_ = std::move(root);
    }
    Node& parent = *node.parent;
    auto upper = std::make_unique<Node>(Node{.parent = &parent, .is_leaf = node.is_leaf});
    const auto half = static_cast<std::ptrdiff_t>(node.size() / 2);
    if (node.is_leaf) {
        upper->entries.assign(node.entries.begin() + half, node.entries.end());
        node.entries.resize(static_cast<std::size_t>(half));
        if (last_leaf_ == &node) last_leaf_ = upper.get();
    } else {
        std::move(node.children.begin() + half, node.children.end(), std::back_inserter(upper->children));
        node.children.resize(static_cast<std::size_t>(half));
        for (const auto& child : upper->children) child->parent = upper.get();
    }
    node.measure();
    upper->measure();
    const auto place =
        std::ranges::find_if(parent.children, [&](const auto& child) { return child.get() == &node; });
    parent.children.insert(place + 1, std::move(upper));
    if (parent.children.size() > most_children) split(parent);
}

}  // namespace moxten
