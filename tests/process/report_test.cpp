/*
 * Follows format tags from the drawing into the simulator's report: first the conversion of a
 * single format text, then the grouped report of a whole flowsheet, and last the file that shows
 * the stream names on the drawing. The points given to the tags come back in the expected lines as
 * the places of the results, so each result can be traced to its tag. The report and the names
 * file are compared as whole text, so spacing and line order count as well.
 */
#include "process/generator/report.h"

#include <gmock/gmock.h>

#include "process/generator/format_line.h"
#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;
using testing::ElementsAre;

std::string format(std::string_view text, Point at, int layer = 200) {
    return tag(TagType::FORMAT, text, layer, at);
}

// The digits after a field's point set the decimals: #.## gives F10.2 and a bare # gives F10.0,
// while eleven decimals are cut to nine. Letters after the closing bracket, such as TEMP, stay out
// of the statement. An apostrophe is doubled because the text stands within quotes.
TEST(FormatStatement, TurnsFieldsIntoDescriptorsBetweenMarkers) {
    // The last three cases test the line break at 80 characters, 19 of which are the fixed
    // beginning. With '>' the sixth descriptor ends at 79, so the opening quote still fits and the
    // literal is split after it. One more letter fills the line exactly, and with two the sixth
    // descriptor moves down whole.
    for (const auto& [text, converted] :
         {std::pair("(#.## t/d)TEMP", "'>',F10.2,'> t/d')"),
          {"(#/#.##/#)", "'>',F10.0,'/',F10.2,'/',F10.0,'>')"},
          {"(  T=.# No. #%)", "'T=>',F10.1,'> No. >',F10.0,'%>')"},
          {"(#.###########)", "'>',F10.9,'>')"},
          {"(# ft')", "'>',F10.0,'> ft''')"},
          {"(#/#/#/#/#/#/#)", "'>',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'\n/',F10.0,'>')"},
          {"(a#/#/#/#/#/#)", "'a>',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,\n'>')"},
          {"(ab#/#/#/#/#/#)", "'ab>',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'/',F10.0,'/',\nF10.0,'>')"}}) {
        EXPECT_EQ(format_statement(text), std::string("FORMAT \"(2X,A41,1X,") + converted + '"');
    }
}

TEST(Report, GroupsTheFormatsAndPlacesEachResultAtItsTag) {
    // T on stream 101 and TE on stream 103 both mean TEMPERATURE and share one block, though
    // another tag stands between them. T on stream 105, which is on layer 10 with the second set
    // of simulator lines, becomes TOTALSOLN and needs its own.
    TestGeneration generation(
        water({"RATIO ID=FLOWRATE", "TEMPERATURE"}) + simulator_lines({"SDEF FOOD ID=F", "DS VFLOWS"}, 10) +
        stream({0, 10}, {20, 10}, 101) + format("(#)T", {1, 2}) + format("(#/#)W,Q,FLOWR", {3, 4}, 50) +  //
        stream({40, 10}, {60, 10}, 103) + name("HOT") + format("(#)TE", {5, 6}, 150) +
        format("no bracket", {}) + stream({0, 50}, {20, 50}, 105, 10) + format("(#)VFLOW", {7, 8}) +
        format("(#)T", {9, 10}) +  //
        unit({20, 0}) + name("HEATER") + tag(TagType::VARIABLE, "COST") + format("(#.#)DU", {11, 12}) +
        format("(#.#)C", {13, 14}) + format("(#.#)X", {15, 16}) +  //
        "TE\n" + tag(TagType::TEXT, "Al's ?filename? ?DAY?Month_name", 2, {17, 18}) +
        tag(TagType::TEXT, "why?") + tag(TagType::TEXT, "?YEAR-?MONTH ?HR:?MIN", 200, {19, 20}));
    generation.clock.date = {1993, 6, 30, 7, 5};
    generation.fill_in().run();
    EXPECT_EQ(generation.between("REPGEN", "DEVICE"),
              "REPGEN FILE = PLANT.RES\n"
              "ALPHA \"(' LN  0.0 0.0 0.0 0.001 1 0 0 0.1 0.0')\"\n"
              "ALPHA \"('  T   17.0   18.0  2.50  2.00    0  7   3 4',1x,\n"
              "       'Al''s PLANT? 30June')\"\n"
              "ALPHA \"('  T   19.0   20.0  2.50  2.00    0  7  90 4',1x,\n"
              "       '1993-6 07:05')\"\n"
              "FORMAT \"(2X,A41,1X,'>',F10.0,'>')\"\n"
              "VLIST  TEMPERATURE\n"
              "SPRINT\n"
              "101 FEED\n"
              "        \"T    1.0    2.0  2.50  2.00    0  7  90 4\"\n"
              "HEATER HOT\n"
              "        \"T    5.0    6.0  2.50  2.00    0  7  50 4\"\n"
              "FORMAT \"(2X,A41,1X,'>',F10.0,'/',F10.0,'>')\"\n"
              "VLIST  WATER FLOWRATE\n"
              "SPRINT\n"
              "101 FEED\n"
              "        \"T    3.0    4.0  2.50  2.00    0  7  51 4\"\n"
              "FORMAT \"(2X,A41,1X,'>',F10.0,'>')\"\n"
              "VLIST  VFLOW\n"
              "SPRINT\n"
              "105 FEED\n"
              "        \"T    7.0    8.0  2.50  2.00    0  7  90 4\"\n"
              "FORMAT \"(2X,A41,1X,'>',F10.0,'>')\"\n"
              "VLIST  TOTALSOLN\n"
              "SPRINT\n"
              "105 FEED\n"
              "        \"T    9.0   10.0  2.50  2.00    0  7  90 4\"\n"
              "FORMAT \"(2X,A41,1X,'>',F10.1,'>')\"\n"
              "PRINT\n"
              "HEATER DUTY\n"
              "        \"T   11.0   12.0  2.50  2.00    0  7  90 4\"\n"
              "_HEATER COST\n"
              "        \"T   13.0   14.0  2.50  2.00    0  7  90 4\"\n"
              "\n"
              "        \"T   15.0   16.0  2.50  2.00    0  7  90 4\"\n"
              "ENDREPGEN\n\n");
    // An unknown variable is told but does not fail the run: W and FLOWR still make their block
    // without Q, and X leaves an empty line where its name would stand.
    EXPECT_THAT(generation.told, ElementsAre("no such variable Q in format (#/#)W,Q,FLOWR at 3,4",
                                             "no such variable X in format (#.#)X at 15,16"));
    EXPECT_TRUE(generation.result.generation_ok);
}

TEST(FormatNamesFile, MovesEachNameAcrossItsTagAndKeepsItsNumbersApart) {
    TestDrawing plant(stream({0, 10}, {20, 10}, 101) + format("(#)F", {5, 20005}) +
                      " T 5 6 2.5 2 90 7 200 3 (#)W\n");
    const Flowsheet flowsheet(plant.drawing, plant.files, "", "PLANT.DRA");
    // Each name moves by 5, twice the text height of 2.5: down from 20005 for the level tag, and
    // from x 5 to 10 for the one turned by 90. Since 20000.0 fills its column of seven characters,
    // an extra space must part it from the number before.
    EXPECT_EQ(write_format_names(flowsheet, 33, 2.0).text,
              "LN  0.0 0.0 0.0 0.001 1 0 0 0.1 0.0\n"
              " T    5.0 20000.0  2.50  2.00    0  7  33 4 101 FEED\n"
              " T   10.0    6.0  2.50  2.00   90  7  33 4 101 FEED\n");
}

}  // namespace
}  // namespace moxten
