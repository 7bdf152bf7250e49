// "Create NORVAKE input file" and "Display format names" in a whole editor.
#include <gmock/gmock.h>

#include "process/dialogs/format_names_display.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string pipe = stream({100, 100}, {200, 100}, 101);
const std::string specified = water() + spec("WATER", {150, 100}, 5) + pipe;
// The element stands at 900,700, far from the pipe, so the generator finds no use for it and asks
// what to do.
const std::string with_unused = spec("LOST", {900, 700}, 1) + specified;
const std::string formatted_pipe = specified + tag(TagType::FORMAT, "(#)W", 200, {120, 110});
const std::string execute_menu = "Execute NORVAKE|Quit MOXTEN|Return to drawing";

// Returns the same editor, so a test can go straight on to the popup that the generation leaves
// open.
TestEditor& create(TestEditor& editor) {
    return editor.word("Quit").choose("Create NORVAKE input file");
}

TEST(SimulatorInput, IsWrittenBetweenTheTextLinesAndThenTheSimulatorCanBeRun) {
    TestEditor editor("TT TITLE ?\nTB STOP\n" + specified);
    editor.host.variables["NVDIR"] = "NV";
    EXPECT_EQ(create(editor).popup(), execute_menu);
    EXPECT_THAT(editor.log(),
                testing::IsSupersetOf({"1: creating: PLANT.DAT", "3: point SINK ID=102 NINLETS=1 NOUTLETS=0",
                                       "2: No formats have been created"}));
    // The TT line opens the file, with its question mark replaced by the drawing's name, and the
    // TB line comes just before RUN. The stream's open end gets the next number, 102, as its sink.
    EXPECT_EQ(
        editor.host.folder.read("PLANT.DAT"),
        "TITLE PLANT\nSDEF PROCESS ID=W\nWATER\n\n"
        "PSTREAM   SID=W\nSOURCE   ID=101\nSINK     ID=102\n\n"
        "FLOWSHEET, CONNECT\n101               FEED              TO 102               IN\nENDFLOWSHEET\n\n"
        "SPECIFICATIONS\nSET       [ 101 FEED WATER ] = 5\nENDSPECIFICATIONS\n\n"
        "DEVICE NARROW\nSTOP\nRUN\n");

    editor.choose("Execute NORVAKE");
    // Executing ends the editor with code 1 and leaves a batch file; quitting from the same menu
    // ends it with 0, as the next test shows.
    EXPECT_EQ(editor.exit_code(), 1);
    EXPECT_THAT(editor.host.folder.read("norvake.bat"), HasSubstr("PLANT"));
}

TEST(SimulatorInput, MarksWhereTheFlowsheetBeginsAndEnds) {
    TestEditor editor(specified);
    const Point source_mark{100, 105};
    const Point sink_mark{192.5, 105};
    // Both places are blank before the run, so the colour 6 found there later must come from the
    // marks. The sink is probed 7.5 before the stream's end at 200.
    EXPECT_EQ(editor.colour_at(source_mark) + editor.colour_at(sink_mark), 0);
    create(editor);
    EXPECT_EQ(editor.colour_at(source_mark), 6);
    EXPECT_EQ(editor.colour_at(sink_mark), 6);
    EXPECT_EQ(editor.choose("Quit MOXTEN").exit_code(), 0);
}

TEST(SimulatorInput, AFailedCheckLeavesThePartialFileAndGoesBackToTheDrawing) {
    // The second element sets WATER to 6 on a stream that already has it at 5.
    TestEditor editor("TB STOP\n" + specified + spec("WATER", {160, 100}, 6));
    create(editor).acknowledge();
    EXPECT_THAT(editor.popup(),
                StartsWith("Error:  Control element just flashed| is an overspecification|Delete it|"));
    EXPECT_EQ(editor.choose("Return to drawing for adjustment").popup(), "");
    EXPECT_FALSE(editor.returned());
    // The sink and all later sections are absent, yet the bottom text and RUN still close the
    // file.
    EXPECT_THAT(editor.host.folder.read("PLANT.DAT"), EndsWith("SOURCE   ID=101\nSTOP\nRUN\n"));
}

