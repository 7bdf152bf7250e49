/*
 * Reads part, border, drawing and results files into a drawing and checks where their records
 * land. A part is previewed at the current point, can be dragged, scaled, mirrored and turned, and
 * is then put down between two markers, the second of which records the transformation. Where a
 * part with an orientation meets a stream, it turns along that stream and replaces a piece of it,
 * so points, line style and tags must carry over. Borders, drawings and results follow shorter
 * paths of their own. The last case makes the orientation records that the others rely on.
 */
#include "support/picture.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

// The line starts at 1 2 and not at the origin, so the shift written on the end marker differs
// from zero.
constexpr std::string_view flag = "LN 1 2 11 2 1 4 5 0.1 0\n";

// Ten millimetres of stream with a stem, and its exit at the far end.
constexpr std::string_view valve =
    "E 0 0 10 10\nL 0 0 10 0 1 2 1 0.1 0 7 8\nLN 5 0 5 6 1 4 5 0.1 0\nOR 10 0\n G 0 0 10 0\n"
    "S 0 12 10 0 900 900 7\n";

// The S record gives two places relative to the origin of the part: 2 14 for its name and 20 0 for
// the current point after the insertion.
constexpr std::string_view tank =
    "PO 0 -10 1 0 0 0.5\n V 20 -10 1 1 3 0.5\n V 20 10 1 1 3 0.5\n V 0 10 1 1 3 0.5\n V 0 -10 1 1 3 0.5\n"
    "S 2 14 20 0 0 0 1\n";

constexpr std::string_view printed_results =
    " LN  0.0 0.0 0.0 0.001 1 0 0 0.1 0.0\n  T   50.0   60.0  2.50  2.00    0 15  99 4 >       .50> t/d\n";

TestEditor& insert(TestEditor& editor, Point place, std::string_view name) {
    // The pick comes first because the part is placed at the current point, which the command
    // reads when it starts.
    return editor.left(place).type("I").choose("type in name").answer(name);
}

// From start to end, in the order of the items.
std::string streams(TestEditor& editor) {
    std::string text;
    for (const DrawItem* item : editor.drawing().elements.items.of_kind(ITEM_STREAM_LINE)) {
        // Six significant digits hide the tiny rounding errors that turning a part leaves in its
        // coordinates.
        const Segment line = item->as<StreamLine>().segment();
        text += formatted("(%g %g %g %g)", line.start.x, line.start.y, line.end.x, line.end.y);
    }
    return text;
}

