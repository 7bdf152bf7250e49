#include "process/generator/segment_index.h"

#include <random>

#include <gtest/gtest.h>

#include "model/picking.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

TEST(SegmentIndex, GivesTheAnswersOfThePlainSearches) {
    std::mt19937 random(5);
    const auto somewhere = [&] { return Point{random() % 240 / 4.0, random() % 240 / 4.0}; };
    std::string text = plant::stream({-1e30, 30}, {1e30, 30}, 101);
    for (int id = 103; id < 220; id += 2)
        text += plant::stream(somewhere(), somewhere(), id) + plant::unit(somewhere());
    TestDrawing crowded(text);
    Elements& elements = crowded.drawing.elements;

    const SegmentIndex streams(elements.items, ITEM_STREAM_LINE);
    const SegmentIndex units(elements.items, ITEM_UNIT_POLYGON);
    for (int probe = 0; probe < 1000; ++probe) {
        const Point point = somewhere() + Point{0.05, -0.05};
        ASSERT_EQ(streams.first_at(point, passes_closely), find_stream_at_point(elements, point));
        ASSERT_EQ(units.first_at(point, passes_closely),
                  find_polygon_edge_at_point(elements, point).value_or(PolygonEdge{}).polygon);
    }
}

}  // namespace
}  // namespace moxten
