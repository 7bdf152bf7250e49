#include "model/network/point_index.h"

#include <random>

#include <gmock/gmock.h>

namespace moxten {
namespace {

// The rule the index stands in for, by walking the whole list.
PointList::iterator first_not_passed(PointList& points, const PointSearch& search) {
    auto point = points.begin();
    while (point != points.end() && search.passes(point->position)) ++point;
    return point;
}

struct Walked {
    ConnectionPoint* point;
    bool is_new;
};

Walked walk_find_or_add(PointList& points, Point position, double tolerance, int id) {
    const PointSearch search(position, tolerance);
    const auto stop = first_not_passed(points, search);
    if (stop != points.end() && search.matches(stop->position)) return {&*stop, false};
    for (ConnectionPoint& point : points) {
        if (point.position == stored(position)) return {&point, false};
    }
    return {&*points.insert(stop, {.position = stored(position), .point_id = id}), true};
}

std::vector<int> ids(const PointList& points) {
    std::vector<int> found;
    for (const ConnectionPoint& point : points) found.push_back(point.point_id);
    return found;
}

std::vector<int> ids(const std::vector<ConnectionPoint*>& points) {
    std::vector<int> found;
    for (const ConnectionPoint* point : points) found.push_back(point->point_id);
    return found;
}

// Positions on a coarse grid, with a few that differ only in sign or lie at the origin, and tolerances that
// change as a view's would, so that the list gets out of order and exact matches hide behind a stop.
struct Random {
    std::mt19937 engine;

    explicit Random(unsigned seed) : engine(seed) {}

    int below(int n) { return std::uniform_int_distribution(0, n - 1)(engine); }
    Point position() {
        const auto coordinate = [&] {
            const int choice = below(20);
            if (choice == 0) return -0.0;
            if (choice == 1) return 0.0;
            return below(60) * 0.25 - 5.0 + (below(4) == 0 ? 0.1 : 0.0);
        };
        const double x = coordinate();
        return {x, coordinate()};
    }
    double tolerance() {
        constexpr double tolerances[] = {0.0, 0.2, 0.2, 0.2, 0.3, 0.75, 1.6};
        return tolerances[below(7)];
    }
};

// In the later trials the points drift away from those before them, so that the bounds of the index keep
// growing.
TEST(PointIndex, GivesTheAnswersOfAWalkOfTheList) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const double drift = seed > 40 ? 0.02 : 0.0;
        Random random(seed);
        PointList walked;
        int next_id = 1;
        const int before = random.below(300);
        for (int n = 0; n < before; ++n) {
            walk_find_or_add(walked, random.position(), random.tolerance(), next_id++);
        }
        PointList indexed = walked;
        PointIndex index(indexed);

        for (int n = 0; n < 3000; ++n) {
            const Point position = random.position() + Point{1.0, 0.5} * (n * drift);
            const double tolerance = random.tolerance();
            const int choice = random.below(10);
            if (choice < 7) {
                const Walked expected = walk_find_or_add(walked, position, tolerance, next_id);
                const PointIndex::Found found = index.find_or_add_point(position, tolerance);
                if (found.is_new) found.point.point_id = next_id;
                ASSERT_EQ(found.is_new, expected.is_new) << "seed " << seed << " step " << n;
                ASSERT_EQ(found.point.point_id, expected.point->point_id) << "seed " << seed << " step " << n;
                if (expected.is_new) ++next_id;
            } else if (choice < 9) {
                PointList other{{.position = stored(position), .point_id = next_id}};
                PointList other_copy = other;
                ++next_id;
                walked.splice(first_not_passed(walked, PointSearch(stored(position), tolerance)), other_copy);
                index.take(other, other.begin(), tolerance);
                ASSERT_TRUE(other.empty());
            } else {
                const int since = random.below(2) == 0 ? n : random.below(n + 1);
                const Point corner = random.position() + Point{1.0, 0.5} * (since * drift);
                const Box box = Box::spanning(position, corner);
                std::vector<int> expected;
                for (const ConnectionPoint& point : walked) {
                    if (box.contains(point.position)) expected.push_back(point.point_id);
                }
                ASSERT_EQ(ids(index.points_in(box)), expected) << "seed " << seed << " step " << n;
            }
            ASSERT_EQ(ids(indexed), ids(walked)) << "seed " << seed << " step " << n;
        }
    }
}

// Points in list order along a diagonal, so that the leaves and nodes of the index lie apart and most are
// passed whole.
TEST(PointIndex, ListsThePointsInABoxPastGroupsThatLieOutsideIt) {
    PointList points;
    for (int n = 0; n < 5000; ++n) points.push_back({.position = {n * 0.5F, n * 0.25F}, .point_id = n});
    const PointIndex index(points);

    for (const auto& [first, count] :
         {std::pair{0, 1}, {63, 3}, {1023, 2}, {1024, 1}, {2040, 100}, {4999, 1}}) {
        for (const int shift : {-1, 0, 1}) {
            const int from = std::max(0, first + shift);
            const Box box{{from * 0.5, from * 0.25}, {(from + count - 1) * 0.5, (from + count - 1) * 0.25}};
            std::vector<int> expected;
            for (int n = from; n < std::min(from + count, 5000); ++n) expected.push_back(n);
            EXPECT_EQ(ids(index.points_in(box)), expected) << "from " << from;
        }
    }
}

}  // namespace
}  // namespace moxten
