#include "process/generator/segment_index.h"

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
    std::string text = plant::stream({-1e30, 30}, {1e30, 30}, 101);
    for (int id = 103; id < 220; id += 2)
        text += plant::stream(somewhere(), somewhere(), id) + plant::unit(somewhere());
    TestDrawing crowded(text);
    Elements& elements = crowded.drawing.elements;

    const SegmentIndex streams(elements.items, ITEM_STREAM_LINE);
    const SegmentIndex units(elements.items, ITEM_UNIT_POLYGON);
    for (int probe = 0; probe < 1000; ++probe) {
        const Point point = somewhere() + Point{0.05, -0.05};
        ASSERT_EQ(streams.first_at(point, passes_closely), first_stream_at(elements.items, point));
        ASSERT_EQ(units.first_at(point, passes_closely), first_unit_at(elements.items, point));
    }
}

}  // namespace
}  // namespace moxten
