/*
 * Selects what lies in a fixed window of a drawing and checks what each operation on the selection
 * does to the records. A Selection marks its items when it is made and clears the marks when it
 * ends, so the tests that use it as a temporary have an unmarked drawing again after the
 * statement. Several tests also run broken_invariants, because moving points can upset the order
 * in which the drawing keeps them.
 */
#include "render/edit/selection.h"

#include <sstream>

#include <gtest/gtest.h>

#include "model/constructors.h"
#include "support/invariants.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using enum ChangeKey;

constexpr Box window = {{0, 0}, {50, 50}};

// A character for each item.
std::string marks(const TestDrawing& test) {
    std::string result;
    for (const DrawItem& item : test.drawing.elements.items) result += item.mark ? '#' : '.';
    return result;
}

// The item records that a change alters, as they are afterwards.
std::string changed_records(std::string_view text, const GroupChange& change, int invisible_layer = 254) {
    // Records are compared line by line, so this suits changes that neither add nor remove any. A
    // record also shows up if it was altered through a point it shares with a changed line.
    TestDrawing test(text);
    const std::string before = test.items();
    test.drawing.layers.invisible.set(invisible_layer);
    Selection(test.drawing, window).change(change);
    EXPECT_EQ(broken_invariants(test.drawing.elements), "");

    std::istringstream old_lines(before);
    std::istringstream new_lines(test.items());
    std::string result;
    for (std::string was, is; std::getline(old_lines, was) && std::getline(new_lines, is);) {
        if (is != was) result += (result.empty() ? "" : "\n") + is;
    }
    return result;
}

TEST(Selection, MarksWhatHasAPointInTheWindowWhileItLives) {
    TestDrawing test(R"(L 50.0005 5 90 5 1 6 1 0.1 3 101 102
L -20 9 90 9 1 6 1 0.1 3 103 104
L -20 20 90 20 1 6 1 0.1 3 105 106
 H 49 20
 H 52 20
CI 60 25 30 0 360 2 5 0.1 1 1
C 70 70 2 2 0 4 201 2 F
 S 70 70 2 2 0 7 1 F
 D 1 2 3 0 0 -2
PA start of A
LN 60 60 70 70 1 2 5 0.1 0
PA   end of A 1 1 0 0 0
 T 10 10 3 2 0 7 2 2 A
)");
    {
        const Selection selection(test.drawing, window);
        // A line at 50.0005 still counts as inside, and one that merely crosses the window
        // doesn't. The third line has no end inside but is marked through its H at x = 49. Both PA
        // records are marked, while the line between them isn't.
        EXPECT_EQ(marks(test), "#.#..#.#");
        EXPECT_EQ(selection.items().size(), 3U);
    }
    EXPECT_EQ(marks(test), "........");
}

TEST(Selection, AStretchMovesSharedPointsOnceAndLaterLinesStillJoinThem) {
    TestDrawing test(R"(L 10 10 60 10 1 6 1 0.1 3 102 103
 T 12 12 3 2 0 7 2 2 IN
 T 55 12 3 2 0 7 2 0 OUT
L -20 10 10 10 1 6 1 0.1 3 101 102
L 10 10 10 70 1 6 1 0.1 3 102 104
 H 10 49
 H 10 52
)");
    // Point (10, 10) belongs to three lines and must move once, to (15, 11). The ends outside
    // stay, but both H records go along, even the one at y = 52.
    Selection(test.drawing, window).stretch({5, 1});
    EXPECT_EQ(test.items(), R"(L 15 11 60 10 1 6 1 0.1 3 102 103
 T 17 13 3 2 0 7 2 2 IN
 T 55 12 3 2 0 7 2 0 OUT
L -20 10 15 11 1 6 1 0.1 3 101 102
L 15 11 10 70 1 6 1 0.1 3 102 104
 H 15 50
 H 15 53
)");

    // Takes the shared point past the far end of the first line, from x = 15 to 100, so its place
    // in the ordered points changes. The new line must still find it there.
    Selection(test.drawing, window).stretch({85, 0});
    EXPECT_EQ(broken_invariants(test.drawing.elements), "");
    const DrawItem& later =
        create_line_element(test.drawing, test.listener, LineKind::STREAM, {{{100, 11}, {150, 11}}});
    EXPECT_EQ(later.as<StreamLine>().start, test.item(0).as<StreamLine>().start);
}

