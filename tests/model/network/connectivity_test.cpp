/*
 * Checks how streams and units are linked through connection points as they are drawn, moved,
 * removed, placed from a file or put to sleep. The tests draw with Sketch and compare network(),
 * which lists the points by x and then y, each with the items that enter and leave it, followed by
 * the inlets and outlets of the units. S and U numbers are positions in the item list, so they
 * shift when an item is removed, while point ids stay.
 */
#include "model/network/connectivity.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/network/dormant.h"
#include "model/network/moved_point.h"
#include "model/network/walks.h"
#include "model/sketch.h"

namespace moxten {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

struct Connectivity : testing::Test, Sketch {};

// The view asks for 0.1, yet the ends 0.15 apart share point 102. Those 0.25 apart stay separate.
TEST_F(Connectivity, EndsShareAPointWithinTheToleranceWhichIsNeverBelowItsLeast) {
    drawing.view.tolerance = 0.1;
    stream({0, 0}, {10, 0});
    stream({10.15, 0}, {20, 5});
    stream({20, 5.25}, {0, -8});
    EXPECT_EQ(network(),
              "105 (0,-8) in S3 out\n"
              "101 (0,0) in out S1\n"
              "102 (10,0) in S1 out S2\n"
              "103 (20,5) in S2 out\n"
              "104 (20,5.25) in out S3\n");
}

// At a tolerance of 0.75 the x values 0 and 0.5 count as equal, so y would put (0.5,10) before
// (0,50), but the list was sorted the other way. A search that stops at (0,50) would miss the
// point.
TEST_F(Connectivity, AnEndFindsItsPointBehindOneThatACoarserViewPutsOutOfOrder) {
    stream({0, 50}, {30, 50});
    const ConnectionPoint* end = stream({30, 10}, {0.5, 10}).as<StreamLine>().end;
    drawing.view.tolerance = 0.75;
    EXPECT_EQ(stream({0.5, 10.5}, {-30, 10}).as<StreamLine>().start, end);
}

// The first two streams touch the edges before the unit exists, at points 102 and 103; the last
// two are drawn to it afterwards, at 106 and 107.
TEST_F(Connectivity, AUnitAndItsStreamsConnectWhicheverCameFirst) {
    stream({0, 5}, {10, 5});
    stream({20, 8}, {30, 8});
    unit({10, 0}, {20, 10});
    stream({15, 20}, {15, 9});
    stream({20, 2}, {30, 2});
    EXPECT_THAT(network(), testing::EndsWith("U3 inlets 102 106 outlets 103 107\n"));
}

TEST_F(Connectivity, AUnitWhereStreamsMeetIsOnBothSidesOfThePoint) {
    unit({10, 0}, {20, 10});
    DrawItem& entering = stream({0, 5}, {10, 5});
    stream({10, 5}, {0, 20});
    EXPECT_THAT(network(), testing::EndsWith("102 (10,5) in S2 U1 out U1 S3\nU1 inlets 102 outlets 102\n"));

    // Without the entering stream nothing but the unit feeds the point, so the unit leaves its out
    // side. S3 is now listed as S2.
    remove(entering);
    EXPECT_EQ(network(), "103 (0,20) in S2 out\n102 (10,5) in U1 out S2\nU1 inlets outlets 102\n");
}

// A stream ends at a point under a unit, which then feeds the point. Drawn over it again, the unit would be
// fed by the point, as the point now feeds something; but a unit is linked to a point only once.
TEST_F(Connectivity, AUnitDrawnOverItsPointAgainIsNotLinkedOnTheOtherSide) {
    DrawItem& unit = box_outline({0, 0}, {10, 10});
    DrawItem& entering = create_unconnected_stream(elements, {});
    ConnectionPoint point{.position = {5, 5}};
    LinkIndex links;
    // The stream goes in first, so the point is fed but feeds nothing, and the unit is linked on
    // the out side.
    attach_line_end(entering, LineEnd::END, point, links);
    for (int time = 0; time < 2; ++time) connect_polygon_stream(unit, point, 0.2, links);
    EXPECT_THAT(point.in_list, ElementsAre(&entering));
    EXPECT_THAT(point.out_list, ElementsAre(&unit));
    EXPECT_THAT(unit.as<UnitPolygon>().inlets, ElementsAre(&point));
    EXPECT_THAT(unit.as<UnitPolygon>().outlets, ElementsAre());
}

// On a point that holds too many items for the plain search, the index too lists a unit once on each side,
// however often it is linked there.
TEST_F(Connectivity, AUnitLinkedTwiceToACrowdedPointIsListedOnce) {
    DrawItem& unit = box_outline({0, 0}, {10, 10});
    for (const bool indexed : {false, true}) {
        ConnectionPoint point{.position = {5, 5}};
        LinkIndex links;
        const auto link = [&](LinkSide side, DrawItem& item) {
            indexed ? links.add_connection(point, side, item) : add_connection(point, side, item);
        };
        // Twenty streams make the point crowded enough for the index to be used.
        for (int stream = 0; stream < 20; ++stream)
            link(LinkSide::IN_LIST, create_unconnected_stream(elements, {}));
        link(LinkSide::OUT_LIST, unit);
        link(LinkSide::OUT_LIST, unit);
        link(LinkSide::IN_LIST, unit);
        EXPECT_EQ(std::ranges::count(point.in_list, &unit), 1) << indexed;
        EXPECT_THAT(point.out_list, ElementsAre(&unit)) << indexed;
        EXPECT_THAT(unit.as<UnitPolygon>().inlets, ElementsAre(&point)) << indexed;
        EXPECT_THAT(unit.as<UnitPolygon>().outlets, ElementsAre(&point)) << indexed;
        // The point ends with this round of the loop but the unit is used again, so its pointers
        // to the point must go.
        unit.as<UnitPolygon>().inlets.clear();
        unit.as<UnitPolygon>().outlets.clear();
    }
}

// Twenty units over each other, each entered by its stream at one point on their edge, which is then moved
// into them all. Each unit in turn is fed by the point, and from the second on all of them feed it as well.
// Moved out of them, it leaves them all.
TEST_F(Connectivity, APointMovedIntoUnitsDrawnOverEachOtherIsLinkedToEachInTurn) {
    for (int copy = 0; copy < 20; ++copy) {
        unit({0, 0}, {20, 20});
        stream({-20, 10}, {0, 10});
    }
    ConnectionPoint& point = *elements.items.last()->as<StreamLine>().end;
    // The position is changed only between detaching and attaching, so that the links are undone
    // for the old place and made for the new one.
    detach_moved_point(drawing, listener, point);
    point.position = {10, 10};
    attach_moved_point(drawing, listener, point);

    std::string streams;
    std::string units;
    std::string unit_lines;
    for (int copy = 0; copy < 20; ++copy) {
        // Units and streams alternate, so copy 0 makes U1 and S2, copy 1 makes U3 and S4.
        streams += formatted(" S%d", 2 * copy + 2);
        units += formatted(" U%d", 2 * copy + 1);
        unit_lines += formatted("U%d inlets %d outlets %d\n", 2 * copy + 1, point.point_id, point.point_id);
    }
    EXPECT_THAT(network(), HasSubstr(formatted("%d (10,10) in", point.point_id) + streams + units + " out" +
                                     units + "\n"));
    EXPECT_THAT(network(), EndsWith(unit_lines));

    detach_moved_point(drawing, listener, point);
    point.position = {-10, 30};
    attach_moved_point(drawing, listener, point);
    EXPECT_THAT(network(), HasSubstr(formatted("%d (-10,30) in", point.point_id) + streams + " out\n"));
    EXPECT_THAT(network(), EndsWith("U39 inlets outlets\n"));
    EXPECT_EQ(broken_invariants(elements), "");
}

TEST_F(Connectivity, APolygonHoldsWhatIsInsideItOrOnItsOutline) {
    // A U whose lower left corner lies on the test line of the point (3.9, 9.8).
    const auto& u = outline({{30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}, {0, 0}})
                        .as<UnitPolygon>();
    // The outline counts with some margin: (30.1,15) lies 0.1 outside the right edge and is held,
    // (30.3,15) is not. (15,20) lies in the opening of the U.
    for (const Point inside : {Point{5, 25}, {25, 25}, {3.9, 9.8}, {30.1, 15}, {15, 10.3}}) {
        EXPECT_TRUE(point_in_polygon(inside, u, 0.2)) << inside.x << ' ' << inside.y;
    }
    for (const Point outside : {Point{15, 20}, {30.3, 15}, {-5, 5}}) {
        EXPECT_FALSE(point_in_polygon(outside, u, 0.2)) << outside.x << ' ' << outside.y;
    }
}

TEST_F(Connectivity, APlacedStreamKeepsTheIdsOfItsFileWhereTheyAreFree) {
    stream({0, 0}, {10, 0});
    // A loose stream brings ids but its ends are not in the point list until it is connected.
    DrawItem& joining = create_loose_stream(elements, {{{10, 0}, {20, 0}}}, {7, 101});
    DrawItem& apart = create_loose_stream(elements, {{{30, 0}, {40, 0}}}, {7, 8});
    EXPECT_EQ(elements.points.size(), 2U);

    // The start joins point 102, so its id 7 stays free for the next stream. The end asks for 101,
    // which is taken, and gets 103.
    connect_placed_stream(elements, joining, 0.2);
    connect_placed_stream(elements, apart, 0.2);
    stream({50, 0}, {60, 0});

    std::vector<int> ids;
    for (const ConnectionPoint& point : elements.points) ids.push_back(point.point_id);
    EXPECT_THAT(ids, ElementsAre(101, 102, 103, 7, 8, 104, 105));
    EXPECT_EQ(broken_invariants(elements), "");
}

TEST_F(Connectivity, IdsStayWithinWhatAFileCanHold) {
    // next_point_id holds the id given last: the first point gets 32767, and the next starts again
    // at 1.
    elements.next_point_id = max_point_id - 1;
    stream({0, 0}, {10, 0});
    EXPECT_EQ(network(), "32767 (0,0) in out S1\n1 (10,0) in S1 out\n");
}

TEST_F(Connectivity, AMovedPointIsFoundAgainOnceItIsBackInOrder) {
    ConnectionPoint* moved = stream({0, 0}, {10, 0}).as<StreamLine>().start;
    moved->position = {25, 5};
    // Writing the position directly leaves the point out of order in the list; without this call
    // the stream below might not find it and would make a second point at (25,5).
    restore_point_order(elements, {moved}, 0.2);
    stream({10, 0}, {25, 5});
    EXPECT_EQ(network(), "102 (10,0) in S1 out S2\n101 (25,5) in S2 out S1\n");
}

TEST_F(Connectivity, DormantLayersLeaveTheNetworkAndComeBackExactly) {
    const LineAttributes asleep{.colour = 1, .layer = 7};
    unit({10, 0}, {20, 10});
    unit({40, 0}, {50, 10}, asleep);
    stream({0, 5}, {10, 5}, asleep);
    stream({20, 5}, {40, 5});
    drawing.layers.dormant.set(7);
    const std::string before = network();
    {
        // The returned object puts the links back when it goes out of scope, so it must be held by
        // name for as long as the layers are to be left out. The points stay listed, with empty
        // sides.
        const auto disconnected = set_dormant_connections(elements, drawing.layers.dormant);
        EXPECT_EQ(network(),
                  "101 (0,5) in out\n102 (10,5) in out\n103 (20,5) in U1 out S4\n104 (40,5) in S4 out\n"
                  "U1 inlets outlets 103\nU2 inlets outlets\n");
    }
    EXPECT_EQ(network(), before);
}

// The hidden edge 3 is passed over for 4. With 4 hidden as well the search goes on at 1, as vertex
// 0 only starts the outline. If all edges are hidden there is no result.
TEST_F(Connectivity, TheSearchForAnEdgeSkipsInvisibleOnesAndGoesRound) {
    DrawItem& box = unit({0, 0}, {10, 10});
    std::vector<PolygonVertex>& vertices = box.as<UnitPolygon>().vertices;
    vertices[3].line.colour = 0;
    EXPECT_EQ(first_polygon_edge(box, {5, 11}), (UnitEdge{&box, 4}));
    vertices[4].line.colour = 0;
    EXPECT_EQ(first_polygon_edge(box, {5, 11}), (UnitEdge{&box, 1}));
    EXPECT_FALSE(first_polygon_edge(unit({20, 0}, {30, 10}, {.colour = 0}), {}));
}

}  // namespace
}  // namespace moxten
