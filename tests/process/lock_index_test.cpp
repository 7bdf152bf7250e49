// The index of the streams and units that a label locks on must find what the plain nearest search finds.
#include "process/dialogs/lock_index.h"

#include <random>

#include <gmock/gmock.h>

#include "model/picking.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

// The plain search's answer when it lies within the reach.
DrawItem* plain_within(DrawingGlobals& drawing, Point point, double reach) {
    const std::optional<Pick> pick = nearest_item(drawing.elements, drawing.layers, point,
                                                  {.pick_mask = ITEM_STREAM_LINE | ITEM_UNIT_POLYGON});
    return pick && pick->nearest.distance <= reach ? pick->item : nullptr;
}

void expect_as_plain(DrawingGlobals& drawing, const LockIndex& index, Point point, double reach) {
    SCOPED_TRACE(testing::Message() << "at (" << point.x << ", " << point.y << ") within " << reach);
    DrawItem* plain = plain_within(drawing, point, reach);
    const std::optional<DrawItem*> found = index.nearest_within(drawing.layers, point, reach);
    EXPECT_EQ(found.value_or(nullptr), plain);
}

TEST(LockIndex, FindsTheOldestOfEquallyNearStreamsAndEdgesOnShownLayers) {
    TestDrawing test(water() + stream({0, 0}, {100, 0}, 101) + stream({0, 10}, {100, 10}, 103) +
                     unit({40, 20}) + stream({0, 0}, {100, 0}, 105) + stream({200, 0}, {0, 200}, 109, 5) +
                     stream({0, 0}, {100, 0}, 111, 6));
    DrawingGlobals& drawing = test.drawing;
    const LockIndex index(drawing.elements.items);
    const std::vector<DrawItem*> entities =
        drawing.elements.items.of_kind(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON);
    const struct {
        Point point;
        double reach;
        int item;  // by its place among the streams and units, from 1; 0 for none
    } cases[] = {
        {{50, 5}, 5.0, 1},       // halfway between two streams
        {{50, 0}, 0.0, 1},       // on three streams that lie over each other
        {{50, 15}, 5.0, 2},      // as near a stream as an edge of a later unit
        {{50, 16}, 4.0, 3},      // nearer the unit
        {{50, 30}, 0.1, 0},      // inside the unit, beyond the reach
        {{150, 50}, 0.0, 5},     // far along a long slanted one
        {{100.05, 0}, 0.1, 1},   // just beyond an end
        {{-1000, -1000}, 5, 0},  // outside the drawing
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << one.point.x << ", " << one.point.y << ")");
        DrawItem* expected = one.item == 0 ? nullptr : entities.at(one.item - 1);
        EXPECT_EQ(plain_within(drawing, one.point, one.reach), expected);
        EXPECT_EQ(index.nearest_within(drawing.layers, one.point, one.reach).value_or(nullptr), expected);
    }

    // Hidden after the index was made.
    drawing.layers.invisible.set(1);
    EXPECT_EQ(index.nearest_within(drawing.layers, {50, 5}, 5.0).value_or(nullptr), entities.at(5));
    expect_as_plain(drawing, index, {50, 5}, 5.0);
    drawing.layers.invisible.set(5);
    EXPECT_EQ(index.nearest_within(drawing.layers, {150, 50}, 1.0).value_or(nullptr), nullptr);
    expect_as_plain(drawing, index, {150, 50}, 1.0);
}

TEST(LockIndex, LeavesToThePlainSearchWhatItCannotTell) {
    std::string many = water();
    for (int row = 0; row < 1000; ++row) many += stream({0, 10.0 * row}, {100, 10.0 * row}, 101 + 2 * row);
    TestDrawing test(many);
    const LockIndex index(test.drawing.elements.items);
    EXPECT_TRUE(index.nearest_within(test.drawing.layers, {50, 0}, 10.0));
    EXPECT_FALSE(index.nearest_within(test.drawing.layers, {50, 0}, 1e6));  // the reach spans the whole
    EXPECT_FALSE(index.nearest_within(test.drawing.layers, {50, std::nan("")}, 1.0));

    TestDrawing endless(water() + stream({0, 0}, {100, 0}, 101));
    endless.item(1).as<StreamLine>().end->position.x = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(
        LockIndex(endless.drawing.elements.items).nearest_within(endless.drawing.layers, {50, 0}, 1));
}

// Crowded drawings, where many streams and edges are equally near, with some layers hidden.
TEST(LockIndex, FindsWhatThePlainSearchFindsInRandomDrawings) {
    std::mt19937 random(19);
    const auto coordinate = [&](int range) { return static_cast<double>(random() % (4 * range)) / 4.0; };
    for (int drawing_number = 0; drawing_number < 40; ++drawing_number) {
        const int range = 10 + drawing_number * 5;
        std::string text = water();
        for (int item = 0; item < 30 + drawing_number * 10; ++item) {
            const int layer = 1 + static_cast<int>(random() % 3);
            const Point from{coordinate(range), coordinate(range)};
            if (random() % 4 == 0) {
                text += unit(from, 1.0 + coordinate(20), layer);
            } else if (random() % 3 == 0) {
                text += stream(from, from + Point{coordinate(range) - range / 2.0, 0}, 101 + 2 * item, layer);
            } else {
                text += stream(from, {coordinate(range), coordinate(range)}, 101 + 2 * item, layer);
            }
        }
        TestDrawing test(text);
        const LockIndex index(test.drawing.elements.items);
        if (drawing_number % 3 == 0) test.drawing.layers.invisible.set(2);
        for (int search = 0; search < 200; ++search) {
            const double reach = search % 5 == 0 ? 0.0 : coordinate(3);
            expect_as_plain(test.drawing, index, {coordinate(range) - 2, coordinate(range) - 2}, reach);
        }
    }
}

}  // namespace
}  // namespace moxten
