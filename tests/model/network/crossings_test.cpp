#include "model/network/crossings.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/sketch.h"

namespace moxten {
namespace {

using testing::ElementsAre;

// With the default gap of 1.5, a thin stream clears 1.75 to each side.
struct Crossings : testing::Test, Sketch {};

std::string gaps(const StreamLine& line) {
    std::string text;
    for (const Gap& gap : line.bends) {
        append_formatted(text, "[%g,%g %g,%g]", gap.stop.x, gap.stop.y, gap.resume.x, gap.resume.y);
    }
    return text;
}

std::string gaps(const DrawItem& stream) {
    return gaps(stream.as<StreamLine>());
}

TEST_F(Crossings, TheNarrowerStreamGivesWayAndOfEqualOnesTheSteeper) {
    const DrawItem& level = stream({0, 10}, {100, 10});
    const DrawItem& upright = stream({20, 20}, {20, 0});
    const DrawItem& wide = stream({50, 0}, {50, 20}, {.colour = 1, .width = 2.0F});
    const DrawItem& stub = stream({70, 9}, {70, 20});

    EXPECT_EQ(gaps(upright), "[20,11.75 20,8.25]");
    EXPECT_EQ(gaps(level), "[47.5,10 52.5,10]");
    EXPECT_EQ(gaps(wide), "");
    EXPECT_EQ(gaps(stub), "") << "its gap would reach past its end";
}

TEST_F(Crossings, ASlantingCrossingNeedsALongerGap) {
    stream({-50, 0}, {50, 0});
    const DrawItem& slanting = stream(direction(30) * -20, direction(30) * 20);
    const Gap gap = slanting.as<StreamLine>().bends.at(0);
    EXPECT_NEAR(point_distance(gap.stop, gap.resume), 2 * 3.5, 1e-4);
}

TEST_F(Crossings, GapsStayInOrderAndMergeWhereTheyTouch) {
    const struct {
        double from, to;
        const char* expected;
    } cases[] = {
        {2, 4, "[2,0 4,0][10,0 20,0][30,0 40,0]"},
        {26, 24, "[10,0 20,0][24,0 26,0][30,0 40,0]"},
        {44, 46, "[10,0 20,0][30,0 40,0][44,0 46,0]"},
        {8, 12, "[8,0 20,0][30,0 40,0]"},
        {20, 22, "[10,0 22,0][30,0 40,0]"},
        {12, 14, "[10,0 20,0][30,0 40,0]"},
        {5, 45, "[5,0 45,0][30,0 40,0]"},
    };
    auto& line = stream({0, 0}, {50, 0}).as<StreamLine>();
    for (const auto& c : cases) {
        line.bends = {{{10, 0}, {20, 0}}, {{30, 0}, {40, 0}}};
        insert_crossing_points(line, {{c.from, 0}, {c.to, 0}});
        EXPECT_EQ(gaps(line), c.expected);
    }
}

TEST_F(Crossings, DeletingAStreamClosesOnlyTheGapsThatItCaused) {
    const DrawItem& upright = stream({20, 0}, {20, 40});
    DrawItem& lower = stream({0, 10}, {40, 10});
    stream({0, 30}, {40, 30});
    listener = {};

    remove(lower);

    EXPECT_EQ(gaps(upright), "[20,28.25 20,31.75]");
    EXPECT_THAT(listener.erased, ElementsAre(2, 1));
    EXPECT_THAT(listener.drawn, ElementsAre(1));
}

TEST_F(Crossings, AStreamThatEndsOnAnotherSplitsIt) {
    DrawItem& main = stream({20, 0}, {20, 100});
    stream({0, 10}, {40, 10});
    stream({0, 90}, {40, 90});
    main.texts.push_back(create_text_record("(#)FLOW", TagType::FORMAT, Label{{22, 70}}, 7, 2));
    main.texts.push_back(create_text_record("(#)TEMP", TagType::FORMAT, Label{{22, 30}}, 7, 2));
    main.texts.push_back(create_text_record("STEAM", TagType::NAME, Label{{22, 80}}, 7, 2));

    stream({60, 50}, {20.125, 50});

    EXPECT_THAT(network(), testing::HasSubstr("108 (20,50) in S4 S1 out S5\n102 (20,100) in S5 out\n"));
    EXPECT_EQ(gaps(main), "[20,8.25 20,11.75]");
    EXPECT_EQ(gaps(*elements.items.last()), "[20,88.25 20,91.75]");
    EXPECT_EQ(main.texts.size(), 3U);
    EXPECT_THAT(listener.messages, ElementsAre("format (#)FLOW now orphaned from original line segment"));
    EXPECT_EQ(broken_invariants(elements), "");
}

}  // namespace
}  // namespace moxten
