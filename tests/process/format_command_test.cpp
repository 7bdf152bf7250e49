/*
 * Checks the command that puts result formats, such as (#.#)W, on streams and units, and the
 * helpers that close typed text, count its fields and shorten variable names. The command tests
 * open an editor on a drawing written as text, start the command through format_results and feed
 * it menu choices, answers and clicks in the order a user gives them. They then read back
 * messages, menus and the stored items. The drawings they share are constants, so each test starts
 * from its own editor.
 */
#include <gmock/gmock.h>

#include "process/result_format.h"
#include "support/plant_text.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(ResultFormat, WhatIsTypedIsClosedAndItsFieldsAreCounted) {
    struct Case {
        const char* typed;
        const char* format;
        std::size_t fields;
    };
    // A run of # before the point shrinks to one, while those behind the point stay, since they
    // set the decimals: "##/.##/## t" becomes (#/.##/# t) with three fields. Text behind a typed
    // closing bracket is dropped, so the second # of "No. ##) #" is not counted.
    for (const Case& c : {Case{"#.##", "(#.##)", 1},
                          {"###.#)", "(#.#)", 1},
                          {"##/.##/## t", "(#/.##/# t)", 3},
                          {"No. ##) #", "(No. #)", 1},
                          {"", "()", 0}}) {
        EXPECT_EQ(typed_format(c.typed), c.format);
        EXPECT_EQ(count_fields(c.format), c.fields) << c.format;
    }
}

TEST(ResultFormat, AVariableIsCutToWhatTellsItApart) {
    const std::vector<std::string> names = {"TEMPERATURE", "TOTALSOLIDS", "PRESSURE", "FLOW",
                                            "FLOWRATE",    "OIL",         "OIL COST"};
    std::string all;
    // T would fit both TEMPERATURE and TOTALSOLIDS, hence TE and TO. FLOW is the start of FLOWRATE
    // and can't be cut at all. For OIL COST the blank would already tell it from OIL, but the cut
    // goes on to the C.
    for (const std::string& name : names) all += abbreviation(name, names) + '|';
    EXPECT_EQ(all, "TE|TO|P|FLOW|FLOWR|OIL|OIL C|");
}

const std::string fixed_menu = "select format|Quit|Display format names|Create new format|(#)??|(#.#)??";
const std::string pipe = stream({100, 100}, {200, 100}, 101);
const std::string heater = stream({220, 100}, {300, 100}, 103) + name("HOT") + unit({200, 90}) +
                           name("HEATER") + tag(TagType::VARIABLE, "COST");
// Built from pipe and heater, so it has to stay below them: constants in one file are initialised
// in the order they are written.
const std::string heated = water({"TEMPERATURE"}) + pipe + heater;
// The x of 210 lies in the gap between pipe, which ends at 200, and the stream of heater, which
// starts at 220, so a pick here means the unit.
constexpr Point on_unit = {210, 111};

TestEditor& format_results(TestEditor& editor) {
    return editor.word("Text").word("Format results");
}

