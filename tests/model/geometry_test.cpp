/*
 * Checks the basic point, box, angle and line functions with small figures whose results can be
 * worked out by hand, mostly at the edges of their tolerances.
 */
#include "model/geometry.h"

#include <gtest/gtest.h>

namespace moxten {
namespace {

// An overshoot of 0.0625 past the end is kept, one of 0.25 is cut back to the end. From (2,1) the
// start and the middle are equally far, and the middle is taken.
TEST(Geometry, TheNearestPointOfASegment) {
    using enum SegmentSnap;
    const struct {
        const char* what;
        Segment segment;
        Point point;
        SegmentSnap snap;
        Point nearest;
    } cases[] = {
        {"the foot", {{0, 0}, {10, 10}}, {0, 4}, ANYWHERE, {2, 2}},
        {"just past the end", {{0, 0}, {10, 0}}, {10.0625, 3}, ANYWHERE, {10.0625, 0}},
        {"well past the end", {{0, 0}, {10, 0}}, {10.25, 3}, ANYWHERE, {10, 0}},
        {"before the start", {{0, 0}, {0, 10}}, {1, -2}, ANYWHERE, {0, 0}},
        {"no length", {{3, 3}, {3, 3.00001}}, {9, 9}, ANYWHERE, {3, 3}},
        {"the middle wins a tie", {{0, 0}, {8, 0}}, {2, 1}, MIDDLE_OR_ENDS, {4, 0}},
        {"an end is nearer", {{0, 0}, {8, 0}}, {6.5, 1}, MIDDLE_OR_ENDS, {8, 0}},
    };
    for (const auto& c : cases) {
        const Nearest found = point_segment_distance(c.point, c.segment, c.snap);
        EXPECT_EQ(found.point, c.nearest) << c.what;
        EXPECT_EQ(found.distance, point_distance(c.point, c.nearest)) << c.what;
    }
}

// The point (-1,20) is both left of and above the box; x decides.
TEST(Geometry, ABoxDecidesOnXFirstAndForgivesAThousandth) {
    EXPECT_EQ(point_outside_box({10, 10}, {0, 0}, {-1, 20}), Side::BELOW);
    EXPECT_EQ(point_outside_box({10, 10}, {0, 0}, {5, 20}), Side::ABOVE);
    EXPECT_EQ(point_outside_box({10, 10}, {0, 0}, {10.0009, -0.0009}), Side::INSIDE);
}

TEST(Geometry, AnAngleDoesNotDependOnTheDirectionOfItsLine) {
    EXPECT_DOUBLE_EQ(vector_angle({0, 0}, {-1, -1}), 45.0);
    // Nearly upright counts as upright: the exact angle would be about -89.97.
    EXPECT_EQ(vector_angle({0, 0}, {0.0005, -1}), -90.0);
}

TEST(Geometry, WholeLinesMeetUnlessTheyAreParallel) {
    // The lines meet at (4,2), beyond both segments.
    EXPECT_EQ(segment_intersection({{4, 10}, {4, 11}}, {{0, 0}, {2, 1}}), (Point{4, 2}));
    EXPECT_EQ(segment_intersection({{0, 0}, {2, 1}}, {{0, 5}, {4, 7}}), std::nullopt);
}

}  // namespace
}  // namespace moxten
