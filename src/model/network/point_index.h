// Searching the point list without walking all of it, for jobs that add points by the thousand.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/elements.h"

namespace moxten {

// Every bit of a key stirred into the low ones, for a table whose size is a power of two: the keys of points
// and cells differ mostly in their high bits.
std::uint64_t stirred(std::uint64_t key);

// What the search of the point list makes of each point that it comes to.
class PointSearch {
public:
    PointSearch(Point position, double tolerance);

    // The search goes on to the next point. It then also passes any point that is no larger in x and in y.
    bool passes(StoredPoint point) const {
        return point.x < low_.x || (point.x <= high_.x && point.y < low_.y);
    }

    // The first point that it does not pass is either the match or the one before which a new point belongs.
    // The list is only roughly in order, so a search that ends without a match may still have missed one.
    bool matches(StoredPoint point) const {
        return !passes(point) && point.x <= high_.x && point.y <= high_.y;
    }

private:
    StoredPoint low_;
    StoredPoint high_;
};

// Gives the same answers as walking the list. While it lives, points stay put and only it adds any.
//
// The points lie in list order in the leaves of a tree, each node with the bounds of all that it holds, so
// that a search passes most of the list a subtree at a time, and adding a point costs the depth of the tree.
class PointIndex {
public:
    explicit PointIndex(PointList& points);
    PointIndex(const PointIndex&) = delete;
    PointIndex& operator=(const PointIndex&) = delete;
    ~PointIndex();

    struct Found {
        ConnectionPoint& point;
        bool is_new;
    };

    // The point that the search comes to, else one at exactly that position, else a new one in its place.
    // An avoided point is never the one found.
    Found find_or_add_point(Point position, double tolerance, const ConnectionPoint* avoided = nullptr);

    // Moves a point from another list to its place in this one, even beside a point that it matches.
    void take(PointList& other, PointList::iterator point, double tolerance);

    // The points inside a box, in list order.
    std::vector<ConnectionPoint*> points_in(const Box& box) const;

private:
    struct Entry {
        StoredPoint position;
        PointList::iterator point;
    };

    struct Node;

    // The keys of positions, in one array: a large drawing has too many points for a table of links.
    class Positions {
    public:
        bool contains(std::uint64_t key) const;
        void insert(std::uint64_t key);

    private:
        std::size_t slot_of(std::uint64_t key) const;

        std::vector<std::uint64_t> slots_;
        std::size_t count_ = 0;
    };

    // A leaf and an entry in it; behind its last entry only in the last leaf.
    struct Place {
        Node* leaf;
        std::size_t entry;
    };

    Place first_not_passed(const PointSearch& search) const;
    PointList::iterator point_at(Place place) const;
    void insert(Place place, PointList::iterator point);
    void split(Node& node);

    PointList& points_;
    std::unique_ptr<Node> root_;
    Node* last_leaf_;
    Positions positions_;  // of every point: most new ones need no second look
};

}  // namespace moxten