TEST(InsertPart, ALocalPartLandsOnTheCurrentPointAndWithoutAViewRecordLeavesItThere) {
    TestEditor editor;
    editor.file("flag.par", std::string(flag) + "CI 30 30 4 0 360 4 5 0.1\n");
    editor.left({100, 50}).word("Insert").choose("FLAG.PAR");
    EXPECT_EQ(
        editor.bar(),
        "Quit  Drag enable  Scale  Horizontal mirror  Vertical mirror  Rotate  Insert this part repeatedly");
    EXPECT_EQ(editor.status(), "insert");
    EXPECT_NE(editor.colour_at({105, 52}), 0);
    // Dragging was not enabled, so the middle button puts the part down at 100 50 and ignores
    // where the pointer is.
    editor.middle({300, 300});
    EXPECT_EQ(editor.items(),
              "PA start of FLAG.PAR\nLN 101 52 111 52 1 4 5 0.1 0\nCI 130 80 4 0 360 4 5 0.1 1 1\n"
              "PA end of FLAG.PAR 1 1 0 -1 -2\n");
    EXPECT_EQ(editor.drawing().first_point, (Point{100, 50}));
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(InsertPart, SeenFromFarAwayItsStreamsKeepTheirLength) {
    TestEditor editor("S 100 50 100 50 0 0 50\n");
    editor.file("VALVE.PAR", valve).type("I").choose("VALVE.PAR").type("P");
    // The tolerance is now larger than the valve's stream is long, and still the stream must not
    // collapse to a point.
    EXPECT_GT(editor.drawing().view.tolerance, 10.0);
    EXPECT_EQ(streams(editor), "(100 50 110 50)");
}

TEST(InsertPart, ScalesMirrorsAndTurnsAddUpAndAreRecorded) {
    TestEditor editor;
    insert(editor.file("FLAG.PAR", flag), {100, 50}, "flag");
    // Each step acts on the part as it lies by then. The start 1 2 is scaled to 2 6, turned to -6
    // 2 and mirrored to 6 2, which gives 106 52. The marker expresses the same as scales -2 and 3
    // with an angle of -90, followed by the shift -6 -2 that leads from the first point back to
    // the origin. The refused scale of 0 leaves the earlier 2 and 3 in force.
    editor.word("Scale").answer("2").answer("3").word("Scale").answer("0").answer("");
    EXPECT_EQ(editor.message(2), "scale too small");
    editor.word("Rotate").answer("90").word("Horizontal").word("Quit");
    EXPECT_THAT(editor.items(),
                HasSubstr("LN 106 52 106 72 1 4 5 0.1 0\nPA end of FLAG.PAR -2 3 -90 -6 -2\n"));

    // An empty answer keeps that scale, so only x is doubled and flipped while y stays at the -1
    // from the mirroring.
    insert(editor, {200, 50}, "FLAG.PAR")
        .type("R")
        .answer("180")
        .type("VS")
        .answer("-2")
        .answer("")
        .type("P");
    EXPECT_THAT(editor.items(),
                HasSubstr("LN 202 52 222 52 1 4 5 0.1 0\nPA end of FLAG.PAR -2 -1 180 -2 -2\n"));
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(InsertPart, ItMovesOnlyWhileDraggedAndTurnsAlongTheStreamThatItIsLocatedOn) {
    TestEditor editor("L 200 100 200 200 1 6 1 0.1 3 101 102\n");
    insert(editor.file("VALVE.PAR", valve), {100, 50}, "valve").press(scan_code::up).word("Drag enable");
    EXPECT_THAT(editor.bar(), StartsWith("Quit  Drag stop"));
    // The arrow key pressed before dragging was enabled had no effect; this one lifts the part by
    // 2.
    editor.type("7").press(scan_code::up).type("P");
    EXPECT_THAT(streams(editor), HasSubstr("(100 52 110 52)"));

    // Located on the upward stream, the part turns by a right angle and takes 150 to 160 out of
    // it. Closing the window puts the part down just as P does.
    insert(editor, {100, 80}, "valve").type("DL").middle({200, 150});
    EXPECT_THAT(editor.message(3), StartsWith("position part:"));
    save_picture(editor.screen(), "placing_a_part");
    editor.close_window();
    EXPECT_EQ(streams(editor), "(200 100 200 150)(100 52 110 52)(200 150 200 160)(200 160 200 200)");
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(InsertPart, APartWithAnOrientationReplacesAPieceOfItsStream) {
    TestEditor editor("L 200 100 100 100 3 6 1 0.7 3 101 102\n");
    editor.file("VALVE.PAR", valve);
    const View view = editor.drawing().view;
    insert(editor, {150, 100}, "valve").type("P");
    // The stream runs from right to left, so the valve is turned by 180 degrees. It takes over
    // style 3 and width 0.7 but keeps its own colour 2. New points 103 and 104 replace its 7 and
    // 8, and the arrow moves to the last piece, which keeps end point 102. The OR and G records
    // stay in the part's own coordinates.
    EXPECT_EQ(editor.items(),
              "L 200 100 150 100 3 6 1 0.7 0 101 103\n"
              "PA start of VALVE.PAR\nL 150 100 140 100 3 2 1 0.7 0 103 104\nLN 145 100 145 94 1 4 5 0.1 0\n"
              "OR 10 0\n G 0 0 10 0\nPA end of VALVE.PAR 1 1 180 0 0\n"
              "L 140 100 100 100 3 6 1 0.7 3 104 102\n");
    EXPECT_TRUE(within(editor.drawing().first_point, {140, 100}, 1e-6));
    EXPECT_EQ(editor.drawing().view.window, view.window);
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(InsertPart, WhatIsCutOutDependsOnWhereThePartMeetsTheStream) {
    struct Case {
        Point place;
        std::string_view keys;
        std::string_view streams;
    };
    // The stream runs from y 100 to 200 and the valve is 10 long. At 190 it just fits and nothing
    // remains after it; at 195 it would stick out to 205, so the stream is split there but nothing
    // is cut out. Mirrored, it points against the stream, which stays whole. Scales apply to the
    // turned part, so the second answer, 2, stretches it to 20 along the stream. The last place is
    // away from the stream, so nothing there is cut.
    const Case cases[] = {
        {{100, 100}, "", "(100 100 100 110)(100 110 100 200)"},
        {{100, 190}, "", "(100 100 100 190)(100 190 100 200)"},
        {{100, 195}, "", "(100 100 100 195)(100 195 100 205)(100 195 100 200)"},
        {{100, 200}, "", "(100 100 100 200)(100 200 100 210)"},
        {{100, 150}, "V", "(100 100 100 200)(100 150 100 140)"},
        {{100, 150}, "S3\r2\r", "(100 100 100 150)(100 150 100 170)(100 170 100 200)"},
        {{5, 0}, "R90\r", "(100 100 100 200)(5 0 5 10)"},
    };
    for (const Case& c : cases) {
        TestEditor editor("L 100 100 100 200 1 6 1 0.1 3 101 102\n");
        insert(editor.file("VALVE.PAR", valve), c.place, "valve").type(c.keys).type("P");
        EXPECT_EQ(streams(editor), c.streams);
    }
}

TEST(InsertPart, ThePartsOwnStreamsAreNeverTakenForTheDrawings) {
    TestEditor editor;
    // In its own coordinates the riser's stream passes through 20 20, the very place of the
    // insertion, so a search that included it would find a stream in an empty drawing.
    editor.file("RISER.PAR", "L 20 0 20 40 1 2 1 0.1 0 7 8\nOR 10 0\n G 0 0 0 5\n");
    insert(editor, {20, 20}, "riser").type("P");
    EXPECT_EQ(streams(editor), "(40 20 40 60)");
}

TEST(InsertPart, EverySegmentIsCutOutAndTheTagsGoWithTheRestOfTheStream) {
    TestEditor editor("L 100 100 200 100 1 6 1 0.1 3 101 102\n T 150 105 2.5 2 0 7 2 2 FEED\n");
    // The two segments take 100 to 105 and 120 to 125 out of the stream. What lies between them
    // stays, and the tag has to move to a piece that is left.
    editor.file("TWIN.PAR", std::string(flag) + "OR 1 0\n G 0 0 5 0\n G 20 0 25 0\n");
    insert(editor, {100, 100}, "twin").type("P");
    EXPECT_EQ(streams(editor), "(105 100 120 100)(125 100 200 100)");
    EXPECT_EQ(editor.item(3).texts.size(), 1U);
    EXPECT_TRUE(editor.screen_matches_repaint());
}

// The valve replaces the whole of the old part, whose name goes with it. No point of the drawing is left
// where the valve's stream ends, so that keeps the numbers of its own file.
TEST(InsertPart, APartWhoseStreamIsCutOutGoesWithItsName) {
    TestEditor editor(
        "PA start of OLD.PAR\nL 100 100 110 100 1 6 1 0.1 0 101 102\nPA end of OLD.PAR 1 1 0 0 0\n"
        " T 100 150 4 3 0 7 2 2 OLD\n");
    // Three letters of width 3 from 100 150, with a margin around them.
    const auto ink_of_name = [&] { return editor.ink_between({99, 149}, {111, 155}); };
    ASSERT_GT(ink_of_name(), 0);
    insert(editor.file("VALVE.PAR", valve), {100, 100}, "valve").type("P");

    const std::string valve_alone =
        "PA start of VALVE.PAR\nL 100 100 110 100 1 2 1 0.1 0 7 8\nLN 105 100 105 106 1 4 5 0.1 0\n"
        "OR 10 0\n G 0 0 10 0\nPA end of VALVE.PAR 1 1 0 0 0\n";
    EXPECT_EQ(editor.items(), valve_alone);
    EXPECT_EQ(editor.drawing().elements.items.size(), 4U);
    EXPECT_EQ(ink_of_name(), 0);
    EXPECT_TRUE(editor.screen_matches_repaint());
    EXPECT_EQ(item_records(editor.quit_and_save()), valve_alone);
}

TEST(InsertPart, AUnitIsJoinedToItsStreamAndItsPartIsNamed) {
    TestEditor editor("L 50 100 100 100 1 6 1 0.1 3 101 102\n");
    insert(editor.file("TANK.PAR", tank), {100, 100}, "tank").type("P");
    EXPECT_EQ(editor.status(), "naming");
    // T1 is the name, the empty answer ends the entry and Q leaves the naming command, which the
    // insertion had started by itself.
    editor.answer("T1").answer("").type("Q");
    EXPECT_THAT(editor.items(), HasSubstr("PA end of TANK.PAR 1 1 0 0 10\n T 102 114 2.5 2 0 7 2 2 T1\n"));
    EXPECT_EQ(editor.item(2).as<UnitPolygon>().inlets.size(), 1U);
    EXPECT_EQ(editor.drawing().first_point, (Point{120, 100}));
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(InsertPart, ALibraryOffersItsFilesAndItsPartCanBeRepeated) {
    TestEditor editor;
    editor.file("MOXTEN.INI", "PARTS_LIBRARY Pumps PUMPS\\\nPARTS_LIBRARY Valves LIB\\\n");
    editor.file("lib/valve.par", valve)
        .file("lib/A3.BOR", flag)
        .file("lib/Z.DRA", flag)
        .file("lib/X.RES", flag);
    editor.left({100, 50}).type("I").choose("Valves");
    // The results file in the same folder is not offered.
    EXPECT_EQ(editor.popup(), "library parts:|VALVE.PAR|A3.BOR|Z.DRA|other action:|type in name|cancel");
    editor.choose("VALVE").word("Insert this");
    EXPECT_EQ(editor.status(), "repeated");
    editor.type("P");
    EXPECT_EQ(editor.bar(), "Quit  Insert VALVE.PAR  View  Zoom");
    editor.left({100, 80}).type("I");
    EXPECT_EQ(editor.bar(), "Quit  Drag enable  Scale  Horizontal mirror  Vertical mirror  Rotate");
    editor.type("PQI").choose("type in").answer("valve");
    EXPECT_THAT(editor.popup(), HasSubstr("file VALVE.PAR not found"));
    EXPECT_EQ(streams(editor), "(100 50 110 50)(100 80 110 80)");
}

TEST(InsertPart, BordersAndDrawingsArePutDownAtOnceAndADrawingKeepsOnlyItsOwnParts) {
    TestEditor editor;
    editor.file("A3.BOR", flag);
    editor.file("OLD.DRA",
                "L 0 0 9 0 1 6 1 0.1 3 7 8\nPA start of X\n" + std::string(flag) + "PA   end of X\n");
    insert(editor, {10, 10}, "a3.bor");
    insert(editor, {100, 100}, "old.dra");
    // No key was needed to put these down. The border gets markers like a part, whereas the
    // drawing's items come in without markers of their own and just the inner part X keeps its
    // pair.
    EXPECT_EQ(editor.items(),
              "PA start of A3.BOR\nLN 11 12 21 12 1 4 5 0.1 0\nPA end of A3.BOR 1 1 0 -1 -2\n"
              "L 100 100 109 100 1 6 1 0.1 3 7 8\n"
              "PA start of X\nLN 101 102 111 102 1 4 5 0.1 0\nPA end of X 1 1 0 0 0\n");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(InsertPart, NothingChangesWithoutAFileToInsert) {
    TestEditor editor;
    editor.file("EMPTY.PAR", "");
    insert(editor, {30, 40}, "centrifugal").acknowledge();
    insert(editor, {30, 40}, "empty").acknowledge();
    insert(editor, {30, 40}, "gone.res").acknowledge();
    editor.type("I").choose("cancel").type("I").close_window();
    // The typed name is cut to eight letters and gets the extension PAR.
    EXPECT_THAT(editor.log(), Contains(HasSubstr("file CENTRIFU.PAR not found")));
    EXPECT_THAT(editor.log(), Contains(HasSubstr("EMPTY.PAR.  NOT LOADED!")));
    EXPECT_EQ(editor.popup(), "");
    EXPECT_TRUE(editor.drawing().elements.items.empty());
    EXPECT_EQ(editor.drawing().first_point, (Point{30, 40}));
}

TEST(InsertPart, ResultsLandOnTheOriginCanBeShiftedAndComeTheSameASecondTime) {
    const auto part_at = [](int y) {
        return formatted(
            "PA start of PLANT.RES\nLN 0 0 0 0.001 1 0 0 0.1 0\n T 50 %d 2.5 2 0 15 99 4 0.5 t/d\n"
            "PA end of PLANT.RES 1 1 0 0 0\n",
            y);
    };
    TestEditor editor;
    editor.file("PLANT.RES", printed_results).left({200, 200}).type("I").choose("PLANT.RES");
    EXPECT_EQ(editor.status(), "results");
    // The results ignore both picked points and stay on the origin. Relocating moves the text from
    // 60 to 55, which is two text heights of 2.5.
    editor.word("Relocate").answer("4").left({9, 9}).answer("-2").type("X").middle({300, 300});
    EXPECT_EQ(editor.items(), part_at(55));
    EXPECT_THAT(editor.host.files().read_text("PLANT.RES").value_or(""), StartsWith("LN  0.0"));

    editor.type("I").choose("PLANT.RES").close_window();
    // The second insertion is not relocated and lands at 60, so the earlier shift did not get into
    // the file.
    EXPECT_EQ(editor.items(), part_at(55) + part_at(60));
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(InsertPart, ResultsThatCannotBeRewrittenStayWholeAndAreReadAsTheyAre) {
    const std::string printed = "LN 0 0 0 0.001 1 0 0 0.1 0\n T 50 60 2.5 2 0 15 99 4 >.5> t/d\n";
    TestEditor editor;
    editor.file("PLANT.RES", printed).type("I");
    {
        // The block ends the shortage before the popup is acknowledged. The file must keep its old
        // contents, and the text therefore comes in unconverted, as >.5>.
        const FullDisk full(10);
        editor.choose("PLANT.RES");
    }
    EXPECT_EQ(editor.popup(), "Please acknowledge:|Error opening PLANT.RES for compression");
    EXPECT_THAT(editor.acknowledge().type("P").items(), HasSubstr(" 99 4 >.5> t/d\n"));
    EXPECT_EQ(editor.host.folder.read("PLANT.RES"), printed);
}

TEST(InsertPart, TheStreamsOfAResultsFileAreConnectedToo) {
    TestEditor editor("L 10 10 50 10 1 6 1 0.1 3 101 102\n");
    insert(editor.file("A.RES", " L 50 10 90 10 1 6 1 0.1 3 7 8\n"), {5, 5}, "a.res").type("P");
    // The start at 50 10 meets the end of the existing stream and takes its point 102. Nothing
    // lies at the far end, so that keeps number 8.
    EXPECT_THAT(editor.items(), HasSubstr("L 50 10 90 10 1 6 1 0.1 3 102 8\n"));
}

TEST(PartOrientationCommand, APointAndSegmentsAreLocatedAndQuitRemovesThem) {
    TestEditor editor(flag, "FLAG.PAR");
    editor.word("Orientation").click(Button::MIDDLE);
    EXPECT_THAT(editor.message(3), HasSubstr("different than (0.0, 0.0)"));
    editor.left({7, 7}).middle({10, 0});
    EXPECT_EQ(editor.message(2), "Quit means no delete line segments");
    // Quit drops the segment begun at 30 30. The next segment starts at 2 0, and a second pick on
    // the same spot is refused, the second of the two beeps; 12 0 then ends it.
    editor.middle({30, 30}).word("Quit").middle({2, 0}).middle({2, 0});
    EXPECT_THAT(editor.message(3), HasSubstr("different than start point"));
    editor.middle({12, 0}).middle({20, 5}).middle({25, 5});
    EXPECT_EQ(editor.message(2), "Quit means no more line segments");
    editor.type("Q");
    EXPECT_EQ(editor.beeps(), 2);
    EXPECT_EQ(editor.items(), std::string(flag) + "OR 10 0\n G 2 0 12 0\n G 20 5 25 5\n");

    // Entering the command again and quitting at once removes the point and both segments.
    editor.type("OQ");
    EXPECT_EQ(editor.items(), flag);
}

}  // namespace
}  // namespace moxten
