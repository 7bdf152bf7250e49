/*
 * Tests looking at a piece of a drawing and adjusting its attributes. The tests start from small
 * sample records, pick a piece with the middle button after W (look) or A (adjust), and then type
 * the attribute's letter and its new value. Results are read back as item records, so a change
 * that spills over into a neighbouring field or piece shows up. Most edits go through one
 * table-driven check, which also compares the screen with a fresh repaint.
 */
#include "common/text.h"
#include "editor/adjust/samples.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

TEST(Inspector, ShowsTheAttributesOfEveryKindOfPieceAndWhatChangesNothing) {
    // The values appear in both modes, while the actions follow them only when adjusting. An empty
    // actions string means that the kind offers none, as for a measurement.
    struct Case {
        Sample sample;
        std::string kind;
        std::string values;
        std::string actions;
    };
    // The names of attributes are shortened differently from kind to kind, such as Thickness,
    // Thick and Thickn, so each bar is compared letter by letter.
    const std::vector<Case> cases = {
        {sample::stream, "process line",
         "Style(B)  Color(C)  Layer(11)  Thickness(0.50)  Arrow-length(4.0)  Point(100.0,100.0)  Id(101)",
         "  Newest"},
        {sample::line.at({150, 101}), "nonprocess line",  // halfway
         "Style(B)  Color(C)  Layer(11)  Thick(0.50)  Arrow(4.0)  Point(200.0,100.0)",
         "  Erase segment  Newest"},
        {sample::pattern.at({180, 141}), "line pattern",
         "Style(B)  Color(C)  Layer(11)  Thickness(0.50)  Point(200.0,100.0)  Delta(-5.0,20.0)  Repeats(1)",
         "  Expand to lines  Newest"},
        {{"PL 100 100 200 100 2 3 11 0.5\n P 0 10 0 10 0\n", {120, 101}},
         "line pattern",
         "Style(B)  Color(C)  Layer(11)  Thickness(0.50)  Point(100.0,100.0)",
         "  Expand to lines  Newest"},
        {sample::circle, "circle",
         "Style(B)  Col(C)  Lay(11)  Thickn(0.50)  Radius(20.0)  Begin ang(270.0)  End ang(30.0)  "
         "Aspect(1.5)  "
         "Positn(100.0,100.0)",
         "  Newest"},
        {sample::unit, "polygon line", "Style(B)  Color(C)  Layer(11)  Thickness(0.50)  Point(100.0,100.0)",
         "  Newest"},
        {sample::control_line, "control line",
         "Style(B)  Color(C)  Layer(11)  Thickness(0.50)  Point(190.0,180.0)", "  Newest"},
        {sample::text, "solitary text",
         "Angle(0)  Color(C)  Layer(11)  Hgt(5.000)  Wdt(4.000)  Type(NAME)  Position(100.0,100.0)",
         "  Entry  Newest"},
        {sample::control, "control/spec(free=FLOW,spec=TEMP)",
         "Angl(0.0)  Color(C)  Layr(11)  Hgt(3.000)  Wdt(2.000)  Pos(100.0,200.0)  More  Factor(0)",
         "  Newest"},
        {{"C 100 200 3 2 0 3 11 3 FLOW\n S 200 200 3 2 0 5 1 TEMP\n", {100, 202}},
         "control(free variable = FLOW)",
         "Angl(0.0)  Color(C)  Layr(11)  Hgt(3.000)  Wdt(2.000)  Pos(100.0,200.0)  More",
         "  Newest"},
        {sample::specification, "specification(variable=PRES)",
         "Angle(0.0)  Height(3.000)  Width(2.000)  Position(200.0,200.0)  Factor(2.5)  Constant(7)",
         "  Newest"},
        {sample::measurement, "measurement(variable=LEVEL)",
         "Angle(0.0)  Color(E)  Layr(12)  Hgt(3.000)  Wdt(2.000)  Positn(300.0,200.0)  Factor(42)  "
         "Significance(0.5)",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TestEditor editor(c.sample.records);
        const std::string before = editor.items();

        editor.type("W").middle(c.sample.near);
        EXPECT_EQ(editor.bar(), "Quit  " + c.values);
        EXPECT_EQ(editor.message(3), c.kind + ":  hit any key to return");
        // When adjusting, N would give the piece the newest attributes. Here it is only the key
        // that ends the look, and the drawing must not even be marked as changed.
        editor.wait(1100).type("N");
        EXPECT_EQ(editor.status(), "process 0");
        EXPECT_FALSE(editor.drawing().drawing_changed);
        EXPECT_TRUE(editor.screen_matches_repaint());

        adjust(editor, c.sample.near);
        EXPECT_EQ(editor.bar(), "Quit  " + c.values + c.actions);
        EXPECT_EQ(editor.message(3), "adjust " + c.kind + " :");
        // X matches none of the entries in these bars, so it ends the adjustment and the records
        // stay as they were.
        editor.type("X");
        EXPECT_EQ(editor.status(), "process 0");
        EXPECT_EQ(editor.items(), before);
    }
}

// The limit applies to the size of the factor, whatever its sign: 0.0001 still counts as nothing,
// -0.00011 is shown. Kind 12 shows its factor even at 0, and kind 20 shows the constant 9 from the
// D record.
TEST(Inspector, ShowsAFactorForSomeKindsOrWhenItIsMoreThanNegligible) {
    for (const auto& [value_and_kind, ending] :
         std::vector<std::pair<std::string, std::string>>{{"0.0001 2", "200.0)  Newest"},
                                                          {"-0.00011 2", "Factor(-0.00011)  Newest"},
                                                          {"0 12", "Factor(0)  Newest"},
                                                          {"0 3", "200.0)  Newest"},
                                                          {"0 20", "200.0)  Constant(9)  Newest"}}) {
        TestEditor editor("C 100 200 3 2 0 3 11 3 FLOW\n S 200 200 3 2 0 " + value_and_kind +
                          " TEMP\n D 9 0 0 1 1 -21\n");
        EXPECT_THAT(adjust(editor, {200, 202}).bar(), EndsWith(ending)) << value_and_kind;
    }
}

TEST(Inspector, FindsNothingInAnEmptyOrInvisibleDrawing) {
    TestEditor empty;
    EXPECT_THAT(empty.type("W").log(), Contains("2: Nothing found"));
    EXPECT_EQ(empty.status(), "process 0");

    // The sample line is on layer 11, which the IN record hides, so a pick right beside it must
    // miss.
    TestEditor invisible(std::string(sample::line.records) + "IN 11\n");
    EXPECT_THAT(adjust(invisible, sample::line.near).log(), Contains("2: Nothing found"));
    EXPECT_EQ(invisible.status(), "process 0");
}

TEST(Inspector, StaysInItsPickLoopUntilAPieceIsSelectedOrTheUserQuits) {
    TestEditor editor(sample::line.records);
    editor.type("W");
    EXPECT_EQ(editor.bar(), "Quit  View  Zoom");
    // Neither a second W nor a left click is accepted in this loop, and each gives one beep.
    EXPECT_EQ(editor.clear_log().type("W").left({50, 50}).beeps(), 2);
    editor.word("View").type("Q");
    EXPECT_EQ(editor.status(), "what");
    EXPECT_EQ(editor.message(3), "Select item in question <middle mouse>      Quit <right mouse>");
    editor.right({50, 50}).type("A");
    EXPECT_EQ(editor.bar(), "Quit  View  Zoom  Window");

    // At half a millimetre for each pixel, pixel (240, 202) is the point (120, 101) beside the
    // line. The pointer then goes to the T entry of the bar, where a click opens the thickness.
    editor.macro("[AbsMove 240 202 0][MMB][MenuBarT 0][LMB]2[Enter]");
    EXPECT_EQ(editor.items(), "LN 100 100 200 100 2 3 11 2 4\n");
    EXPECT_EQ(editor.drawing().first_point, (Point{120, 101}));
}

TEST(Inspector, LeavesNonprocessGraphicsOffWhenTheyAreSwitchedOff) {
    TestEditor editor(sample::line.records);
    editor.drawing().nonprocess_visible = false;
    editor.type("RW").middle(sample::line.near).type(" ");
    // A repaint leaves the nonprocess line out while the switch is off, so nothing drawn during
    // the look may remain.
    EXPECT_TRUE(editor.screen_matches_repaint());
}

// The drawing afterwards is the sample with each `from` replaced.
struct Edit {
    // Both the records to start from and the place that picks the piece.
    Sample sample;
    std::string keys;
    // Applied in order, each to the first match in the text as changed so far. An empty list means
    // that the records must come out unchanged.
    std::vector<std::pair<std::string, std::string>> changes;
    // Checked in the log only when it is not empty.
    std::string message = {};
};

void check(const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.keys);
        std::string expected(edit.sample.records);
        // Each `from` must occur in the text: find would otherwise give npos, and replace would
        // throw. It must also be long enough for its first match to be the intended field, which
        // is why several entries carry neighbouring numbers.
        for (const auto& [from, to] : edit.changes) expected.replace(expected.find(from), from.size(), to);

        TestEditor editor(edit.sample.records);
        // The whole key string is typed at once, so it has to carry every answer, with its Enter,
        // and any Q that leaves a nested prompt.
        adjust(editor, edit.sample.near).type(edit.keys);
        EXPECT_EQ(editor.items(), expected);
        EXPECT_EQ(editor.status(), "process 0");
        EXPECT_TRUE(editor.screen_matches_repaint());
        if (!edit.message.empty()) {
            EXPECT_THAT(editor.log(), Contains("2: " + edit.message));
        }
    }
}

