/*
 * Holds SegmentIndex to the answers of plain searches through the item list. The two helpers below
 * walk the items in order and return the first hit, and the index must return the same item, or
 * null where they do. Both sides judge nearness with passes_closely, so a difference points to the
 * segments that the index tries or to their order. An index covers one kind of item and is built
 * once the drawing is complete; the tests then probe random, stacked, very long and non-finite
 * segments.
 */
#include "process/generator/segment_index.h"

#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "model/picking.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

DrawItem* first_stream_at(const ItemList& items, Point point) {
    for (DrawItem* item : items.of_kind(ITEM_STREAM_LINE)) {
        if (passes_closely(item->as<StreamLine>().segment(), point)) return item;
    }
    return nullptr;
}

// Only the edges count, so a point deep inside a unit finds nothing. Starting at 1 pairs each
// vertex with the one before it, and a polygon with fewer than two vertices has no edge to try.
DrawItem* first_unit_at(const ItemList& items, Point point) {
    for (DrawItem* item : items.of_kind(ITEM_UNIT_POLYGON)) {
        const std::vector<PolygonVertex>& vertices = item->as<UnitPolygon>().vertices;
        for (std::size_t i = 1; i < vertices.size(); ++i) {
            if (passes_closely({vertices[i - 1].position, vertices[i].position}, point)) return item;
        }
    }
    return nullptr;
}

TEST(SegmentIndex, GivesTheAnswersOfThePlainSearches) {
    std::mt19937 random(5);
    const auto somewhere = [&] { return Point{random() % 240 / 4.0, random() % 240 / 4.0}; };
    // This stream is the first item, so it must win wherever it passes closely, even over short
    // ones. At a length of 2e30 it cannot be entered cell by cell.
    std::string text = plant::stream({-1e30, 30}, {1e30, 30}, 101);
    for (int id = 103; id < 220; id += 2)
        text += plant::stream(somewhere(), somewhere(), id) + plant::unit(somewhere());
    TestDrawing crowded(text);
    Elements& elements = crowded.drawing.elements;

    const SegmentIndex streams(elements.items, ITEM_STREAM_LINE);
    const SegmentIndex units(elements.items, ITEM_UNIT_POLYGON);
    for (int probe = 0; probe < 1000; ++probe) {
        // The random coordinates are multiples of 0.25, from 0 to 59.75. The shift puts the probes
        // just beside them instead of exactly on the ends and corners.
        const Point point = somewhere() + Point{0.05, -0.05};
        ASSERT_EQ(streams.first_at(point, passes_closely), first_stream_at(elements.items, point));
        ASSERT_EQ(units.first_at(point, passes_closely), first_unit_at(elements.items, point));
    }
}

// Copies of streams and units drawn over each other, and streams that share a start but not an end.
TEST(SegmentIndex, FindsTheOldestOfSegmentsDrawnOverEachOther) {
    std::string text;
    for (int copy = 0, id = 101; copy < 3; ++copy, id += 4) {
        for (const Point corner : {Point{0, 0}, Point{30, 0}, Point{0, 30}}) {
            // The upright streams of the three copies start together but end at 40, 41 and 42
            // above their corner, so a stretch at the tip belongs to the later copies alone.
            text += plant::unit(corner) + plant::stream(corner + Point{10, 10}, corner + Point{40, 10}, id) +
                    plant::stream(corner + Point{10, 10}, corner + Point{10, 40.0 + copy}, id + 2);
        }
    }
    TestDrawing stacked(text);
    const ItemList& items = stacked.drawing.elements.items;

    const SegmentIndex streams(items, ITEM_STREAM_LINE);
    const SegmentIndex units(items, ITEM_UNIT_POLYGON);
    // Half steps from -2 to 75 reach past the farthest stream end, which is at 30 + 42 = 72.
    for (int x = -4; x <= 150; ++x) {
        for (int y = -4; y <= 150; ++y) {
            const Point point{x * 0.5, y * 0.5};
            ASSERT_EQ(streams.first_at(point, passes_closely), first_stream_at(items, point))
                << x << ' ' << y;
            ASSERT_EQ(units.first_at(point, passes_closely), first_unit_at(items, point)) << x << ' ' << y;
        }
    }
}

// Segments much longer than a cell, at every slope, among short ones; probed on and just beside each.
TEST(SegmentIndex, FindsLongSegmentsAlongAllOfTheirLength) {
    std::mt19937 random(11);
    const auto somewhere = [&] { return Point{random() % 4000 / 4.0, random() % 4000 / 4.0}; };
    std::string text;
    for (int id = 101; id < 900; id += 2) {
        const Point from = somewhere();
        // One stream in four, such as 105 or 113, runs to a random end; the others are only about
        // 3.6 long.
        text += plant::stream(from, id % 8 == 1 ? somewhere() : from + Point{3, 2}, id);
    }
    text += plant::stream({0, 500}, {1000, 500}, 901) + plant::stream({500, 0}, {500, 1000}, 903);
    TestDrawing drawing(text);
    const ItemList& items = drawing.drawing.elements.items;

    const SegmentIndex streams(items, ITEM_STREAM_LINE);
    for (DrawItem* item : items.of_kind(ITEM_STREAM_LINE)) {
        const Segment segment = item->as<StreamLine>().segment();
        // Keeps the steps shorter than 0.5: a length of 10 gives 21 of them. The added 1 also
        // avoids a division by zero for a stream without length.
        const int steps = static_cast<int>(point_distance(segment.start, segment.end) * 2) + 1;
        for (int step = 0; step <= steps; ++step) {
            const Point on = segment.start + segment.vector() * (step / static_cast<double>(steps));
            for (const Point beside : {Point{}, Point{0.49, 0}, Point{0, -0.49}, Point{-0.35, 0.35}}) {
                const Point point = on + beside;
                ASSERT_EQ(streams.first_at(point, passes_closely), first_stream_at(items, point))
                    << point.x << ' ' << point.y;
            }
        }
    }
}

// A hand-edited drawing may hold a coordinate too large for a float, or none at all.
TEST(SegmentIndex, TriesAStreamWithoutAFinitePlaceAtEverySearch) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (const float strange : {infinity, -infinity, std::numeric_limits<float>::quiet_NaN()}) {
        TestDrawing drawing(plant::stream({10, 30}, {50, 30}, 101) + plant::stream({20, 10}, {20, 50}, 103));
        ItemList& items = drawing.drawing.elements.items;
        // The place is spoilt after the drawing is read but before the index is built, so the
        // index itself has to cope with it. The second stream stays finite and must still be
        // found, for instance at 20,20.
        items.of_kind(ITEM_STREAM_LINE).front()->as<StreamLine>().start->position.x = strange;

        const SegmentIndex streams(items, ITEM_STREAM_LINE);
        for (const Point point :
             {Point{20, 30}, Point{40, 30}, Point{20, 20}, Point{-1e30, 30}, Point{5, 5}}) {
            EXPECT_EQ(streams.first_at(point, passes_closely), first_stream_at(items, point)) << strange;
        }
    }
}

}  // namespace
}  // namespace moxten
