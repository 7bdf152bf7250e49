#include "process/stream_numbers.h"

#include <gtest/gtest.h>

#include "model/network/walks.h"
#include "process/flowsheet.h"
#include "process/streams.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

// Units and points with many streams and with few: a mixer, a splitter that another unit overlaps at an
// outlet, a point that many leave and one that many enter, and a unit that many leave at one point.
std::string crowded_plant(int streams) {
    std::string text = water() + unit({0, 0}, 10.0 * streams) + unit({200, 0}, 10.0 * streams) +
                       unit({220, -5}, 10) + unit({700, 0});
    for (int index = 0, id = 101; index < streams; ++index, id += 8) {
        const double y = 10.0 * index + 5;
        text += stream({-20, y}, {0, y}, id) + stream({220, y}, {240, y}, id + 2);
        text += stream({400, 0}, {420, y}, id + 4) + stream({500 + 5.0 * index, y}, {600, 0}, id + 6);
        text += stream({720, 10}, {740, y}, 1001 + 2 * index);
    }
    return text + stream({20, 5}, {40, 5}, 99);
}

// Each line's place among the outlets it leaves and the inlets it enters, against the lists that number them.
TEST(StreamNumbers, NumbersTheStreamsOfCrowdedAndOfPlainPlacesAsTheirLists) {
    for (const int streams : {3, 20}) {
        TestDrawing plant(crowded_plant(streams));
        const Flowsheet flowsheet(plant.drawing, plant.files, "", "PLANT.DRA");
        for (DrawItem* line : plant.drawing.elements.items.of_kind(ITEM_STREAM_LINE)) {
            const ConnectionPoint& start = *line->as<StreamLine>().start;
            DrawItem* feeding = feeding_unit(start);
            EXPECT_EQ(flowsheet.stream_numbers().feeding_unit(start), feeding);
            const std::vector<DrawItem*> outlets =
                feeding != nullptr ? outlet_links(*feeding) : streams_in(start.out_list);
            const std::size_t outlet_count = feeding != nullptr
                                                 ? outlet_streams(feeding->as<UnitPolygon>()).size()
                                                 : streams_in(start.out_list).size();
            const StreamNumbers::Place out = outlet_place(flowsheet, start, feeding, *line);
            EXPECT_EQ(out.number, stream_number(outlets, *line)) << streams;
            EXPECT_EQ(out.count, static_cast<int>(outlet_count)) << streams;

            const ConnectionPoint& end = *line->as<StreamLine>().end;
            const DrawItem* receiving = receiving_unit(end);
            const std::vector<DrawItem*> inlets =
                receiving != nullptr ? inlet_streams(receiving->as<UnitPolygon>()) : end.in_list;
            const StreamNumbers::Place in = inlet_place(flowsheet, end, receiving, *line);
            EXPECT_EQ(in.number, stream_number(inlets, *line)) << streams;
            EXPECT_EQ(in.count, static_cast<int>(inlets.size())) << streams;
        }
    }
}

}  // namespace
}  // namespace moxten