// Style and colour take a letter that counts from A = 1, so D is 4 and N is 14; numbers end with
// Enter. Q at a letter prompt changes nothing. Layer 12.5 is rounded to 13, and an empty answer
// takes the working layer.
TEST(ValueEditors, ChangeLinesPatternsCirclesAndEdges) {
    using namespace sample;
    // A point takes coordinates after A (absolute) or R (relative), as often as wanted until Q:
    // the circle goes from (100, 100) by (5, 5) and (5, 0) to (110, 105). For lines and patterns
    // the end nearer the pick is the one that changes, and an empty answer for a delta keeps the
    // old number.
    check({
        {stream, "sd", {{"2 3 11", "4 3 11"}}, "line style = D"},
        {stream, "CN", {{"2 3 11", "2 14 11"}}, "line color = N"},
        {stream, "CQ", {}},
        {stream, "SQ", {}},
        {stream, "L12.5\r", {{"3 11", "3 13"}}, "line layer = 13"},
        {stream, "L\r", {{"3 11", "3 1"}}},  // the working layer
        {stream, "T0.1\r", {{"0.5", "0.1"}}},
        {stream, "A0\r", {{"0.5 4", "0.5 0"}}},
        {stream, "I500\r", {{"101", "500"}}},
        {stream, "I102\r", {}, "Point id exists, next available = 103.  Point id unchanged"},
        {stream, "N", {{"2 3 11 0.5 4", "1 6 1 0.1 3"}}},
        {line, "A9\r", {{"0.5 4", "0.5 9"}}},
        {line, "N", {{"2 3 11 0.5 4", "1 4 5 0.1 3"}}},
        {line, "PR-10\r30\rQ", {{"100 100", "90 130"}}},
        {pattern, "R4\r", {{"10 2", "10 4"}}},
        {pattern.at({120, 141}), "D1\r\r", {{"P 5 20", "P 1 20"}}},
        {pattern.at({180, 121}), "D3\r-4\r", {{"0 10 2", "3 -4 2"}}},
        {pattern.at({180, 99}), "PA250\r90\rQ", {{"200 100", "250 90"}}},
        {pattern, "N", {{"2 3 11 0.5", "1 4 5 0.1"}}},
        {circle, "R30\r", {{"20 270", "30 270"}}},
        {circle, "B200\r", {{"270", "200"}}},
        {circle, "E90\r", {{"270 30", "270 90"}}},
        {circle, "A0.5\r", {{"1.5", "0.5"}}},
        {circle, "PR5\r5\rR5\r0\rQ", {{"100 100", "110 105"}}},
        {circle, "N", {{"3 11 0.5 2", "4 5 0.1 2"}}},
        {unit, "CE", {{"2 3 11", "2 5 11"}}},
        {unit, "N", {{"2 3 11 0.5", "1 1 3 0.75"}}},
        {unit, "PA90\r80\rQ", {{"PO 100 100", "PO 90 80"}, {"V 100 100", "V 90 80"}}},
        {control_line, "PR0\r-10\rQ", {{"190 180", "190 170"}}},
        {control_line, "N", {{"2 3 11 0.5", "1 6 1 0.1"}}},
    });
}

