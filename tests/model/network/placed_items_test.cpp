#include "model/network/placed_items.h"

#include <random>
#include <string>

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/file/records.h"
#include "model/network/connectivity.h"
#include "model/parts.h"
#include "support/invariants.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using testing::ElementsAre;

std::string line_of(const Record& r) {
    std::string text;
    append_record(text, r);
    return text;
}

std::string stream(Point from, Point to, int start_id, int end_id) {
    return line_of(record::Stream{{from, to}, {1, 6, 1, 0.1}, 3.0, start_id, end_id});
}

std::string box(Point low, Point high) {
    std::string text = line_of(record::Polygon{low, {1, 0, 0, 0.75}});
    for (const Point corner : {Point{high.x, low.y}, high, Point{low.x, high.y}, low}) {
        text += line_of(record::Edge{corner, {1, 1, 3, 0.75}});
    }
    return text;
}

enum class Way { PLAIN, INDEXED };

// The network, the saved drawing and the point IDs after the part has been put down where it lies.
std::string put_down(const std::string& drawing, const std::string& part, double tolerance, Way way) {
    TestDrawing plant(drawing);
    const std::vector<DrawItem*> items =
        part_items(plant.drawing.elements.items, plant.merge(part, "PART.PAR"));
    if (way == Way::INDEXED) {
        connect_placed_items(plant.drawing.elements, items, tolerance);
    } else {
        for (DrawItem* item : items) {
            if (item->is<StreamLine>()) connect_placed_stream(plant.drawing.elements, *item, tolerance);
            if (item->is<UnitPolygon>()) connect_polygon_streams(plant.drawing.elements, *item, tolerance);
        }
    }
    return describe_network(plant.drawing.elements) + plant.saved() +
           broken_invariants(plant.drawing.elements);
}

void expect_same_both_ways(const std::string& drawing, const std::string& part, double tolerance) {
    EXPECT_EQ(put_down(drawing, part, tolerance, Way::INDEXED),
              put_down(drawing, part, tolerance, Way::PLAIN))
        << "drawing:\n"
        << drawing << "part:\n"
        << part << "tolerance " << tolerance;
}

// Ends on a coarse grid meet often, exactly, within the tolerance or just beyond it; IDs clash, run up to
// the largest, and units of every size lie over each other and come before and after the streams into them.
class RandomPlant {
public:
    explicit RandomPlant(unsigned seed) : random_(seed) {}

    std::string items(int count) {
        std::string text;
        for (int item = 0; item < count; ++item) text += pick(5) == 0 ? unit() : stream_line();
        return text;
    }

private:
    int pick(int choices) { return std::uniform_int_distribution(0, choices - 1)(random_); }

    Point place() {
        const double nudges[] = {0.0, 0.0, 0.1, 0.3, 1.5};
        return {pick(8) * 10.0 + nudges[pick(5)], pick(8) * 10.0 + nudges[pick(5)]};
    }

    int id() {
        const int ids[] = {101, 102, 103, 0, max_point_id - 1, max_point_id};
        return pick(3) == 0 ? ids[pick(6)] : 100 + pick(40);
    }

    std::string stream_line() {
        const Point from = place();
        Point to = place();
        if (within(from, to, 0.5)) to += Point{2.0, 0.0};
        return stream(from, to, id(), id());
    }

    std::string unit() {
        const double sizes[] = {5.0, 20.0, 70.0, 300.0};
        const Point low = place() - Point{5, 5};
        return box(low, low + Point{sizes[pick(4)], sizes[pick(4)]});
    }

    std::mt19937 random_;
};

TEST(PlacedItems, LinkAsThePlainRuleDoesOnRandomDrawings) {
    for (unsigned seed = 0; seed < 300; ++seed) {
        RandomPlant plant(seed);
        const std::string drawing = plant.items(20);
        const std::string part = plant.items(12 + static_cast<int>(seed % 30));
        for (const double tolerance : {0.2, 1.0, 4.0, 12.0}) expect_same_both_ways(drawing, part, tolerance);
        if (HasFailure()) return;
    }
}

// Seen from far away, a whole stream of the part lies within the tolerance. Its end must not be given its
// start.
TEST(PlacedItems, AStreamShorterThanTheToleranceKeepsItsTwoEnds) {
    std::string part;
    for (int copy = 0; copy < 8; ++copy) part += stream({copy * 100.0, 0}, {copy * 100.0 + 3, 0}, 201, 202);
    TestDrawing plant;
    const std::vector<DrawItem*> items =
        part_items(plant.drawing.elements.items, plant.merge(part, "PART.PAR"));
    connect_placed_items(plant.drawing.elements, items, 10.0);
    for (const DrawItem* item : items) {
        if (const auto* line = item->get_if<StreamLine>()) {
            EXPECT_NE(line->start, line->end);
        }
    }
    EXPECT_EQ(plant.drawing.elements.points.size(), 16U);
}