// Holds pieces of each group inside and outside the window. Coordinates such as 5.4 and 1.6 lie
// off a grid of 1, so that tidying shows.
constexpr std::string_view mixture = R"(L 5.4 5 12.5 5 1 6 1 0.1 3 120 250
 T 6 6 3 2 0 7 2 2 A
L 12.5 5 70 5 1 6 1 0.1 3 250 200
LN 1.6 20 9 20 1 2 5 0.1 0
LN 1.6 25 90 25 1 2 5 0.1 0
PL 1.6 30 9 30 1 2 5 0.1
CI 20.4 20 5 0 360 2 5 0.1 1 1
PA start of A
PO 30.4 30 1 0 1 0.5
 V 40 30 1 1 3 0.5
 V 60 40 1 1 3 0.5
 V 30 40 1 1 3 0.5
 V 30.4 30 1 0 3 0.5
PA   end of A 1 1 0 0 0
C 8.4 5 2 2 0 4 201 2 F
 S 8.4 5 2 2 0 7 1 F
 V 8 9 4 0 201 0.1
 D 1 2 3 0 0 -2
 V 8 15 4 4 201 0.1
 M 80 5 2 2 0 4 201 5 1 22 F
)";

TEST(Selection, AGroupChangeReachesOnlyItsOwnPiecesInsideTheWindow) {
    // The second line reaches x = 70 and takes no colour, but tidying moves the point it shares
    // from 12.5 to 13 and so alters its record. For POINT_IDS, 250 is already in the range and
    // stays, while 120 becomes 201 because 200 is in use outside the window.
    const std::pair<GroupChange, std::string> cases[] = {
        {{WALK_PROCESS_LINES, COLOUR, 9}, "L 5.4 5 12.5 5 1 9 1 0.1 3 120 250"},
        {{WALK_PROCESS_LINES, ARROWHEAD, 0, 7}, "L 5.4 5 12.5 5 1 6 1 0.1 7 120 250"},
        {{WALK_PROCESS_LINES, POINT_IDS, 200, 299.9}, "L 5.4 5 12.5 5 1 6 1 0.1 3 201 250"},
        {{WALK_PROCESS_LINES, MAKE_TIDY, 0, 0.05}, ""},
        {{WALK_PROCESS_LINES, MAKE_TIDY, 0, 1},
         "C 8 5 2 2 0 4 201 2 F\n S 8 5 2 2 0 7 1 F\nL 5 5 13 5 1 6 1 0.1 3 120 250\nL 13 5 70 5 1 6 1 0.1 3 "
         "250 200"},
        {{WALK_NONPROCESS_LINES, STYLE, 3}, "LN 1.6 20 9 20 3 2 5 0.1 0\nPL 1.6 30 9 30 3 2 5 0.1"},
        {{WALK_NONPROCESS_LINES, MAKE_TIDY, 0, 1}, "LN 2 20 9 20 1 2 5 0.1 0"},
        {{WALK_NONPROCESS_LINES, POINT_IDS, 200, 300}, ""},
        {{WALK_POLYGONS, COLOUR, 9}, " V 40 30 1 9 3 0.5"},
        {{WALK_POLYGONS, LAYER, 13}, " V 40 30 1 1 13 0.5\n V 30.4 30 1 0 13 0.5"},
        {{WALK_CONTROLS, COLOUR, 9}, "C 8.4 5 2 2 0 9 201 2 F\n V 8 15 4 9 201 0.1"},
        {{WALK_CONTROLS, THICKNESS, 0, 2}, " V 8 15 4 4 201 2"},
        {{WALK_CONTROLS, TEXT_HEIGHT, 0, 6}, "C 8.4 5 6 2 0 4 201 2 F\n S 8.4 5 6 2 0 7 1 F"},
        {{WALK_TEXT, TAG_TYPE, 5}, " T 6 6 3 2 0 7 2 5 A"},
        {{WALK_TEXT, TEXT_WIDTH, 0, 4}, " T 6 6 3 4 0 7 2 2 A"},
        {{WALK_TEXT, LAYER, 12}, " T 6 6 3 2 0 7 12 2 A"},
    };
    for (const auto& [change, records] : cases) {
        EXPECT_EQ(changed_records(mixture, change), records) << static_cast<char>(change.key);
    }
}