// The pick hits FG, the middle text, yet the new values must reach all three while "other" stays.
// Positions are worked out again: five letters of width 6 put the second text at 130 and two more
// put the third at 142. At 90 degrees the same advance runs upwards.
TEST(ValueEditors, ChangeEveryTextOfAChainAndNoOther) {
    // Builds a single change that swaps the whole chain. The last argument holds the fields that
    // all three texts share, from height to type.
    const auto chain = [](const char* first, const char* second, const char* third, const char* rest) {
        const std::string_view records = sample::text.records;
        return std::vector<std::pair<std::string, std::string>>{
            {std::string(records.substr(0, records.find(" T 100 60"))),
             formatted("TE\n T %s %s ABCDE\n T %s %s FG\n T %s %s HIJ\n", first, rest, second, rest, third,
                       rest)}};
    };
    using sample::text;
    // The entry case works on the joined string ABCDEFGHIJ: two backspaces and an X give
    // ABCDEFGHX, and one text is left of the chain.
    check({
        {text, "CA", chain("100 100", "120 100", "128 100", "5 4 0 1 11 2"), "text color = A"},
        {text, "L\r", chain("100 100", "120 100", "128 100", "5 4 0 3 2 2"), "text layer = 2"},
        {text, "H8\r", chain("100 100", "120 100", "128 100", "8 4 0 3 11 2")},
        {text, "W6\r", chain("100 100", "130 100", "142 100", "5 6 0 3 11 2")},
        {text, "A90\r", chain("100 100", "100 120", "100 128", "5 4 90 3 11 2")},
        {text, "TK", chain("100 100", "120 100", "128 100", "5 4 0 3 11 6")},
        {text, "TQ", {}, "Tag type unchanged"},
        {text, "PR1\r1\rA50\r150\rQ", chain("50 150", "70 150", "78 150", "5 4 0 3 11 2")},
        {text, "N", chain("100 100", "120 100", "128 100", "2.5 2 0 7 2 2")},
        {text,
         "E\b\bX\r\r",
         {{"ABCDE\n T 120 100 5 4 0 3 11 2 FG\n T 128 100 5 4 0 3 11 2 HIJ", "ABCDEFGHX"}}},
    });
}

