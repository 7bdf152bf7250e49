/*
 * Drives the window command of a simulated editor and judges it by item records, messages, menus
 * and files. A test opens a small drawing, marks a window through select, and types the keys of an
 * operation on what lies inside: changing attributes, deleting texts, stretching, or making a
 * part, a copy or a line pattern. The helpers return the editor, so that further keys can be
 * chained to them. They expect it to be waiting for a command, and expect_ended_cleanly checks
 * that an operation has brought it back there.
 */
#include "editor/adjust/samples.h"
#include "support/invariants.h"
#include "support/picture.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view command_prompt =
    "Move <left mouse>         Line <middle mouse>       Grid-snap <right mouse>";

// The left click sets the first corner, and the middle click sets the second and closes the
// window. The default corners take in the small drawings used here, while items at x 400 stay
// outside.
TestEditor& select(TestEditor& editor, Point corner = {50, 50}, Point opposite = {350, 250}) {
    return editor.type("AW").left(corner).middle(opposite);
}

// Besides the prompt, this looks for damage that the item records may not show: broken links
// between elements, and marks left on the screen that a repaint would not draw.
void expect_ended_cleanly(TestEditor& editor) {
    EXPECT_EQ(editor.message(3), command_prompt);
    EXPECT_THAT(broken_invariants(editor.drawing().elements), IsEmpty());
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(Window, StartsVisiblyAndKeepsItsCorners) {
    TestEditor editor(sample::line.records);
    editor.left({300, 60}).type("A").word("Window");
    EXPECT_EQ(editor.message(3), "select window:  Move/Toggle <left/right mouse>     Select <middle mouse>");
    // The window does not start from the point clicked before, 300 60, but from a place of its
    // own.
    EXPECT_TRUE(within(editor.drawing().first_point, {51.15, 328.5}, 0.01));

    editor.type("X");
    EXPECT_EQ(editor.beeps(), 1);
    // The corners may come in any order: here x falls from 310 to 80, and the line from 100 to 200
    // is still selected.
    editor.right({310, 70}).middle({80, 120});
    EXPECT_EQ(editor.bar(),
              "Quit  Stretch-move  Text  Line (process)  Nonproc.line  Control  Polygon  Delete text  "
              "Make part or pattern or copy");
    editor.type("NCA");
    // A colour is chosen by a letter and stored as its place in the alphabet: A is 1 here, and
    // further down E is 5 and O is 15.
    EXPECT_EQ(editor.items(), "LN 100 100 200 100 2 1 11 0.5 4\n");
    EXPECT_EQ(editor.drawing().first_point, (Point{310, 70}));
    EXPECT_EQ(editor.drawing().second_point, (Point{80, 120}));
}

TEST(Window, WithoutHeightPicksTheNearestItem) {
    TestEditor editor(sample::line.records);
    select(editor, {50, 102}, {120, 102});
    EXPECT_EQ(editor.message(3), "adjust nonprocess line :");
}

TEST(Window, HiddenNonprocessGraphicsCannotBeChosenAndStayHidden) {
    TestEditor editor(sample::line.records);
    editor.drawing().nonprocess_visible = false;
    select(editor.type("R"));
    // With nonprocess graphics hidden, the word for their lines is replaced and the line pattern
    // is gone from the last entry.
    EXPECT_THAT(editor.bar(), HasSubstr("Nothing(nonpr)  Control  Polygon  Delete text  Make part or copy"));
    editor.type("N");
    EXPECT_EQ(editor.beeps(), 1);
    EXPECT_THAT(editor.message(3), StartsWith("Select item to adjust"));

    select(editor.type("Q")).type("M");
    EXPECT_EQ(editor.bar(), "Quit  Part  Copy/repeated insert");
    editor.type("L");
    // The count includes the beep for N above, so L has added just one.
    EXPECT_EQ(editor.beeps(), 2);

    // Moves the selection by 5 both ways. If the move drew the hidden line again, the screen would
    // no longer match a repaint.
    select(editor).type("SR5\r5\rQ");
    expect_ended_cleanly(editor);
}

TEST(Window, EveryWayOutLeavesTheDrawingAndNoMark) {
    const std::string records = std::string(sample::control.records).append(sample::line.records);
    for (const char* keys :
         {"Q", "MQ", "SQ", "SP", "TQ", "TS", "TCQ", "TTX", "CSQ", "LCZ", "PA", "MPold\rn\r", "MLS"}) {
        SCOPED_TRACE(keys);
        TestEditor editor(records);
        // One of the key strings names this file for a new part and then answers n to the question
        // about overwriting it, so its contents must survive.
        editor.file("OLD.PAR", "kept");
        const std::string before = editor.items();
        select(editor).type(keys);
        EXPECT_EQ(editor.items(), before);
        EXPECT_EQ(editor.host.folder.read("OLD.PAR"), "kept");
        expect_ended_cleanly(editor);
    }
}

TEST(Window, ClosingTheEditorGivesUpWithoutMakingAnything) {
    for (const char* keys : {"", "S", "SD", "T", "MC", "MPnew\r", "ML"}) {
        SCOPED_TRACE(keys);
        TestEditor editor("LN 100 100 200 100 2 3 11 0.5 0\n");
        select(editor).type(keys).close_window();
        EXPECT_THAT(editor.items(), StartsWith("LN"));
        // Neither a COPY.DRA from MC nor a NEW.PAR from MPnew may appear: closing the window comes
        // before the picks that these operations wait for.
        EXPECT_THAT(editor.host.folder.names(), ElementsAre("PLANT.DRA"));
        expect_ended_cleanly(editor);
    }
}

struct GroupCase {
    // A reference, so a sample must outlive its cases. That is why the untidy one has a name of
    // its own ahead of the table.
    const Sample& sample;
    const char* operation;
    const char* word;
    const char* prompt;
    const char* answer;
    const char* changed;  // among the records
    const char* echo = nullptr;
};

TEST(WindowGroupChange, EveryWordAsksForItsValueAndAppliesIt) {
    // On a grid of 5 the ends go to the nearest multiples: 101 99 becomes 100 100, and 204 96
    // becomes 205 95.
    const Sample untidy = {"L 101 99 204 96 2 3 11 0.5 4 101 102\n", {}};
    // An empty answer takes the value in brackets. A layer of 6.5 is rounded to 7, but an ID of
    // 102.9 counts as 102: point 102 is then in range and stays, while 101 moves to 103, the first
    // free one.
    const GroupCase cases[] = {
        {sample::text, "Text", "Color", "set windowed text color", "E", "60 5 4 0 5 11 2 other",
         "text color = E"},
        {sample::text, "Text", "Layer", "enter new windowed text layer (2) = ", "6.5\r", "0 3 7 2 FG",
         "text layer = 7"},
        {sample::text, "Text", "Height", "enter text height (2.5) = ", "7\r", "T 120 100 7 4 "},
        {sample::text, "Text", "Width", "enter text width (2) = ", "\r", "T 120 100 5 2 "},
        {sample::text, "Text", "Type", "set tag type", "K", "3 11 6 FG"},
        {sample::control, "Control", "Color", "set windowed text color", "E", "C 100 200 3 2 0 5 11",
         "text color = E"},
        {sample::control, "Control", "Layer", "enter new windowed text layer (201) = ", "\r",
         "0 3 201 4 FLOW"},
        {sample::control, "Control", "Height", "enter text height (2) = ", "4\r", "M 300 200 4 2 "},
        {sample::control, "Control", "Width", "enter text width (2) = ", "3\r", "S 200 200 3 3 "},
        {sample::control, "Control", "Thickness", "enter control line thickness (0.1) = ", "2\r",
         "V 190 180 2 3 11 2\n"},
        {sample::control, "Control", "Style", "set line style", "E", "V 190 180 5 3", "cont. line style = E"},
        {sample::stream, "Line", "Style", "set line style", "D", "100 4 3 11", "line style = D"},
        {sample::stream, "Line", "Color", "set line color", "O", "100 2 15 11", "line color = O"},
        {sample::stream, "Line", "Layer", "enter new windowed line layer (1) = ", "21\r", "2 3 21 0.5",
         "line layer = 21"},
        {sample::stream, "Line", "Thickness", "enter line thickness (0.1) = ", "2\r", "11 2 4"},
        {untidy, "Line", "Make-tidy", "enter tidy grid mm (1) = ", "5\r", "L 100 100 205 95 "},
        {sample::stream, "Line", "Arrow", "enter arrow length (3) = ", "0\r", "0.5 0 101"},
        {sample::stream, "Line", "Pnt.id", "enter minimum ID number (0) = ", "102.9\r\r", "4 103 102"},
        {sample::line, "Nonproc", "Layer", "enter new windowed line layer (5) = ", "\r", "2 3 5 0.5"},
        {sample::line, "Nonproc", "Arrow", "enter arrow length (3) = ", "8\r", "0.5 8\n"},
        {sample::unit, "Polygon", "Thickness", "enter line thickness (0.75) = ", "1\r",
         "V 160 100 2 3 11 1\n"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(std::string(c.operation) + " " + c.word);
        TestEditor editor(c.sample.records);
        select(editor).word(c.operation).word(c.word);
        EXPECT_EQ(editor.message(3), c.prompt);
        // Letters act at once, while numbers need the return that their answers carry. The point
        // IDs take two returns, the second accepting the highest ID offered.
        editor.type(c.answer);
        EXPECT_THAT(editor.items(), HasSubstr(c.changed));
        if (c.echo != nullptr) {
            EXPECT_EQ(editor.message(2), c.echo);
        }
        expect_ended_cleanly(editor);
    }
}

TEST(WindowGroupChange, EachGroupHasItsTitleAndWords) {
    const std::array<const char*, 3> cases[] = {
        {"T", "adjust windowed text :", "Quit  Color  Layer  Height  Width  Type"},
        {"C", "adjust windowed controls :", "Quit  Color  Layer  Height  Width  Thickness  Style"},
        {"L", "adjust windowed proc. lines :",
         "Quit  Style  Color  Layer  Thickness  Make-tidy  Arrow-length  Pnt.id range"},
        {"N",
         "adjust windowed nonproc. lines :", "Quit  Style  Color  Layer  Thickness  Make-tidy  Arrow-length"},
        {"P", "adjust windowed polygons :", "Quit  Style  Color  Layer  Thickness  Make-tidy"},
    };
    // The drawing holds just one nonprocess line, so the other groups must open their menus even
    // with nothing of their kind in the window.
    TestEditor editor(sample::line.records);
    for (const auto& [key, title, words] : cases) {
        select(editor).type(key);
        EXPECT_EQ(editor.message(3), title);
        EXPECT_EQ(editor.bar(), words);
        editor.type("Q");
    }
}

TEST(WindowGroupChange, SurvivesARangeMessage) {
    TestEditor editor(sample::stream.records);
    // The 21 is refused with a message. Once that is acknowledged the question is still open, and
    // the 2 is taken as its answer.
    select(editor).type("LT").answer("21").acknowledge().answer("2");
    EXPECT_EQ(editor.items(), "L 100 100 200 100 2 3 11 2 4 101 102\n");
}

TEST(Window, DeletesOnlyTheTextsInside) {
    TestEditor editor(sample::text.records);
    // The start of a text decides, not its extent: ABCDE starts at 100 and reaches 120, well into
    // the window, yet it stays. The text that starts at 120 goes.
    select(editor, {110, 90}, {150, 110}).word("Delete text");
    EXPECT_EQ(editor.items(), "TE\n T 100 100 5 4 0 3 11 2 ABCDE\n T 100 60 5 4 0 3 11 2 other\n");
    expect_ended_cleanly(editor);
}

// A junction with a text beside it, between two ends that the window leaves out.
constexpr std::string_view junction =
    "L 100 100 150 100 1 6 1 0.1 3 101 102\n"
    " T 150 105 5 4 0 3 11 2 AB\n"
    "L 150 100 200 50 1 6 1 0.1 3 102 103\n";

TEST(WindowStretch, AddsUpItsStepsAndMovesASharedPointOnce) {
    TestEditor editor(junction);
    select(editor, {140, 90}, {170, 120}).word("Stretch-move");
    EXPECT_EQ(editor.bar(), "Quit  Drag enable  Relative  Locate (digitize movement positions)");
    // The relative step of 60 10 and the located one from 300 300 to 320 305 add up to 80 15. The
    // junction goes from 150 100 to 230 115 and its text from 150 105 to 230 120. Moving the point
    // once for each of its two streams would double that.
    editor.type("R60\r10\r").word("Locate").left({300, 300}).left({320, 305}).click(Button::MIDDLE);
    EXPECT_EQ(editor.items(),
              "L 100 100 230 115 1 6 1 0.1 3 101 102\n"
              " T 230 120 5 4 0 3 11 2 AB\n"
              "L 230 115 200 50 1 6 1 0.1 3 102 103\n");
    // The two streams must still share one point after the move, not merely have ends at equal
    // positions.
    EXPECT_THAT(describe_network(editor.drawing().elements),
                testing::EndsWith("102 (230,115) in S1 out S2\n"));
    expect_ended_cleanly(editor);
}

TEST(WindowStretch, ShowsTheTextsOnlyWhileADragRests) {
    TestEditor editor(junction);
    select(editor, {140, 90}, {170, 120}).type("S9D").press(scan_code::up);
    // Colour 3 is that of the text, while the streams have colour 6, so this count sees the text
    // alone. Right after a step of the drag it is not drawn.
    EXPECT_EQ(count_colour(editor.screen(), 3, editor.shell().device.drawing_area_bounds()), 0);
    editor.wait(3000);
    EXPECT_GT(count_colour(editor.screen(), 3, editor.shell().device.drawing_area_bounds()), 20);
    editor.type("P");
    // The one press of the up key has raised the junction by 2.5, and P keeps it there.
    EXPECT_THAT(editor.items(), StartsWith("L 100 100 150 102.5 "));
    expect_ended_cleanly(editor);
}

// The first line lies in the default window and the second beyond its corner at 350 250, so a
// result that holds the second line has taken too much.
constexpr std::string_view in_and_out =
    "LN 100 100 120 100 1 4 5 0.1 0\n"
    "LN 400 300 420 300 1 4 5 0.1 0\n";

// The answers cover the name and, where the file exists, the question about overwriting. After
// that the editor waits for the three picks of locate_part.
TestEditor& make_part(TestEditor& editor, std::string_view answers) {
    return select(editor).word("Make").word("Part").type(answers);
}

// The first pick is the origin of the part. The other two are stored relative to it.
TestEditor& locate_part(TestEditor& editor) {
    return editor.middle({100, 100}).middle({110, 105}).middle({120, 100});
}

TEST(WindowMakePart, WritesTheSelectionAboutItsOriginOnceThePicksAreDone) {
    TestEditor editor(in_and_out);
    editor.file("VALVE.PAR", "old");
    make_part(editor, "valve\r");
    EXPECT_EQ(editor.message(2), "VALVE.PAR already exists.  Overwrite? Yes or No: ");
    editor.answer("yes").middle({100, 100}).middle({110, 105});
    // Two of the three picks are done and the old file is still untouched, although overwriting
    // was agreed to. Giving up at this point therefore loses nothing.
    EXPECT_EQ(editor.host.folder.read("VALVE.PAR"), "old");

    editor.middle({120, 100});
    const std::string file = editor.host.folder.read("VALVE.PAR");
    // With the origin at 100 100, the line from 100 100 to 120 100 is written as 0 0 20 0, and the
    // picks at 110 105 and 120 100 become 10 5 and 20 0.
    EXPECT_EQ(item_records(file), "LN 0 0 20 0 1 4 5 0.1 0\n");
    EXPECT_THAT(compact(file), HasSubstr("\nS 10 5 20 0 "));
    EXPECT_EQ(editor.message(2), "making part VALVE.PAR");
    EXPECT_EQ(editor.items(), in_and_out);
    expect_ended_cleanly(editor);
}

TEST(WindowMakePart, NewNamesJoinThePartsMenuOnce) {
    TestEditor editor(in_and_out);
    editor.file("OLD.PAR", "");
    // The first name is cut to eight letters and gets .PAR, the second has an ending of its own
    // and keeps all nine letters, and the third is in the menu already and must not be added
    // again.
    for (const char* answers : {"heatexchanger\r", "separator.b\r", "old\ry\r"}) {
        locate_part(make_part(editor, answers));
    }
    editor.type("I");
    EXPECT_THAT(editor.popup(), HasSubstr("|OLD.PAR|HEATEXCH.PAR|SEPARATOR.B|other action:|"));
    editor.choose("HEATEXCH.PAR");
    EXPECT_THAT(editor.items(), HasSubstr("start of HEATEXCH.PAR"));
}

TEST(WindowMakePart, ReportsAFileThatCannotBeOpenedOrWritten) {
    TestEditor editor(in_and_out);
    editor.file("OLD.PAR", "old");
    // This name fails as soon as it is entered, before any pick, so acknowledging the message is
    // enough to end the operation.
    make_part(editor, "no/where\r").acknowledge();
    EXPECT_THAT(editor.log(), Contains("3: Cannot open drawing: NO/WHERE.PAR"));

    make_part(editor, "old\ry\r");
    {
        // The disk is full just for this block. The file is written at the last pick, so the picks
        // have to be made inside it.
        const FullDisk full(20);
        locate_part(editor);
    }
    editor.acknowledge();
    EXPECT_THAT(editor.log(), Contains("3: Cannot write drawing: OLD.PAR"));
    // A write that fails must leave the earlier contents of the file whole.
    EXPECT_EQ(editor.host.folder.read("OLD.PAR"), "old");
    expect_ended_cleanly(editor);
}

TEST(WindowCopy, InsertsTheSelectionRepeatedly) {
    TestEditor editor(in_and_out);
    // An earlier COPY.DRA is replaced without a question, unlike the file of the drawing itself.
    editor.file("COPY.DRA", "old");
    select(editor).word("Make").word("Copy").middle({100, 100}).middle({100, 150});
    EXPECT_EQ(editor.bar(), "Quit  Insert COPY.DRA  View  Zoom");
    EXPECT_EQ(editor.drawing().first_point, (Point{100, 150}));
    editor.left({200, 200}).type("IQ");
    EXPECT_EQ(editor.items(), std::string(in_and_out) +
                                  "LN 100 150 120 150 1 4 5 0.1 0\n"
                                  "LN 200 200 220 200 1 4 5 0.1 0\n");
    expect_ended_cleanly(editor);
}

// Four units in a row, each fed by a stream from the one before. Enough items for the copy to be joined
// through indexes; its points get the first free IDs from those of the file on.
TEST(WindowCopy, JoinsTheStreamsOfTheCopyToItsUnits) {
    std::string row;
    for (int unit = 0; unit < 4; ++unit) {
        const double x = 100.0 + unit * 50.0;
        // The streams take the IDs 101 to 108 in pairs, so the first free one for the copy is 109.
        // Each stream starts where the unit before it ends, 30 to the left of its own unit.
        row += plant::stream({x - 30, 110}, {x, 110}, 101 + 2 * unit) + plant::unit({x, 100});
    }
    TestEditor editor(row);
    select(editor).type("MC").middle({100, 100}).middle({100, 180}).type("Q");

    std::vector<int> ids;
    int joined = 0;
    const std::vector<DrawItem*> streams = editor.drawing().elements.items.of_kind(ITEM_STREAM_LINE);
    ASSERT_EQ(streams.size(), 8U);
    // The first four streams are the originals; the copies come behind them.
    for (std::size_t index = 4; index < streams.size(); ++index) {
        const StreamLine& line = streams[index]->as<StreamLine>();
        ids.push_back(line.start->point_id);
        ids.push_back(line.end->point_id);
        // The copy lies 180 - 100 = 80 higher, which takes the streams from 110 to 190.
        EXPECT_EQ(line.end->position.y, 190.0F);
        joined +=
            static_cast<int>(line.end->out_list.size() == 1 && line.end->out_list[0]->is<UnitPolygon>());
        joined +=
            static_cast<int>(line.start->in_list.size() == 1 && line.start->in_list[0]->is<UnitPolygon>());
    }
    EXPECT_THAT(ids, ElementsAre(109, 110, 111, 112, 113, 114, 115, 116));
    // All four copied streams end at a unit, but only three start at one, because the first has no
    // unit before it: 4 + 3 = 7.
    EXPECT_EQ(joined, 7);
    expect_ended_cleanly(editor);
}

TEST(WindowCopy, OfAnEmptyWindowAddsNothing) {
    TestEditor editor(in_and_out);
    select(editor, {10, 10}, {20, 20}).type("MC").middle({100, 100}).middle({100, 150}).type("Q");
    EXPECT_EQ(editor.items(), in_and_out);
    expect_ended_cleanly(editor);
}

TEST(WindowCopy, AsksBeforeItReplacesTheDrawingsOwnFile) {
    // Here the drawing itself is named COPY.DRA, so making the copy would overwrite it. That is
    // why the question comes, and a no must leave the file alone.
    TestEditor editor(in_and_out, "COPY.DRA");
    select(editor).type("MC").answer("no");
    EXPECT_EQ(editor.host.folder.read("COPY.DRA"), in_and_out);
    expect_ended_cleanly(editor);
}

TEST(WindowLinePattern, CollectsTheLinesThatAreLikeTheExample) {
    TestEditor editor(
        "LN 100 100 200 100 2 3 11 0.5 0\n"
        "LN 100 110 200 110 2 3 11 0.5 0\n"
        "LN 100 115 200 115 2 4 11 0.5 0\n"
        "LN 100 120 200 120 2 3 11 0.5 0\n");
    // The pick at y 109 is nearest to the line at 110, which becomes the example. The line at 115
    // differs in colour, 4 instead of 3, and stays out.
    select(editor).word("Make").word("Line pattern").middle({150, 109});
    // The pattern keeps the first line and a step of 0 10. The last number counts the repeats
    // after that line, so three lines give 2.
    EXPECT_EQ(editor.items(),
              "LN 100 115 200 115 2 4 11 0.5 0\n"
              "PL 100 100 200 100 2 3 11 0.5\n"
              " P 0 10 0 10 2\n");
    EXPECT_EQ(editor.message(2), "making line pattern");
    expect_ended_cleanly(editor);
}

// The new pattern comes behind both parts. The names lie outside the window.
TEST(WindowLinePattern, APartWhoseLinesAllGoIntoThePatternGoesWithItsName) {
    const std::string kept =
        "PA start of KEPT.PAR\nLN 100 120 200 120 2 3 11 0.5 0\nLN 100 115 200 115 2 4 11 0.5 0\n"
        "PA end of KEPT.PAR 1 1 0 0 0\n T 250 300 4 3 0 7 2 2 KEPT\n";
    TestEditor editor(
        "PA start of RUNGS.PAR\nLN 100 100 200 100 2 3 11 0.5 0\nLN 100 110 200 110 2 3 11 0.5 0\n"
        "PA end of RUNGS.PAR 1 1 0 0 0\n T 100 300 4 3 0 7 2 2 RUNGS\n" +
        kept);
    select(editor).word("Make").word("Line pattern").middle({150, 109});
    save_picture(editor.screen(), "part_emptied_into_a_pattern");

    EXPECT_EQ(editor.items(),
              "PA start of KEPT.PAR\nLN 100 115 200 115 2 4 11 0.5 0\nPA end of KEPT.PAR 1 1 0 0 0\n"
              " T 250 300 4 3 0 7 2 2 KEPT\nPL 100 100 200 100 2 3 11 0.5\n P 0 10 0 10 2\n");
    // The two markers of the part that stays, its one remaining line, and the pattern. A marker
    // left over from the emptied part would make more.
    EXPECT_EQ(editor.drawing().elements.items.size(), 4U);
    // RUNGS took five letters of width 3 from x 100, so this box covers the place of the whole
    // name. No pixel of it may remain, while KEPT must still be there.
    EXPECT_EQ(editor.ink_between({99, 299}, {116, 305}), 0);
    EXPECT_GT(editor.ink_between({249, 299}, {263, 305}), 0);
    expect_ended_cleanly(editor);
}

// Here the name lies inside the window, so its marker is one of the items selected when the part goes.
TEST(WindowLinePattern, APartWhoseNameIsInTheWindowGoesWithItToo) {
    TestEditor editor(
        "PA start of RUNGS.PAR\nLN 100 100 200 100 2 3 11 0.5 0\nLN 100 110 200 110 2 3 11 0.5 0\n"
        "PA end of RUNGS.PAR 1 1 0 0 0\n T 100 200 4 3 0 7 2 2 RUNGS\n");
    select(editor).word("Make").word("Line pattern").middle({150, 109});
    EXPECT_EQ(editor.items(), "PL 100 100 200 100 2 3 11 0.5\n P 0 10 0 10 1\n");
    EXPECT_EQ(editor.drawing().elements.items.size(), 1U);
    EXPECT_EQ(editor.ink_between({99, 199}, {116, 205}), 0);
    expect_ended_cleanly(editor);
}

TEST(WindowLinePattern, RefusalsLeaveNoPattern) {
    // In turn: a stream, which cannot be the example; a line with an arrow length of 4; and a
    // plain line with no second one like it to repeat.
    const std::pair<std::string_view, const char*> cases[] = {
        {sample::stream.records, "NP line not found -- line pattern not made"},
        {sample::line.records, "line patterns cannot have arrow heads"},
        {"LN 100 100 400 100 2 3 11 0.5 0\n", "NP lines not found -- line pattern not made"},
    };
    for (const auto& [records, message] : cases) {
        TestEditor editor(records);
        select(editor).type("ML").middle({150, 101});
        EXPECT_EQ(editor.message(2), message);
        EXPECT_EQ(editor.beeps(), 1);
        EXPECT_EQ(editor.items(), records);
        expect_ended_cleanly(editor);
    }
}

}  // namespace
}  // namespace moxten
