/*
 * Tests moving the ends of streams, the corners of units and the ends of plain lines, and what a
 * move does to everything connected to them. A piece is adjusted through its point entry, and then
 * either the item records or a listing of the network is compared. The listing names points by id,
 * streams as S and units as U, with what goes in and out of each.
 */
#include "editor/adjust/samples.h"
#include "support/invariants.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

std::string network(TestEditor& editor) {
    return describe_network(editor.drawing().elements);
}

// A horizontal stream that stops 50 short of a vertical one, so moving its right end can join,
// split or cross the other.
constexpr std::string_view two_streams =
    "L 100 100 150 100 1 6 1 0.1 3 101 102\n"
    "L 200 50 200 150 1 6 1 0.1 3 103 104\n";

TEST(StreamPointMove, JoinsThePointThatItLandsOn) {
    TestEditor editor(two_streams);
    // The pick is nearer to point 102, so that end moves. It lands 0.1 off point 103 on each axis
    // and is drawn onto it; 102 disappears and 103 keeps its exact place.
    adjust(editor, {140, 101}).type("PA200.1\r50.1\r").click(Button::MIDDLE);
    EXPECT_EQ(network(editor),
              "101 (100,100) in out S1\n"
              "103 (200,50) in S1 out S2\n"
              "104 (200,150) in S2 out\n");
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(StreamPointMove, SplitsTheStreamThatItLandsOnAndTakesItsPlaceInThePointList) {
    TestEditor editor(two_streams);
    // The landing place is put on the stream at x = 200. Point 102 keeps its id and is listed
    // between the two ends of the stream that it splits.
    adjust(editor, {140, 101}).type("PA200.1\r100\rQ");
    EXPECT_EQ(network(editor),
              "101 (100,100) in out S1\n"
              "103 (200,50) in out S2\n"
              "102 (200,100) in S1 S2 out S3\n"
              "104 (200,150) in S3 out\n");
    EXPECT_THAT(editor.items(), Not(HasSubstr(" H ")));
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(StreamPointMove, RenewsTheGapsOfCrossings) {
    TestEditor editor(two_streams);
    adjust(editor, {140, 101}).type("PA250\r100\rQ");
    EXPECT_THAT(editor.items(), HasSubstr("103 104\n H 200 98.45\n H 200 101.55\n"));

    // The upright stream is shortened but still crosses at y = 100, so its pair of gap records
    // must be there once, neither lost nor doubled.
    adjust(editor, {201, 140}).type("PA200\r130\rQ");
    EXPECT_THAT(editor.items(), HasSubstr("103 104\n H 200 98.45\n H 200 101.55\n"));
    EXPECT_TRUE(editor.screen_matches_repaint());

    adjust(editor, {240, 101}).type("PA150\r100\rQ");
    EXPECT_THAT(editor.items(), Not(HasSubstr(" H ")));
    EXPECT_TRUE(editor.screen_matches_repaint());
}

// A junction inside the older of two units. The other one is younger than the streams.
constexpr std::string_view two_units =
    "PO 140 90 1 0 0 0.75\n V 160 90 1 1 3 0.75\n V 160 110 1 1 3 0.75\n V 140 110 1 1 3 0.75\n"
    " V 140 90 1 1 3 0.75\n"
    "L 100 100 150 100 1 6 1 0.1 3 101 102\n"
    "L 150 100 150 200 1 6 1 0.1 3 102 103\n"
    "PO 240 90 1 0 0 0.75\n V 260 90 1 1 3 0.75\n V 260 110 1 1 3 0.75\n V 240 110 1 1 3 0.75\n"
    " V 240 90 1 1 3 0.75\n";

TEST(StreamPointMove, LeavesOneUnitAndEntersAnother) {
    TestEditor editor(two_units);
    // Makes sure that the point starts inside the older unit, or the result below would prove
    // nothing about leaving it.
    ASSERT_THAT(network(editor), HasSubstr("U1 inlets 102 outlets 102\nU4 inlets outlets\n"));
    adjust(editor, {130, 101}).type("PR100\r0\rQ");
    EXPECT_THAT(network(editor), HasSubstr("U1 inlets outlets\nU4 inlets 102 outlets 102\n"));
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(VertexMove, LinksTheUnitToThePointsThatItNowHolds) {
    TestEditor editor(two_units);
    // With this corner at (145, 95) the outline passes below (150, 100), so point 102 falls
    // outside. The next move stretches the other unit far enough to take in point 103 at (150,
    // 200).
    adjust(editor, {156, 111}).type("PA145\r95\rQ");
    adjust(editor, {244, 111}).type("PA120\r230\rQ");
    EXPECT_THAT(network(editor), HasSubstr("U1 inlets outlets\nU4 inlets 103 outlets\n"));
}

TEST(VertexMove, LeavesAnOpenOutlineOpen) {
    TestEditor editor("PO 100 100 1 0 0 0.75\n V 160 100 1 1 3 0.75\n V 160 160 1 1 3 0.75\n");
    // The first corner moves alone, because no last vertex lies on it; in a closed outline both
    // ends move together.
    adjust(editor, {110, 99}).type("PR-10\r0\rQ");
    EXPECT_EQ(editor.items(), "PO 90 100 1 0 0 0.75\n V 160 100 1 1 3 0.75\n V 160 160 1 1 3 0.75\n");
}

TEST(Moves, RefuseToEndOnALineThatIsTooShortUnlessTheWindowCloses) {
    for (const auto& [piece, other_end] :
         {std::pair{sample::stream, "200"}, std::pair{sample::unit, "160"}}) {
        TestEditor editor(piece.records);
        // The moved end would come to 0.1 from the other end of its line. Q is then refused and
        // the bar stays; closing the window gets out and puts the old records back.
        adjust(editor, piece.near).type("PA").answer(other_end).answer("100.1").type("Q");
        EXPECT_THAT(editor.log(), Contains("2: Line too short"));
        EXPECT_THAT(editor.bar(), HasSubstr("Drag enable"));

        editor.close_window();
        EXPECT_THAT(editor.bar(), Not(HasSubstr("Drag enable")));
        EXPECT_EQ(editor.items(), piece.records);
    }
}

TEST(Moves, AShortLineThatWasNotTouchedDoesNotHoldTheUser) {
    TestEditor editor("L 100 100 100.9 100 1 6 1 0.1 0 101 102\n");
    // With this tolerance the line of length 0.9 counts as too short from the start, yet Q must
    // work as nothing was moved.
    editor.drawing().view.tolerance = 1.0;
    adjust(editor, {90, 100}).type("PQ");
    EXPECT_EQ(editor.status(), "process 0");
    EXPECT_EQ(editor.items(), "L 100 100 100.9 100 1 6 1 0.1 0 101 102\n");
}

TEST(Moves, ADragFollowsTheArrowKeysAndShowsOnlyTheNewPlace) {
    TestEditor editor("LN 100 100 200 100 1 3 11 0.1 0\n");
    adjust(editor, {190, 101}).word("Point").word("Drag enable").move_to({200, 100});
    editor.type("A100\r200\r");
    // The old place must look like the empty spot at (150, 50), so the drag has wiped the line
    // there.
    EXPECT_EQ(editor.colour_at({150, 100}), editor.colour_at({150, 50}));
    EXPECT_EQ(editor.colour_at({100, 150}), 3);

    // One press moves the end by a pixel, half a millimetre, from 200 to 200.5.
    editor.press(scan_code::up).type("Q");
    EXPECT_EQ(editor.items(), "LN 100 100 100 200.5 1 3 11 0.1 0\n");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

}  // namespace
}  // namespace moxten