TEST(Selection, InvisibleLayersTakeNoChangeButAGroupMarkerIsNoLayer) {
    EXPECT_EQ(changed_records(mixture, {WALK_PROCESS_LINES, COLOUR, 9}, 1), "");
    // The corners of the polygon are on layer 3, so hiding that stops the change. The 1 in the PO
    // record is no layer, and hiding layer 1 leaves the polygon free to change.
    EXPECT_EQ(changed_records(mixture, {WALK_POLYGONS, MAKE_TIDY, 0, 1}, 3), "");
    EXPECT_EQ(changed_records(mixture, {WALK_POLYGONS, MAKE_TIDY, 0, 1}, 1),
              "PO 30 30 1 0 1 0.5\n V 30 30 1 0 3 0.5");
}

TEST(Selection, TidyingKeepsThePointListInOrder) {
    TestDrawing test("L 9 40 1 40 1 6 1 0.1 3 101 102\nL 11 10 30 10 1 6 1 0.1 3 103 104\n");
    Selection(test.drawing, window).change({WALK_PROCESS_LINES, MAKE_TIDY, 0, 10});
    std::vector<int> ids;
    for (const ConnectionPoint& point : test.drawing.elements.points) ids.push_back(point.point_id);
    // The order is by x and then y. On a grid of 10, point 101 goes from x = 9 to 10 and 103 from
    // 11 to 10, so they tie, and 103 comes first with the lower y.
    EXPECT_EQ(ids, (std::vector{102, 103, 101, 104}));
    // Halves round away from zero, and a value too large for the grid comes back as it was.
    EXPECT_EQ(snap_to_tidy_grid({-12.5F, 1e30F}, 1), (StoredPoint{-13, 1e30F}));
}

TEST(Selection, DeletingTextsSparesThoseOfUnits) {
    const std::string unit = "PO 1 1 1 0 0 0.5\n V 9 1 1 1 3 0.5\n T 2 2 3 2 0 7 2 2 UNIT\n";
    TestDrawing test(unit + "TE\n T 5 5 3 2 0 7 2 0 IN\n T 55 5 3 2 0 7 2 0 OUT\n");
    // The text of the unit at (2, 2) is in the window as well and stays; the one at x = 55 is
    // outside.
    Selection(test.drawing, window).delete_texts();
    EXPECT_EQ(test.items(), unit + "TE\n T 55 5 3 2 0 7 2 0 OUT\n");
}

TEST(Selection, CollectsLikeLinesIntoRunsOfAPattern) {
    // Each differs from the pattern in one respect: the last value, the colour, or an end outside
    // the window.
    const std::string others =
        "LN 1 20 9 20 1 2 5 0.1 0.5\nLN 1 25 9 25 1 3 5 0.1 0\nLN 1 30 90 30 1 2 5 0.1 0\n";
    TestDrawing test(others + R"(LN 2 1 2 9 1 2 5 0.1 0
LN 4 1 4 9 1 2 5 0.1 0
 T 5 5 3 2 0 7 2 0 KEPT
LN 6 1 6 9 1 2 5 0.1 0
LN 8.005 1 8 9 1 2 5 0.1 0
LN 13.005 1 13 7 1 2 5 0.1 0
)");
    Selection selection(test.drawing, window);
    selection.collect_line_pattern(create_polyline(test.drawing.elements, {}, {1, 2, 5, 0.1F}),
                                   test.listener);
    EXPECT_EQ(selection.items().size(), 3U);
    // The line at x = 2 is the base. Three repeats at a distance of 2 cover 4, 6 and 8, with 8.005
    // taken as 8, and one more lies 5 further on with its upper end 2 lower. The text of a
    // collected line passes to the new item.
    EXPECT_EQ(test.items(),
              others + "PL 2 1 2 9 1 2 5 0.1\n P 2 0 2 0 3\n P 5 0 5 -2 1\n T 5 5 3 2 0 7 2 0 KEPT\n");
}

}  // namespace
}  // namespace moxten
