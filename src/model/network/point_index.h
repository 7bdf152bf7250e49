// Searching the point list without walking all of it, for jobs that add points by the thousand.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "common/elements.h"

namespace moxten {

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
class PointIndex {
public:
    explicit PointIndex(PointList& points);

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
    std::vector<ConnectionPoint*> points_in(const Box& box) const { return points_in(box, 0); }

private:
    struct Entry {
        StoredPoint position;
        PointList::iterator point;
    };

    // A run of consecutive points, which a search can often pass as a whole.
    struct Run {
        Box bounds;
        std::vector<Entry> entries;

        void measure();
    };

    struct Place {
        std::size_t run = 0;
        std::size_t entry = 0;
    };

    std::vector<ConnectionPoint*> points_in(const Box& box, std::size_t first_run) const;
    Place first_not_passed(const PointSearch& search) const;
    static std::size_t first_run_of(std::size_t group);
    std::size_t end_run_of(std::size_t group) const;
    PointList::iterator point_at(Place place) const;
    void insert(Place place, PointList::iterator point);
    void measure_groups();

    PointList& points_;
    std::vector<Run> runs_;          // never none; only a single run can be empty
    std::vector<Box> group_bounds_;  // of consecutive runs, or more: a search passes most of them whole
    std::unordered_set<std::uint64_t> positions_;  // of every point: most new ones need no second look
};

}  // namespace moxten