TEST(SimulatorInput, AnElementCanBeFlashedAgainFoundAndDeletedAndTheDrawingIsThenSaved) {
    TestEditor editor(with_unused);
    create(editor).choose("Flash it again").choose("I can't see it flashing");
    EXPECT_THAT(editor.popup(), HasSubstr("| was not used|"));
    // Saying that it can't be seen moves the view onto the element.
    EXPECT_EQ(editor.drawing().view.centre, (Point{900, 700}));

    // Deleting the element changes the drawing, so saving is offered before the execute menu. The
    // typed name becomes NEW.DRA, and the editor goes on under that name.
    editor.choose("Delete it").choose("SAVE file under new name").answer("new");
    EXPECT_EQ(editor.popup(), execute_menu);
    EXPECT_EQ(editor.shell().state.drawing_name, "NEW.DRA");
    EXPECT_THAT(editor.host.folder.read("NEW.DRA"), Not(HasSubstr("LOST")));
}

TEST(SimulatorInput, OnlyReturningToTheDrawingSkipsTheExecuteMenu) {
    TestEditor returning(with_unused);
    EXPECT_EQ(create(returning).choose("Delete it").choose("Return to drawing, no update").popup(), "");
    EXPECT_TRUE(returning.drawing().drawing_changed);

    TestEditor refusing(with_unused);
    refusing.file("OLD.DRA", "old");
    // Answering no keeps the existing OLD.DRA and the drawing's own name, but it does not count as
    // returning to the drawing, so the execute menu still follows.
    create(refusing).choose("Delete it").choose("SAVE file under new name").answer("old").answer("no");
    EXPECT_EQ(refusing.popup(), execute_menu);
    EXPECT_EQ(refusing.shell().state.drawing_name, "PLANT.DRA");
    EXPECT_EQ(refusing.host.folder.read("OLD.DRA"), "old");
}