// Colour and layer reach the label and its lines together, but a line of colour 0 keeps that
// colour and takes only the layer. Moving the control also moves the specification at the same
// place. A factor given to a specification of kind 0 turns it into kind 1.
TEST(ValueEditors, ChangeTheLabelsAndNumbersOfControlElements) {
    using namespace sample;
    check({
        {control, "CA", {{"0 3 11 4", "0 1 11 4"}, {"2 3 11", "2 1 11"}}},
        {control, "L20\r", {{"3 11 4", "3 20 4"}, {"1 0 11", "1 0 20"}, {"2 3 11", "2 3 20"}}},
        {control, "A45\r", {{"C 100 200 3 2 0", "C 100 200 3 2 45"}}},
        {control, "F12.5\r", {{"0 0 TEMP", "12.5 1 TEMP"}}},
        {control, "PR0\r30\rR5\r0\rQ", {{"C 100 200", "C 105 230"}, {"S 100 200", "S 105 230"}}},
        {control, "N", {{"3 2 0 3 11", "2.5 2 0 7 2"}}},
        {control, "MQ", {}},
        {specification, "H6\r", {{"200 200 3", "200 200 6"}}},
        {specification, "F-3\r", {{"2.5 6", "-3 6"}}},
        {specification, "C1.5\r", {{"D 7 8", "D 1.5 8"}}},
        {specification, "L", {}},
        {specification, "PA220\r240\rQ", {{"S 200 200", "S 220 240"}}},
        {specification, "N", {{"0 3 11 4", "0 7 2 4"}, {"200 200 3", "200 200 2.5"}}},
        {measurement, "CB", {{"0 5 12", "0 2 12"}, {"1 5 12", "1 2 12"}}},
        {measurement, "L30\r", {{"0 5 12", "0 5 30"}, {"1 0 12", "1 0 30"}, {"1 5 12", "1 5 30"}}},
        {measurement, "W4\r", {{"300 200 3 2", "300 200 3 4"}}},
        {measurement, "F1234\r", {{"42", "1234"}}},
        {measurement, "S3\r", {{"42 0.5", "42 3"}}},
        {measurement, "PR-20\r0\rQ", {{"M 300", "M 280"}}},
        {measurement, "N", {}},
        {{"C 100 200 3 2 0 3 11 4 FLOW\n S 100 200 3 2 0 1 20 TEMP\n D 9 0 0 1 1 -21\n", {100, 202}},
         "MV15\r",
         {{"D 9", "D 15"}}},
    });
}

