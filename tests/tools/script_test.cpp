/*
 * Checks the scripts that script_converter_main writes for small drawings, and the reading of its
 * settings file. The Script fixture writes A.DRA and scrmaker.ini into its folder, runs the
 * converter and returns A.SCR; script() then shortens that text for easier comparison. The
 * converter's messages stay in folder.console until the next run. The ScriptSettings tests call
 * read_script_settings directly and need no folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "tools/scrmaker/script_converter.h"
#include "tools/scrmaker/script_settings.h"
#include "tools/tool_folder.h"

namespace moxten {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Script : public testing::Test {
protected:
    std::string whole_script(const std::string& drawing, const std::string& settings,
                             std::vector<std::string> arguments = {}) {
        folder.write("A.DRA", drawing);
        folder.write("scrmaker.ini", settings);
        arguments.insert(arguments.begin(), "A");
        EXPECT_EQ(folder.run(script_converter_main, arguments), 0);
        return folder.read("A.SCR");
    }

    // Without its first line, and with whole numbers short.
    std::string script(const std::string& drawing, const std::string& settings = "",
                       const std::vector<std::string>& arguments = {}) {
        std::string text = whole_script(drawing, settings, arguments);
        // Each pass removes one ".000000", so the search can start from the front again and still
        // ends. Numbers such as 0.500000 keep all their digits.
        for (std::size_t at = 0; (at = text.find(".000000")) != std::string::npos;) text.erase(at, 7);
        return text.substr(text.find('\n') + 1);
    }

    // Widths above 0.0 and up to 0.3 get colour 2 and are written as LINE instead of PLINE.
    const std::string thin = "LINE_THICKNESS 0.0 0.3 2\n";
    ToolFolder folder;
};

TEST_F(Script, WritesSettingsOnlyWhenTheyChange) {
    // Colour 0 comes out as COLOR 1, so the second line, with colour 1 and the same layer and
    // width, changes the line type alone.
    EXPECT_EQ(whole_script("LN 1 2 3 4 1 0 5 0.5 0\nLN 3 4 5 6 2 1 5 0.5 0.2\nIN 5\n", ""),
              "STYLE MONOTXT MONOTXT 0 0.800000 0 N N N\n"
              "LAYER M 5 \nCOLOR 1\nLINETYPE S CONTINUOUS \n"
              "PLINE 1.000000,2.000000 w 0.500000  3.000000,4.000000 \n"
              "LINETYPE S 2 \n"
              "PLINE 3.000000,4.000000 5.000000,6.000000 \n");
    EXPECT_EQ(folder.console, "Converting all layers up to 255\n");
}

TEST_F(Script, MatchesWidthsAtTheirStoredPrecision) {
    // Width 0.3 must match the upper bound 0.3 after both have been read. Width 0 falls outside,
    // as the lower bound is not part of the range, and so keeps its own colour 5 and a PLINE.
    EXPECT_EQ(
        script("LN 0 0 1 0 1 5 1 0.3 0\nPL 0 1 1 1 1 5 1 0.3\n P 0 1 0 2 1\nLN 0 0 1 0 1 5 1 0 0\n", thin),
        "LAYER M 1 \nCOLOR 2\nLINETYPE S CONTINUOUS \nLINE 0,0 1,0 \nLINE 0,1 1,1 \nLINE 0,2 1,3 \n"
        "COLOR 5\nPLINE 0,0 w 0  1,0 \n");
    EXPECT_THAT(script("PL 0 1 1 1 1 5 1 0.1\nLN 0 0 1 0 1 5 1 0.1 0\n"), EndsWith("\nPLINE 0,0 1,0 \n"));
}

TEST_F(Script, WritesGapsAndArrowheads) {
    // The gap runs from x = 2 to x = 4. The arrowhead is 9 long, so the line stops at 20 - 9 = 11,
    // and the head is drawn in a continuous line type.
    const std::string stream = "L 0 0 20 0 2 5 1 0.25 9 1 2\n H 2 0\n H 4 0\n";
    EXPECT_EQ(script(stream, thin + "LINESTYLE 2 DASHED\n"),
              "LAYER M 1 \nCOLOR 2\nLINETYPE S DASHED \nLINE 0,0 2,0 \nLINE 4,0 11,0 \n"
              "LINETYPE S CONTINUOUS \nLINE 20,0 11,2 11,-2 c\n");
    EXPECT_THAT(
        script(stream, "RESCALE 4\n"),
        EndsWith("PLINE 0,0 w 1  8,0 \nPLINE 16,0 44,0 \nLINETYPE S CONTINUOUS \nPLINE 80,0 44,8 44,-8 c\n"));
    // An arrowhead of 3 would use up the whole line of length 3, so the line is drawn without one.
    EXPECT_THAT(script("LN 0 0 3 0 1 1 1 1 3\n"), EndsWith("PLINE 0,0 w 1  3,0 \n"));
}

TEST_F(Script, JudgesEachEdgeOfAnOutlineByItsOwnLayer) {
    // The outline's own layer 2 is invisible, yet its edges on layers 3 and 4 are written. The
    // edge to x = 5 is missing because its vertex has colour 0, and the last edge because it lies
    // on layer 2 itself.
    EXPECT_EQ(script("PO 0 0 1 0 2 1\n V 1 0 1 2 3 1\n V 2 0 1 2 3 2\n V 3 0 1 7 3 0.25\n V 4 0 2 7 4 0.25\n"
                     " V 5 0 2 0 4 0.25\n V 6 0 2 7 4 0.25\n V 7 0 1 1 2 1\n",
                     thin + "INVISIBLE 2\n"),
              "COLOR 2\nLINETYPE S CONTINUOUS \nLAYER M 3 \n"
              "PLINE 0,0 w 1  1,0 1,0 w 2  2,0  LINE 2,0 3,0  LINETYPE S 2 \nLAYER M 4 \n"
              "LINE 3,0 4,0 \nLINE 5,0 6,0 \n");
}

TEST_F(Script, WritesCirclesEllipsesAndArcs) {
    const std::string start = "LAYER M 1 \nLINETYPE S CONTINUOUS \n";
    // An arc is written from its second angle to its first: 360 degrees gives 13,9 and 90 degrees
    // gives 9,13. The ratio 0.5 does not affect it.
    EXPECT_EQ(script("CI 9 9 4 0 360 5 1 0.2\nCI 9 9 4 90 360 5 1 0.2 1 0.5\n", thin),
              start + "COLOR 2\nCIRCLE 9,9 4\nARC 13,9 C 9,9 9,13\n");
    // Equal angles, here 90 and 90, make a full circle. The ellipse has half height 4 * 0.5 = 2
    // and leaves the current width at 1 despite its own 3, so the line after it needs no new w.
    EXPECT_EQ(
        script(
            "CI 9 9 4 90 90 5 1 2\nCI 9 9 4 90 0 5 1 1\nCI 9 9 4 0 360 5 1 3 1 0.5\nLN 0 0 1 0 1 5 1 1 0\n"),
        start +
            "COLOR 5\nPLINE 9,13 w 2  a ce 9,9 a 180 cl\nPLINE 13,9 w 1  a ce 9,9 9,13 \n"
            "ELLIPSE 5,9 13,9 9,11\nPLINE 0,0 1,0 \n");
}

TEST_F(Script, WritesTextsPieceByPiece) {
    // The first text has width / height = 4 / 5 = 0.8, the left-justified factor, and so takes
    // colour 9. AB has 3 / 4 and is fitted from x = 1 to 1 + 2 * 3 = 7. The carriage return is
    // dropped, which keeps QUIT on the line of its text, and the empty text does not even switch
    // to layer 7.
    EXPECT_EQ(script("TE\n T 1 2 5 4 30 3 6 1 5`C ^\rQUIT\n T 1 2 4 3 0 3 6 1 AB\n T 1 2 4 3 0 3 7 1 \n",
                     "LEFT_JUSTIFY 0.8 9\n"),
              "LAYER M 6 \nCOLOR 9\nTEXT 1,2 5 30 5%%dC %%dQUIT\nCOLOR 3\nTEXT F 1,2 7,2 4 AB\n");
    // An octal escape ends after three digits, so the 2 behind \036 is text. \036 lowers what
    // follows by half the height and \037 raises it. At 90 degrees down is +x: x goes 10, 12, then
    // 12 - 2 * 2 = 8.
    EXPECT_THAT(script("TE\n T 10 10 4 3 90 3 6 1 H\0362\037\037O\036\n"),
                EndsWith("\nTEXT F 10,10 10,13 4 H\nTEXT F 12,13 12,16 4 2\nTEXT F 8,16 8,19 4 O\n"));
}

TEST_F(Script, LeavesOutHighAndExcludedLayers) {
    const std::string drawing =
        "LN 0 0 1 0 1 1 4 1 0\n T 1 2 4 3 0 1 10 1 A\nCI 9 9 4 0 0 1 255 1\nLN 0 0 1 0 1 1 256 1 0\n";
    const std::string excluded = "INVISIBLE 4\nINVISIBLE 9\n";
    EXPECT_EQ(script(drawing, excluded, {"9"}), "");
    // Layer 9 is excluded too, but only excluded layers below the maximum are listed.
    EXPECT_EQ(folder.console, "Converting all layers up to 9\n except layer 4\n");
    // A maximum of 300 still does not let layer 256 through.
    EXPECT_THAT(script(drawing, excluded, {"300"}),
                testing::AllOf(HasSubstr("M 10 "), HasSubstr("M 255 "), Not(HasSubstr("M 256 "))));
    EXPECT_EQ(folder.console, "Converting all layers up to 300\n except layer 4\n except layer 9\n");
}

TEST_F(Script, InsertsBlocksForMappedParts) {
    const auto part = [](const std::string& name) {
        return "PA start of " + name +
               "\nPO 10 20 1 0 2 1\n V 30 20 1 4 3 1\n T 1 2 4 3 0 1 3 2 P1\n"
               "LN 0 0 1 0 2 6 7 1 0\nOR 1 1\n G 0 0 1 1\nPA   end of " +
               name + " 2 -1 90 -3 -4\n";
    };
    const std::string mapping =
        "PART PUMPS WRONG\nPART pump.par PBLOCK\nPART TANK TBLOCK with ATTRIBUTES\nRESCALE 2\n";
    // The block replaces the lines but not the text. Its place is the first point of the first
    // element plus the offsets at the end marker, then rescaled: (10 - 3) * 2 = 14 and (20 - 4) *
    // 2 = 32. The factors 2 and -1 are not rescaled. PUMPS must not match PUMP, while case and
    // .PAR make no difference.
    EXPECT_EQ(script(part("PUMP"), mapping),
              "LAYER M 3 \nCOLOR 1\nLINETYPE S CONTINUOUS \nTEXT F 2,4 14,4 8 P1\n"
              "LAYER M 7 \nCOLOR 6\nLINETYPE S 2 \nINSERT PBLOCK 14,32 2 -1 90\n");
    EXPECT_THAT(script(part("tank.PAR"), mapping), EndsWith("INSERT TBLOCK 14,32 2 -1 90 \n"));
    EXPECT_EQ(script(part("VALVE"), mapping), script(part("PUMP"), "RESCALE 2\n"));
    EXPECT_EQ(folder.console, "Converting all layers up to 255\n");
}

TEST_F(Script, LeavesTheColourToTheBlockWhereAWidthIsInTheTable) {
    // The line of width 0.3 is in the table, so neither its own colour 6 nor the table's 2 is
    // written. The circle of width 1 is not, and sets COLOR 3.
    EXPECT_EQ(
        script("PA start of PUMP\nLN 0 0 1 0 2 6 7 0.3 0\nCI 5 5 1 0 360 3 7 1\nPA   end of PUMP 1 1 0 0 0\n",
               thin + "PART PUMP PBLOCK\n"),
        "LAYER M 7 \nLINETYPE S 2 \nCOLOR 3\nLINETYPE S CONTINUOUS \nINSERT PBLOCK 0,0 1 1 0\n");
}

TEST_F(Script, ReportsPartMarkersWithoutAPartner) {
    const std::string line = "LN 0 0 1 0 1 1 1 1 0\n";
    // A second start before the end of PUMP leaves PUMP without an end, so its mapping gives no
    // INSERT. TWO is complete but has no mapping.
    EXPECT_THAT(script("PA   end of ONE 1 1 0 0 0\nOR 1 1\nPA start of PUMP\n" + line + "PA start of TWO\n" +
                           line + "PA   end of TWO 1 1 0 0 0\nPA start of THREE\n",
                       "PART PUMP BLOCK\n"),
                Not(HasSubstr("INSERT")));
    EXPECT_EQ(folder.console,
              "Converting all layers up to 255\n"
              "end of a Part named ONE was found, there was no start to it; part ignored\n"
              "Unrecognized line in input file: OR 1 1\n"
              "found no end of Part named PUMP, part ignored\n"
              "found no end of Part named THREE, part ignored\n");
}

TEST(ScriptSettings, ReportsWhatIsWrongWithALine) {
    const std::string count = "wrong number of options";
    const std::string rule = "incorrect options";
    // One line can earn two messages, the count first and then the rule. Neighbouring cases mark
    // limits: LEFT_JUSTIFY takes 5 but not 5.1.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {"could not decipher"}},
        {"font SIMPLEX", {"could not decipher"}},
        {"LINE_THICKNESS 0 1", {count, rule}},
        {"LINE_THICKNESS 0 1 16", {rule}},
        {"LINE_THICKNESS 2 1 3", {rule}},
        {"PART PUMP", {count, rule}},
        {"PART P BLOCK", {rule}},
        {"PART PUMP " + std::string(31, 'B'), {}},
        {"FONT " + std::string(32, 'F'), {rule}},
        {"FONT", {count, rule}},
        {"LEFT_JUSTIFY", {count}},
        {"LEFT_JUSTIFY 5", {}},
        {"LEFT_JUSTIFY 5.1", {rule}},
        {"LEFT_JUSTIFY 1 256", {rule}},
        {"RESCALE", {count}},
        {"RESCALE 0", {rule}},
        {"RESCALE nan", {rule}},
        {"LINESTYLE 9 DOT", {rule}},
        {"LINESTYLE 12 DOT", {rule}},
        {"LINESTYLE 3", {rule}},
        {"INVISIBLE", {count, rule}},
        {"INVISIBLE 255", {rule}},
    };
    for (const auto& [line, faults] : cases) {
        std::string expected;
        for (const std::string& fault : faults) expected += "(scrmaker.ini) " + fault + ": " + line + "\n";
        std::ostringstream console;
        // The closing words have no line end and must not cause a message of their own.
        read_script_settings(line + "\nthe last line", console);
        EXPECT_EQ(console.str(), expected) << line;
    }
}

TEST(ScriptSettings, TakesValuesAndFallsBackOnDefaults) {
    // FONT is found in the middle of a line, even behind a semicolon, and the later font wins. The
    // line type name is cut to 15 characters.
    std::string text =
        "FONT SIMPLEX\n; the FONT\tROMANS here\nLEFT_JUSTIFY 1.5 7\nRESCALE 2\nLINESTYLE 8 "
        "A_NAME_OF_OVER_15\n";
    for (int i = 0; i < 20; ++i) append_formatted(text, "LINE_THICKNESS %d 99 %d\n", 20 - i, i == 19 ? 2 : 1);
    std::ostringstream console;
    const ScriptSettings settings = read_script_settings(text, console);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(settings.font, "ROMANS");
    EXPECT_EQ(settings.text_width_factor, 1.5);
    EXPECT_EQ(settings.line_types[7], "A_NAME_OF_OVER_");
    // The ranges start at 20, 19 and so on down to 1. Only the twentieth holds 1.5, so all twenty
    // must be kept; 2.5 is in the last two, and the earlier one wins.
    EXPECT_EQ(settings.thickness_of(1.5)->colour, 2);
    EXPECT_EQ(settings.thickness_of(2.5)->colour, 1);

    // A refused value does not leave the earlier good one in place: ROMANS, 1.5, 7 and 2 all go
    // back to the defaults.
    const ScriptSettings reset =
        read_script_settings(text + "FONT X\nLEFT_JUSTIFY 0\nRESCALE 100001\n", console);
    EXPECT_EQ(reset.font, "MONOTXT");
    EXPECT_EQ(reset.text_width_factor, 0.8);
    EXPECT_EQ(reset.left_justify_colour, 0);
    EXPECT_EQ(reset.rescale, 1.0);
}

}  // namespace
}  // namespace moxten