// The first ID from the file's on that no point of the drawing carries, else the first from 1.
TEST(PlacedItems, NewPointsTakeTheFirstFreeIdFromTheirFilesOn) {
    Elements elements;
    for (const int id : {1, 2, 7, 8, 9, 11, max_point_id - 1, max_point_id}) {
        elements.points.push_back({.point_id = id});
    }
    FreePointIds ids(elements.points);
    std::vector<int> given;
    for (const int candidate : {7, 7, 10, max_point_id - 1, max_point_id + 5, 0, -3}) {
        ConnectionPoint& added = elements.points.emplace_back();
        added.point_id = next_free_point_id(elements, added, candidate);
        given.push_back(ids.take(candidate));
        EXPECT_EQ(given.back(), added.point_id) << candidate;
    }
    EXPECT_THAT(given, ElementsAre(10, 12, 13, 3, 4, 0, -3));
}

// Points that give up their IDs as they take new ones, as the plain search renumbers them one by one.
struct Renumbering {
    std::size_t point;  // by its place in the list
    int candidate;
};

std::vector<int> renumber_both_ways(Elements& elements, int lowest, const std::vector<Renumbering>& steps) {
    std::vector<ConnectionPoint*> points;
    for (ConnectionPoint& point : elements.points) points.push_back(&point);
    ReusedPointIds ids(elements.points, lowest);
    std::vector<int> given;
    for (const auto& [index, candidate] : steps) {
        ConnectionPoint& point = *points[index];
        const int plain = next_free_point_id(elements, point, candidate);
        given.push_back(ids.renumber(point.point_id, candidate));
        EXPECT_EQ(given.back(), plain) << "step " << given.size() << ", candidate " << candidate;
        point.point_id = plain;
    }
    return given;
}

Elements carrying(std::initializer_list<int> point_ids) {
    Elements elements;
    for (const int id : point_ids) elements.points.push_back({.point_id = id});
    return elements;
}

TEST(ReusedPointIds, APointMayTakeBackItsOwnIdButNotOneThatAnotherAlsoCarries) {
    Elements elements = carrying({1, 2, 2, 5, 63, 64, 65, max_point_id - 1, max_point_id});
    // 2 stays with the third point; 5 and 32766 come back at once; 63 to 65 run over a word of IDs;
    // 1 is free again once the first point has left it; 0 is free from the start.
    EXPECT_THAT(renumber_both_ways(
                    elements, 0, {{1, 2}, {3, 5}, {0, 63}, {7, max_point_id - 1}, {4, max_point_id}, {2, 0}}),
                ElementsAre(3, 5, 66, max_point_id - 1, 1, 0));
}

TEST(ReusedPointIds, FindsTheOneFreeIdFarAwayElseGivesTheCandidateOrTheLargestId) {
    Elements elements;
    for (int id = 1; id <= max_point_id; ++id) {
        if (id != 20000) elements.points.push_back({.point_id = id});
    }
    elements.points.push_back({.point_id = 7});
    elements.points.push_back({.point_id = 7});
    const auto first = elements.points.size() - 2;
    EXPECT_THAT(
        renumber_both_ways(elements, 10, {{first, 10}, {first + 1, 10}, {first + 1, max_point_id + 5}}),
        ElementsAre(20000, 10, max_point_id));
}

TEST(ReusedPointIds, GivesWhatThePlainSearchGivesOnRandomDrawings) {
    std::mt19937 random(19);
    for (int drawing = 0; drawing < 200; ++drawing) {
        SCOPED_TRACE(drawing);
        const int span = std::uniform_int_distribution(2, 400)(random);
        std::uniform_int_distribution some_id(-3, span);
        Elements elements;
        const int points = std::uniform_int_distribution(1, 300)(random);
        for (int point = 0; point < points; ++point) {
            const int far = std::uniform_int_distribution(0, 9)(random);
            const int id = far == 0 ? max_point_id + 1 - some_id(random) % 3 : some_id(random);
            elements.points.push_back({.point_id = id});
        }
        const int lowest = std::uniform_int_distribution(0, span)(random);
        std::uniform_int_distribution some_candidate(lowest, span + 5);
        std::uniform_int_distribution some_point(0, points - 1);
        std::vector<Renumbering> steps;
        for (int step = 0; step < 2 * points; ++step) {
            const int near_top = std::uniform_int_distribution(0, 20)(random);
            steps.push_back({static_cast<std::size_t>(some_point(random)),
                             near_top == 0 ? max_point_id - span / 8 : some_candidate(random)});
        }
        renumber_both_ways(elements, lowest, steps);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace moxten