TEST(FormatCommand, ANewFormatGoesToOneStreamAfterAnother) {
    TestEditor editor(heated);
    EXPECT_EQ(format_results(editor).popup(), fixed_menu);
    editor.choose("Create new").answer("##/#.#");
    EXPECT_THAT(editor.message(3), StartsWith("format which stream?"));
    // Two fields need two variables. WATER is stored as W with a comma behind it, and the command
    // then asks for field 2.
    editor.middle({150, 102}).choose("WATER");
    EXPECT_EQ(editor.message(2), "(format)list so far:  (#/#.#)W,");
    EXPECT_EQ(editor.message(3), "choose variable for numeric field # 2");
    editor.choose("TEMPERATURE").click(Button::MIDDLE);
    // The second stream takes the finished format without questions; the first click picks the
    // stream and the second places the text.
    editor.middle({250, 101}).middle({260, 120}).click(Button::RIGHT);
    EXPECT_EQ(editor.popup(), fixed_menu + "|(#/#.#)W,T");

    editor.choose("Quit");
    // The stream runs at y 100 and the text is 2.5 high, so the proposal lies half a height above
    // it, at 101.25, with the x of the pick.
    EXPECT_THAT(editor.items(), HasSubstr("101 102\n T 150 101.25 2.5 2 0 15 200 3 (#/#.#)W,T\n"));
    EXPECT_THAT(editor.items(), HasSubstr("HOT\n T 260 120 2.5 2 0 15 200 3 (#/#.#)W,T\n"));
    EXPECT_EQ(editor.drawing().attributes.drawing_mode, DrawingMode::PROCESS);
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(FormatCommand, AnOpenFormatAsksForItsVariableSurvivesASaveAndIsReportedAndNamed) {
    TestEditor editor(water() + pipe + spec("WATER", {180, 100}, 5));
    format_results(editor).choose("(#.#)??").middle({120, 101}).choose("WATER").type("PQ").choose("Quit");

    TestEditor next(editor.quit_and_save());
    // Now that the open format has been given a variable and saved, it is offered with W in place
    // of the question marks.
    EXPECT_EQ(format_results(next).popup(), fixed_menu + "|(#.#)W");
    next.choose("Display format names").answer("30").answer("2").choose("Quit");
    EXPECT_THAT(next.items(), HasSubstr(" 2.5 2 0 15 30 4 101 FEED\n"));
    next.word("Quit").choose("UPDATE file").choose("Create NORVAKE input file").answer("40");
    // The one decimal of (#.#) becomes F10.1, and the stored W is written out in full as WATER.
    EXPECT_THAT(next.host.folder.read("PLANT.DAT"),
                HasSubstr("FORMAT \"(2X,A41,1X,'>',F10.1,'>')\"\nVLIST  WATER\nSPRINT\n101 FEED\n        \"T "
                          " 120.0  101."));
}

TEST(FormatCommand, TheAutomaticPlaceIsWhereTheTextBeginsToReadClearOfTheArrowhead) {
    struct Case {
        Point end;
        const char* label;
    };
    // The text reads to the right or upwards whichever way the stream flows. It begins 2 from the
    // start at 100, giving 102, or 5 from the arrowhead at 20, giving 25, because the head needs
    // more room.
    for (const Case& c : {Case{{200, 100}, "102 101.25 2.5 2 0"},
                          {{20, 100}, "25 101.25 2.5 2 0"},
                          {{100, 200}, "98.75 102 2.5 2 90"},
                          {{100, 20}, "98.75 25 2.5 2 90"}}) {
        TestEditor editor(water() + stream({100, 100}, c.end, 101) + tag(TagType::FORMAT, "(#)W", 200));
        format_results(editor).choose("(#)W").middle({100, 100}).click(Button::LEFT).click(Button::MIDDLE);
        EXPECT_THAT(editor.items(), EndsWith(std::string(" T ") + c.label + " 15 200 3 (#)W\n"));
    }
}

TEST(FormatCommand, TheSnapGridMovesNeitherThePickNorTheProposalOffAStream) {
    TestEditor editor("GS 0 50\n" + water() + pipe + stream({100, 110}, {200, 110}, 103));
    // Rounded to a grid of 50 the pick would be (150, 100), a point on pipe. The text must instead
    // keep x 130 and stay with the stream at y 110.
    format_results(editor).choose("Create new").answer("#").middle({130, 111}).choose("WATER");
    EXPECT_THAT(editor.click(Button::MIDDLE).items(),
                EndsWith("103 104\n T 130 111.25 2.5 2 0 15 200 3 (#)W\n"));
}

TEST(FormatCommand, AUnitIsAskedForItsParameterEachTimeAndItsFormatsStandInAColumn) {
    TestEditor editor(water({"TEMPERATURE"}) + pipe + tag(TagType::FORMAT, "(# t)W") + heater);
    format_results(editor).choose("Create new").answer("# kW");
    EXPECT_THAT(editor.message(3), StartsWith("format which stream or equipment?"));
    editor.middle(on_unit).choose("DUTY").middle({200, 140});
    editor.choose("(# kW)??");
    EXPECT_THAT(editor.message(3), StartsWith("format which equipment parameter?"));
    editor.middle(on_unit).choose("COST").left({50, 50}).click(Button::MIDDLE);
    // This format was made for WATER on a stream. On a unit its variable is asked for anew, and
    // the tag is stored as (# t)C.
    editor.choose("(# t)W").middle(on_unit).choose("COST").type("P");
    // Each further tag stands 5 lower, twice the text height of 2.5: 140, 135, 130. The left click
    // at (50, 50) does not take the second one out of the column.
    EXPECT_THAT(editor.items(),
                EndsWith(" T 200 140 2.5 2 0 15 200 3 (# kW)DU\n T 200 135 2.5 2 0 15 200 3 (# kW)C\n"
                         " T 200 130 2.5 2 0 15 200 3 (# t)C\n"));
}

TEST(FormatCommand, RefusalsAndLeavingChangeNothing) {
    TestEditor editor(heated + "LN 0 200 100 200 1 4 5 0.1 0\n" + stream({0, 300}, {100, 300}, 105, 20) +
                      unit({400, 200}));
    const std::string before = editor.items();
    EXPECT_EQ(format_results(editor).choose("Create new").answer("approx.").message(3),
              "No numeric, # fields given");
    EXPECT_EQ(editor.clear_log().answer("#" + std::string(26, 'x')).message(3), "Format too long");
    EXPECT_EQ(editor.beeps(), 2);
    // One x fewer than the refused text is accepted, which puts the limit at 26 typed characters.
    // The right click then leaves without placing anything.
    editor.answer("#" + std::string(25, 'x')).right({50, 50});
    editor.choose("Create new").answer("#/#").middle(on_unit);
    EXPECT_EQ(editor.message(2), "Nothing to receive tag");

    // The places are a plain line, a stream without components and a unit without variables. The
    // digit before each text is the message line it appears on.
    for (const auto& [place, refusal] : {std::pair(Point{50, 201}, "2: Nothing to receive tag"),
                                         {{50, 301}, "1: No flow components have been defined"},
                                         {{410, 201}, "1: No equipment variables defined"}}) {
        EXPECT_THAT(editor.clear_log().choose("(#)??").middle(place).log(), Contains(refusal));
    }
    editor.choose("(#)??").middle({150, 101}).choose("WATER").clear_log().type("x");
    EXPECT_EQ(editor.beeps(), 1);
    // The first close leaves the placing and the second the menu.
    editor.close_window().close_window();
    EXPECT_EQ(editor.popup(), "");
    EXPECT_EQ(editor.items(), before);
    EXPECT_TRUE(editor.screen_matches_repaint());
}

TEST(FormatCommand, ShowsTheFormatLayerAndEndsWhenTheVariablesDoNotFit) {
    TestEditor editor(heated + tag(TagType::VARIABLE, "COSTLIER"));
    editor.drawing().layers.invisible.set(200);
    // The typed text fits by itself. COST can't be shortened beside COSTLIER, so its four letters
    // make the whole too long, and the command ends without leaving a tag.
    format_results(editor)
        .choose("Create new")
        .answer("#" + std::string(24, 'x'))
        .middle(on_unit)
        .choose("COST");
    EXPECT_THAT(editor.log(), Contains("2: Format too long"));
    EXPECT_EQ(editor.popup(), "");
    EXPECT_EQ(editor.items().find("(#"), std::string::npos);
    EXPECT_TRUE(editor.drawing().layers.visible(200));
}

TEST(FormatCommand, ThePlacingOutlastsAZoomAndTakesNewSettings) {
    TestEditor editor(water() + stream({100, 100}, {100, 200}, 101));
    format_results(editor).choose("(#)??").middle({101, 150}).choose("WATER");
    editor.word("Zoom").type("S").answer("2").type("Q");
    editor.word("Set").type("TH").answer("5");
    EXPECT_EQ(editor.bar(), "Quit  View  Zoom  Set");
    editor.type("P");
    // The height of 5 set during the placing is used, but x remains 98.75, half the former height
    // of 2.5 away from the stream.
    EXPECT_THAT(editor.items(), EndsWith(" T 98.75 150 5 2 90 15 200 3 (#)W\n"));
    // The 90 degrees belong to this tag; the angle set for the format mode is not changed by them.
    EXPECT_EQ(editor.drawing().attributes.slot(DrawingMode::FORMAT).text_angle, 0.0);
}

}  // namespace
}  // namespace moxten
