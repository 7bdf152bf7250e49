#include "model/network/crossings.h"

#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/network/moved_point.h"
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

// Copies of a few streams over each other, across others and meeting them at their ends, some of them wider,
// a grid of copies in which each stream crosses several places, and a fan whose streams all start at one
// place and some end at the same height, crossed where only one of them is.
// Each stream loses its crossings and gets them back, found plainly in one drawing and by the index in the
// other: the gaps and the order of the redrawn streams must be the same.
TEST(CrossingIndex, FindsTheCrossingsThatThePlainSearchFinds) {
    std::mt19937 dice(7);
    const auto below = [&](int limit) { return static_cast<int>(dice() % limit); };
    std::vector<std::pair<Segment, LineAttributes>> drawn;
    for (int place = 0; place < 20; ++place) {
        const Point from{10.0 * below(5), 10.0 * below(5)};
        const Point to = from + Point{10.0 * below(5) - 20, 10.0 * below(5) - 20};
        const LineAttributes line{.colour = 6, .layer = 1, .width = below(2) == 0 ? 1.0F : 0.5F};
        for (int copy = below(4) * 5; copy >= 0; --copy) drawn.push_back({{from, to}, line});
    }
    for (int copy = 0; copy < 3; ++copy) {
        for (const double at : {112.0, 124.0, 136.0}) {
            drawn.push_back({{{100, at}, {150, at}}, {.colour = 6, .layer = 1, .width = 0.5F}});
            drawn.push_back({{{at, 100}, {at, 150}}, {.colour = 6, .layer = 1, .width = 1.0F}});
        }
    }
    for (const Point end : {Point{200, 150}, Point{230, 150}, Point{240, 125}}) {
        drawn.push_back({{{200, 100}, end}, {.colour = 6, .layer = 1, .width = 0.5F}});
        drawn.push_back({{{190, 110 + end.x / 10}, {205, 110 + end.x / 10}}, Sketch::thin});
    }
    std::shuffle(drawn.begin(), drawn.end(), dice);

    Sketch plain;
    Sketch indexed;
    for (Sketch* sketch : {&plain, &indexed}) {
        for (const auto& [segment, line] : drawn) {
            if (segment.start != segment.end) sketch->stream(segment.start, segment.end, line);
        }
        sketch->listener = {};
    }
    const CrossingIndex index(indexed.elements.items, 1.5);
    const std::vector<DrawItem*> streams = plain.elements.items.of_kind(ITEM_STREAM_LINE);
    const std::vector<DrawItem*> indexed_streams = indexed.elements.items.of_kind(ITEM_STREAM_LINE);
    ASSERT_GT(streams.size(), 60U);
    for (std::size_t at = 0; at < streams.size(); ++at) {
        remove_stream_crossings(plain.elements, plain.listener, *streams[at], 1.5);
        remove_stream_crossings(index, indexed.listener, *indexed_streams[at], 1.5);
    }
    for (std::size_t at = 0; at < streams.size(); ++at) {
        add_stream_crossings(plain.elements, plain.listener, *streams[at], 1.5);
        add_stream_crossings(index, indexed.listener, *indexed_streams[at], 1.5);
    }

    std::string plain_gaps;
    std::string indexed_gaps;
    for (std::size_t at = 0; at < streams.size(); ++at) {
        plain_gaps += gaps(*streams[at]) + "\n";
        indexed_gaps += gaps(*indexed_streams[at]) + "\n";
    }
    EXPECT_EQ(indexed_gaps, plain_gaps);
    EXPECT_NE(plain_gaps.find(']'), std::string::npos);
    EXPECT_EQ(indexed.listener.erased, plain.listener.erased);
    EXPECT_EQ(indexed.listener.drawn, plain.listener.drawn);
    EXPECT_GT(plain.listener.drawn.size(), 30U);
}

// Two streams from one point to ends at the same x are two places: a stream that crosses only the lower one
// and one that crosses both find what they cross.
TEST(CrossingIndex, StreamsFromOnePointToEndsAboveEachOtherAreCrossedApart) {
    Sketch sketch;
    DrawItem& upper = sketch.stream({0, 0}, {10, 5});
    DrawItem& lower = sketch.stream({0, 0}, {10, -5});
    const DrawItem& short_one = sketch.stream({5, -10}, {5, 1});
    const DrawItem& long_one = sketch.stream({6, -10}, {6, 10});
    const CrossingIndex index(sketch.elements.items, 1.5);
    EXPECT_THAT(index.crossing(short_one), ElementsAre(&lower));
    EXPECT_THAT(index.crossing(long_one), ElementsAre(&upper, &lower));
}

// Streams that share a crowded end are skipped only where no gap fits at that end. A width of minus twice the
// crossing gap, which a file may hold, leaves a gap of no length, which fits.
TEST(CrossingIndex, StreamsAtACrowdedEndFindEachOtherWhereAGapOfNoLengthFitsThere) {
    for (const float width : {0.5F, -3.0F}) {
        SCOPED_TRACE(width);
        Sketch sketch;
        std::vector<DrawItem*> fan;
        fan.reserve(20);
        for (int end = 0; end < 20; ++end) {
            fan.push_back(
                &sketch.stream({0, 0}, {10, end - 10.0}, {.colour = 6, .layer = 1, .width = width}));
        }
        const CrossingIndex index(sketch.elements.items, 1.5);
        std::vector<DrawItem*> crossed_plainly;
        for (DrawItem* other : fan) {
            if (other == fan.front()) continue;
            const auto where =
                crossing_on_both(fan.front()->as<StreamLine>().segment(), other->as<StreamLine>().segment());
            if (where && crossing_points(other->as<StreamLine>(), fan.front()->as<StreamLine>(), *where, 1.5))
                crossed_plainly.push_back(other);
        }
        EXPECT_EQ(crossed_plainly.empty(), width > 0);
        EXPECT_EQ(index.crossing(*fan.front()), crossed_plainly);
    }
}

// Twenty streams that meet at a point, more than the plain search is kept for, are moved across a stream: it
// gets their gaps as if they had been drawn there, and loses them as they come back.
TEST_F(Crossings, StreamsMovedWithTheirPointCrossStreamsAtTheirNewPlace) {
    const DrawItem& upright = stream({60, 0}, {60, 100});
    std::vector<DrawItem*> fan;
    fan.reserve(20);
    for (int at = 0; at < 20; ++at) fan.push_back(&stream({0, 5.0 * at}, {50, 50}));
    ConnectionPoint& point = *fan.front()->as<StreamLine>().end;
    ASSERT_EQ(gaps(upright), "");

    Sketch drawn_there;
    const DrawItem& expected = drawn_there.stream({60, 0}, {60, 100});
    for (int at = 0; at < 20; ++at) drawn_there.stream({0, 5.0 * at}, {80, 50});
    ASSERT_NE(gaps(expected), "");

    detach_moved_point(drawing, listener, point);
    point.position = {80, 50};
    attach_moved_point(drawing, listener, point);
    EXPECT_EQ(gaps(upright), gaps(expected));

    detach_moved_point(drawing, listener, point);
    point.position = {50, 50};
    attach_moved_point(drawing, listener, point);
    EXPECT_EQ(gaps(upright), "");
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
