// Renumbering the points of the streams in a window, worked through the keys and judged by the saved drawing.
#include <string>

#include <gmock/gmock.h>

#include "model/network/connectivity.h"
#include "support/full_view.h"
#include "support/invariants.h"
#include "support/shapes.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

// Takes the corners with the smallest and the largest coordinates. An ID from lowest to highest,
// both included, stays as it is; the others are replaced. The invariants are checked here, while
// the changed network is still in the editor.
void renumber(TestEditor& editor, const Box& window, const char* lowest, const char* highest) {
    editor.type("AW").left(window.min).middle(window.max).type("LP").answer(lowest).answer(highest);
    EXPECT_EQ(broken_invariants(editor.drawing().elements), "");
}

TEST(WindowPointIds, PointsOutsideTheRangeTakeTheFirstFreeIdsInTheOrderOfTheStreams) {
    TestEditor editor(
        "L 10 10 50 10 1 6 1 0.1 3 101 102\n"
        "L 50 10 90 10 1 6 1 0.1 3 102 103\n"
        "L 10 50 50 50 1 6 1 0.1 3 104 105\n"
        "L 300 300 350 300 1 6 1 0.1 3 3 5\n");
    // The highest ID decides which points are renumbered, not where the new IDs end. With 3 and 5
    // in use outside the window, 101 becomes 4, 102 becomes 6, and 103 to 105 run on to 7, 8 and
    // 9.
    renumber(editor, {{5, 5}, {200, 100}}, "3", "4");
    EXPECT_TRUE(editor.screen_matches_repaint());
    // 3 and 5 stay with the stream outside; the point that two streams share keeps the 6 it took first.
    EXPECT_EQ(item_records(editor.quit_and_save()),
              "L 10 10 50 10 1 6 1 0.1 3 4 6\n"
              "L 50 10 90 10 1 6 1 0.1 3 6 7\n"
              "L 10 50 50 50 1 6 1 0.1 3 8 9\n"
              "L 300 300 350 300 1 6 1 0.1 3 3 5\n");
}

// Every stream end outside the range, renumbered one after another by the plain search.
std::string plainly_renumbered(const std::string& text, int lowest, int highest) {
    TestDrawing plain(text);
    for (DrawItem* item : plain.drawing.elements.items.of_kind(ITEM_STREAM_LINE)) {
        const auto& stream = item->as<StreamLine>();
        for (ConnectionPoint* point : {stream.start, stream.end}) {
            if (point->point_id >= lowest && point->point_id <= highest) continue;
            // The new ID is stored before the next search starts, so each search sees the IDs
            // given out so far. This makes the order of the streams part of the result.
            point->point_id = next_free_point_id(plain.drawing.elements, *point, lowest);
        }
    }
    return plain.items();
}

TEST(WindowPointIds, AWindowOverAWholeDrawingGivesWhatThePlainSearchGives) {
    struct Case {
        std::string drawing;
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {shape::chain(150), 1, 1},
        {shape::chain(150), 150, 250},
        {shape::fan(80), 0, 0},
        {shape::placed_parts(40), 150, 30000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowest);
        const TestDrawing read(c.drawing);
        // The margin of 20 puts the ends of the network well inside the window, so that no stream
        // is left out of the comparison.
        const Box box = network_bounds(read.drawing.elements).widened(20.0);
        const std::string text = showing(c.drawing, box, 1.1);
        TestEditor editor(text);
        renumber(editor, box, std::to_string(c.lowest).c_str(), std::to_string(c.highest).c_str());
        const std::string expected = plainly_renumbered(text, c.lowest, c.highest);
        // Without this check the comparison below would also hold for a case in which neither way
        // changed a single ID.
        EXPECT_TRUE(expected != TestDrawing(text).items()) << "nothing was renumbered";
        EXPECT_EQ(item_records(editor.quit_and_save()), expected);
    }
}

}  // namespace
}  // namespace moxten