TEST(SimulatorInput, DeletingTheOnlyElementOfAPartTakesThePartAndItsNameAway) {
    // The name is a text after the part's end marker, not between the markers, so removing what
    // they enclose would leave it behind.
    TestEditor editor("PA start of LOST.PAR\n" + spec("LOST", {300, 300}, 1) +
                      "PA end of LOST.PAR 1 1 0 0 0\n T 300 280 4 3 0 7 2 2 LOST\n" + specified);
    const auto ink_of_name = [&] { return editor.ink_between({299, 279}, {313, 285}); };
    // Makes sure that the name was visible at first; otherwise finding no ink at the end would
    // prove nothing.
    ASSERT_GT(ink_of_name(), 0);
    create(editor);
    EXPECT_THAT(editor.popup(), HasSubstr("| was not used|"));
    editor.choose("Delete it").choose("Return to drawing, no update");

    TestEditor never_with_the_part(specified);
    // Comparing with a drawing that never held the part catches any marker or text left over.
    EXPECT_EQ(editor.items(), never_with_the_part.items());
    EXPECT_EQ(editor.drawing().elements.items.of_kind(ITEM_PART_MARKER).size(), 0U);
    EXPECT_EQ(ink_of_name(), 0);
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(SimulatorInput, AsksAboutMeasurementsAndUntilTheResultsLayerIsOne) {
    TestEditor editor(formatted_pipe + element("FLOW", {170, 100}) + term(SpecKind::SPEC_DELETED, "FLOW") +
                      measurement("FLOW", 1, 1, {170, 100}));
    // The first four answers are refused: 255 and -1 lie outside the allowed layers, an empty
    // answer has no default here, and 99999999999 is too large. The last is read up to its letter,
    // giving 42.
    create(editor)
        .choose("use measurements")
        .answer("255")
        .answer("-1")
        .answer("")
        .answer("99999999999")
        .answer("42x");
    EXPECT_EQ(std::ranges::count(editor.log(), "2: entered layer not valid"), 4);
    EXPECT_EQ(editor.message(2), "results layer = 42");
    editor.choose("Return to drawing for adjustment");
    // After the failed check above, the same choice led straight back to the drawing. Here the
    // file has been written through ENDREPGEN, and the execute menu follows.
    EXPECT_EQ(editor.popup(), execute_menu);
    EXPECT_THAT(editor.host.folder.read("PLANT.DAT"), HasSubstr("\nMEASUREMENTS\nENDMEASUREMENTS\n"));
    EXPECT_THAT(editor.host.folder.read("PLANT.DAT"), HasSubstr("  7  42 4\"\nENDREPGEN\n"));
}

TEST(SimulatorInput, AWriteErrorIsReportedAndTheSimulatorIsNotOffered) {
    TestEditor editor(specified);
    editor.file("PLANT.DAT", "before").word("Quit");
    {
        // The full disk lasts only for this block, so it affects the generation and not the checks
        // after it.
        const FullDisk disk(20);
        editor.choose("Create NORVAKE input file");
    }
    EXPECT_THAT(editor.popup(), HasSubstr("CANNOT write file PLANT.DAT"));
    EXPECT_EQ(editor.acknowledge().popup(), "");
    // The earlier file must survive a failed write unchanged.
    EXPECT_EQ(editor.host.folder.read("PLANT.DAT"), "before");
}

// The drawing clears the message line as soon as it is back, so the popup is where the message is read.
TEST(SimulatorInput, NeverTakesThePlaceOfTheDrawing) {
    // The drawing itself is named PLANT.DAT, the name that the input file would get, so creating
    // it would overwrite the drawing.
    TestEditor editor(specified, "PLANT.DAT");
    EXPECT_EQ(create(editor).popup(), "Please acknowledge:|CANNOT open file PLANT.DAT");
    EXPECT_THAT(editor.log(), Contains("2: CANNOT open file PLANT.DAT"));
    EXPECT_EQ(editor.acknowledge().message(2), "");
    EXPECT_EQ(editor.popup(), "");
    EXPECT_EQ(editor.host.folder.read("PLANT.DAT"), specified);
}

TEST(FormatNamesDisplay, IsAPartThatReplacesTheOneBefore) {
    TestEditor editor(formatted_pipe);
    // The first run leaves a part on layer 30. The text expected below has the part on layer 31
    // directly after the format tag, which shows that the first one was taken out. The name stands
    // at 105, which is 110 less twice the text height of 2.5.
    editor.run(display_format_names).answer("30").answer("");
    editor.run(display_format_names).answer("31").answer("2");
    EXPECT_TRUE(editor.returned());
    EXPECT_EQ(editor.status(), "loading");
    EXPECT_THAT(
        editor.items(),
        EndsWith(
            "(#)W\nPA start of SHOWNAME.TMP\nLN 0 0 0 0.001 1 0 0 0.1 0\n T 120 105 2.5 2 0 7 31 4 101 FEED\n"
            "PA end of SHOWNAME.TMP 1 1 0 0 0\n"));
    EXPECT_TRUE(editor.drawing().drawing_changed);
}

TEST(FormatNamesDisplay, LeavesTheFirstPointAtTheOriginAndTheSecondAtTheLastName) {
    TestEditor editor(formatted_pipe);
    // This click sets a point at 300,200, which the display then replaces: the saved line holds
    // 0,0 and the name's place at 120,105.
    editor.left({300, 200}).word("Text").word("Format results");
    editor.choose("Display format names").answer("30").answer("2");
    editor.choose("Quit");
    EXPECT_THAT(compact(editor.quit_and_save()), HasSubstr("\nS 0 0 120 105 "));
}

TEST(FormatNamesDisplay, NeedsAFormatAndAPlaceForItsFile) {
    TestEditor bare(specified);
    EXPECT_EQ(bare.run(display_format_names).message(2), "No formats have been created");

    TestEditor blocked(formatted_pipe);
    // Putting a file below SHOWNAME.TMP makes that name a folder, so the names file cannot be
    // opened there.
    blocked.file("SHOWNAME.TMP/x", "").run(display_format_names);
    EXPECT_THAT(blocked.popup(), HasSubstr("SYSTEM error unable to open names temp file"));
}

}  // namespace
}  // namespace moxten