TEST(ValueEditors, AnInvisibleLayerTakesOnlyTheChangedPieceOffTheScreen) {
    for (const Sample& piece : {sample::stream, sample::unit, sample::control, sample::measurement}) {
        // Layer 40 is hidden but still empty here, so the piece is visible until the edit puts it
        // there.
        TestEditor editor(std::string(piece.records) + "IN 40\n");
        // The short form fits both spellings in the bars, Layer and Layr.
        adjust(editor, piece.near).word("Lay").answer("40");
        EXPECT_THAT(editor.items(), HasSubstr(" 40 "));
        EXPECT_TRUE(editor.screen_matches_repaint(0)) << piece.records;
    }
}

// Cuts are taken at the nearest place on the line, so (170, 105) counts as (170, 100). They are
// picked here against the direction of the line, and the arrow length 4 must still end up on the
// piece that holds the far end.
TEST(LineEdits, ErasingASegmentLeavesTheArrowheadOnTheFarPiece) {
    TestEditor editor(sample::line.records);
    adjust(editor, sample::line.near).word("Erase segment").middle({170, 105}).middle({130, 90});
    EXPECT_EQ(editor.items(), "LN 100 100 130 100 2 3 11 0.5 0\nLN 170 100 200 100 2 3 11 0.5 4\n");
    EXPECT_EQ(editor.drawing().first_point, (Point{170, 100}));
    EXPECT_TRUE(editor.screen_matches_repaint());
}

// In turn: a first cut half a millimetre from the start, a second cut beyond the far end, a second
// cut that falls on the same place as the first, and Q in place of the second.
TEST(LineEdits, ACutAtAnEndOrOfNoLengthIsRefused) {
    TestEditor editor(sample::line.records);
    adjust(editor, sample::line.near).type("E").middle({100.5, 100});
    adjust(editor, sample::line.near).type("E").middle({150, 100}).middle({230, 100});
    adjust(editor, sample::line.near).type("E").middle({150, 100}).middle({150, 120});
    adjust(editor, sample::line.near).type("E").middle({150, 100}).type("Q");
    EXPECT_EQ(editor.status(), "process 0");
    EXPECT_EQ(editor.items(), sample::line.records);
}

TEST(LineEdits, ExpandingAPatternGivesItsTextsToTheFirstLine) {
    // The extra record hangs a text on the pattern, which has no single line to pass it to once it
    // is expanded.
    TestEditor editor(std::string(sample::pattern.records) + " T 100 60 5 4 0 3 11 2 rack\n");
    adjust(editor, sample::pattern.near).word("Expand");
    EXPECT_EQ(editor.items(),
              "LN 100 100 200 100 2 3 11 0.5 0\n"
              " T 100 60 5 4 0 3 11 2 rack\n"
              "LN 100 110 200 110 2 3 11 0.5 0\n"
              "LN 100 120 200 120 2 3 11 0.5 0\n"
              "LN 105 140 195 140 2 3 11 0.5 0\n");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

// The lines come behind the part, which a save would then drop; its name goes from the screen as well.
TEST(LineEdits, ExpandingThePatternThatIsAllOfAPartTakesThePartAndItsNameAway) {
    TestEditor editor("PA start of RACK.PAR\n" + std::string(sample::pattern.records) +
                      "PA end of RACK.PAR 1 1 0 0 0\n T 100 300 4 3 0 7 2 2 RACK\n");
    const auto ink_of_name = [&] { return editor.ink_between({99, 299}, {114, 305}); };
    // Without this check the later count of 0 would also pass if the name had never been drawn.
    ASSERT_GT(ink_of_name(), 0);
    adjust(editor, sample::pattern.near).word("Expand");

    const std::string lines =
        "LN 100 100 200 100 2 3 11 0.5 0\n"
        "LN 100 110 200 110 2 3 11 0.5 0\n"
        "LN 100 120 200 120 2 3 11 0.5 0\n"
        "LN 105 140 195 140 2 3 11 0.5 0\n";
    EXPECT_EQ(editor.items(), lines);
    // Counts the stored elements themselves, so a part left behind empty would be noticed.
    EXPECT_EQ(editor.drawing().elements.items.size(), 4U);
    EXPECT_EQ(ink_of_name(), 0);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
    EXPECT_EQ(item_records(editor.quit_and_save()), lines);
}

}  // namespace
}  // namespace moxten
