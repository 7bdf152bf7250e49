/*
 * Runs the design file converter on small drawings in a folder of its own and checks the bytes it
 * writes. design() converts a drawing with an empty seed and cuts the output into elements, whose
 * accessors read fields at fixed byte offsets. only_element() adds the demand that there is
 * exactly one. The tests go from whole elements word for word to single rules about scale, runs,
 * angles and texts, and to the seed file and its errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "tools/dgnmaker/design_converter.h"
#include "tools/dgnmaker/design_file.h"
#include "tools/tool_folder.h"

namespace moxten {
namespace {

using testing::ElementsAre;

struct DesignElement {
    std::string bytes;

    int word(std::size_t at) const {
        // Words are stored low byte first. The casts keep bytes from 0x80 up from being extended
        // with their sign.
        return static_cast<unsigned char>(bytes.at(at)) | static_cast<unsigned char>(bytes.at(at + 1)) << 8;
    }
    // The high word comes first although each word has its low byte first: the bytes FF 7F 9C FF
    // read as 0x7FFFFF9C.
    int number(std::size_t at) const { return word(at) << 16 | word(at + 2); }

    int level() const { return bytes[0]; }
    int symbology() const { return word(34); }
    std::string text() const { return bytes.substr(60, static_cast<unsigned char>(bytes.at(58))); }

    // Of a line or a line string.
    std::vector<int> coordinates() const {
        std::vector<int> values;
        // A line has its points from byte 36. A line string has the number of its points there, so
        // they start at 38.
        for (std::size_t at = bytes[1] == 3 ? 36 : 38; at < bytes.size(); at += 4)
            values.push_back(number(at));
        return values;
    }

    std::string words() const {
        std::string shown;
        for (std::size_t at = 0; at < bytes.size(); at += 2) append_formatted(shown, "%04X ", word(at));
        return std::string(trimmed(shown));
    }
};

// Unless it says otherwise, at 100 UORs to the millimetre.
std::vector<DesignElement> design(const std::string& drawing, const std::string& scale = "2540",
                                  const std::string& thickness = "1") {
    ToolFolder folder;
    folder.write("A.DRA", drawing);
    folder.write("seed.dgs", "");
    EXPECT_EQ(folder.run(design_converter_main, {"A", "seed", "0", scale, thickness}), 0);
    EXPECT_EQ(folder.console, "");
    std::vector<DesignElement> elements;
    // The word 0xFFFF ends the elements. If it were missing, at() would throw at the end of the
    // bytes, so the loop cannot run on.
    for (DesignElement rest{folder.read("A.DGN")}; rest.word(0) != 0xFFFF;) {
        // The second word counts the words behind the first two: 0x18 gives 4 + 2 * 24 = 52 bytes.
        const std::size_t length = 4 + 2 * rest.word(2);
        elements.push_back({rest.bytes.substr(0, length)});
        rest.bytes.erase(0, length);
    }
    return elements;
}

DesignElement only_element(const std::string& drawing) {
    const auto elements = design(drawing);
    EXPECT_EQ(elements.size(), 1U) << drawing;
    return elements.at(0);
}

TEST(DesignFile, WritesEachKindOfElementWordForWord) {
    // The range at the front is offset by 0x80000000, the coordinates at the end are not. So x =
    // -1 mm, which is -100 units, shows as 7FFF FF9C in the range and as FFFF FF9C in the line.
    EXPECT_EQ(only_element("L -1 2 700 0.5 2 9 5 0.5 0 1 2\n").words(),
              "0305 0018 7FFF FF9C 8000 0032 0000 0000 8001 1170 8000 00C8 FFFF FFFF 0000 000A 0200 0022 "
              "FFFF FF9C 0000 00C8 0001 1170 0000 0032");
    EXPECT_EQ(only_element("PO 1 1 1 0 2 0\n V 2 3 4 1 63 0.125\n").words(),
              "043F 0019 8000 0064 8000 0064 0000 0001 8000 00C8 8000 012C FFFF FFFF 0000 000B 0200 000E "
              "0002 0000 0064 0000 0064 0000 00C8 0000 012C");
    EXPECT_EQ(only_element("CI 0.03 -0.01 0.08 2 1 1 7 0 3 0.5\n").words(),
              "1007 0026 7FFF FFFB 7FFF FFF7 0000 0000 8000 000B 8000 0007 FFFF FFFF 0000 0018 0200 0001 "
              "0005 7E40 0005 7E40 4200 0000 0000 0000 4180 0000 0000 0000 0000 0000 "
              "4140 0000 0000 0000 C080 0000 0000 0000");
    // Three characters are counted, but a space fills the last word: 4241 2043 is "ABC ".
    EXPECT_EQ(only_element("TE\n T 10 10 3 1.5 0 4 6 2 ABC\n").words(),
              "1106 001E 8000 03E8 8000 0352 0000 0000 8000 056E 8000 05AA FFFF FFFF 0000 0010 0200 0000 "
              "021F 0000 61A8 0000 C350 0000 0000 0000 03E8 0000 03E8 0003 4241 2043");
}

TEST(DesignFile, KeepsEveryBitOfALargeNumber) {
    EXPECT_EQ(long_to_vax_float(0), 0U);
    // This number needs 25 significant bits, one more than single precision holds, so its last bit
    // must reach the second half of the result.
    EXPECT_EQ(long_to_vax_float((1 << 24) + 1), 0x4C80'0000'8000'0000U);
    // The magnitude, 2 to the 31st, does not fit a 32-bit integer, so negating the number as one
    // would overflow.
    EXPECT_EQ(long_to_vax_float(INT32_MIN), 0xD000'0000'0000'0000U);
}

TEST(DesignFile, StartsWithTheSeedAndEndsOnABlock) {
    ToolFolder folder;
    // A carriage return, a line feed and 0x1A at the front would show if the seed were copied as
    // text instead of bytes.
    const std::string seed = "\r\n\x1A" + std::string(600, 's');
    folder.write("plant.txt", "");
    folder.write("seed.dgs", seed);
    EXPECT_EQ(folder.run(design_converter_main, {"plant.txt", "seed", "500"}), 0);
    // 500 bytes of seed and 2 of end mark need 10 zeros to fill 512. In the second run 510 and 2
    // fill the block exactly, and a whole block of zeros still follows.
    EXPECT_EQ(folder.read("plant.DGN"), seed.substr(0, 500) + "\xFF\xFF" + std::string(10, '\0'));
    EXPECT_EQ(folder.run(design_converter_main, {"plant.txt", "seed", "510"}), 0);
    EXPECT_EQ(folder.read("plant.DGN"), seed.substr(0, 510) + "\xFF\xFF" + std::string(512, '\0'));
}

TEST(DesignFile, RefusesASeedThatIsMissingShortOrTheOutput) {
    ToolFolder folder;
    folder.write("plant.DRA", "");
    folder.write("plant.DGN", "seed");
    const std::vector<std::array<std::string, 3>> cases = {
        {"none", "4", "Could not find Intergraph seed file none.dgs"},
        {"plant.DGN", "5", "Could not copy 5 bytes: seed file plant.DGN has 4"},
        {"plant.DGN", "-1", "Could not copy -1 bytes: seed file plant.DGN has 4"},
        {"plant.dgn", "4", "Could not open design file plant.DGN\nplant.DGN would replace an input file"},
    };
    for (const auto& [seed, bytes, message] : cases) {
        EXPECT_EQ(folder.run(design_converter_main, {"plant", seed, bytes}), 2);
        EXPECT_EQ(folder.console, message + "\n\a");
    }
    // The last case names the output in other letters, plant.dgn. The file must be refused before
    // it is opened for writing, or the seed would be lost.
    EXPECT_EQ(folder.read("plant.DGN"), "seed");
}

TEST(DesignFile, ScalesOutsideTheirRangeAreTheDefaults) {
    const std::string line = "L 0 0 25.4 0 1 1 1 1 0 1 2\n";
    // Both values lie just outside their ranges. The defaults show as 3200 units for 25.4 mm and a
    // weight of 8 for a thickness of 1 mm.
    const DesignElement by_default = design(line, "1.9", "10.1").at(0);
    EXPECT_THAT(by_default.coordinates(), ElementsAre(0, 0, 3200, 0));
    EXPECT_EQ(by_default.symbology(), 8 << 3);
    EXPECT_EQ(design(line, "2", "2").at(0).symbology(), 16 << 3);
    // Five times the default weight would be 40, but the field stops at 31.
    EXPECT_EQ(design(line, "2", "5").at(0).symbology(), 31 << 3);
}

TEST(DesignFile, BreaksAStreamAtItsGapsAndEndsItAtItsArrowhead) {
    // The gap from 40 to 43 splits the line, and the arrowhead of 4.5 mm ends the shaft at 95.5.
    // The text comes out first and the arrowhead before the last piece of the shaft.
    const auto elements = design("L 0 0 100 0 2 1 3 0.5 4.5 1 2\n H 40 0\n H 43 0\n T 1 1 2 2 0 1 1 2 S1\n");
    ASSERT_EQ(elements.size(), 4U);
    EXPECT_EQ(elements[0].text(), "S1");
    EXPECT_THAT(elements[1].coordinates(), ElementsAre(0, 0, 4000, 0));
    EXPECT_THAT(elements[2].coordinates(),
                testing::ElementsAreArray({9550, 0,   10000, 0, 9790, 47,  9550, 53,   9550,  -53,
                                           9790, -47, 10000, 0, 9550, 100, 9550, -100, 10000, 0}));
    EXPECT_EQ(elements[2].level(), 3);
    EXPECT_EQ(elements[2].symbology(), 0);
    EXPECT_THAT(elements[3].coordinates(), ElementsAre(4300, 0, 9550, 0));
}

TEST(DesignFile, LengthensOnlyPlainLinesThatAreLevelOrUpright) {
    // A thickness of 1 mm lengthens each end by half of it, 50 units, so 1000 to 5000 becomes 950
    // to 5050. A slanted line, a last field other than 0 and a PL record each prevent this.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"LN 10 10 10 50 1 1 1 1 0", {1000, 950, 1000, 5050}},
        {"LN 50 10 10 10 1 1 1 1 0", {5050, 1000, 950, 1000}},
        {"LN 10 10 11 50 1 1 1 1 0", {1000, 1000, 1100, 5000}},
        {"LN 10 10 10 50 1 1 1 1 0.2", {1000, 1000, 1000, 5000}},
        {"LN 10 10 10 12 1 1 1 1 3", {1000, 1000, 1000, 1200}},
        {"PL 10 10 10 50 1 1 1 1", {1000, 1000, 1000, 5000}},
    };
    for (const auto& [line, coordinates] : cases)
        EXPECT_EQ(only_element(line).coordinates(), coordinates) << line;
}

TEST(DesignFile, WritesAPolygonInRunsThatStartAtTrueVertices) {
    // A change of colour does not break a run, but a change of thickness does. The first run ends
    // at 1050, lengthened by 50, yet the second starts from the true vertex at 1000, less its own
    // 25. The edges on layer 64 and of colour 0 are left out.
    const auto runs = design(
        "PO 0 0 1 0 1 1\n V 10 0 1 1 3 1\n V 10 10 1 2 3 1\n V 20 10 1 1 3 0.5\n"
        " V 30 10 1 1 64 0.5\n V 40 10 1 0 3 0\n V 50 20 1 1 4 0\n");
    ASSERT_EQ(runs.size(), 3U);
    EXPECT_THAT(runs[0].coordinates(), ElementsAre(-50, 0, 1000, 0, 1000, 1050));
    EXPECT_THAT(runs[1].coordinates(), ElementsAre(975, 1000, 2025, 1000));
    EXPECT_THAT(runs[2].coordinates(), ElementsAre(4000, 1000, 5000, 2000));

    std::string long_polygon = "PO 1 1 1 0 0 0\n";
    for (int i = 2; i <= 60; ++i) append_formatted(long_polygon, " V %d %d 1 1 3 0\n", i, i);
    const auto halves = design(long_polygon);
    ASSERT_EQ(halves.size(), 2U);
    // The 60 vertices are split after 50. The second run repeats the fiftieth so that the line
    // stays joined, which makes 11 points.
    EXPECT_EQ(halves[0].word(36), 50);
    EXPECT_EQ(halves[1].word(36), 11);
    EXPECT_EQ(halves[1].coordinates().front(), 5000);
}

// At one UOR to the millimetre the first two points and the last two points each fall on one unit. The first
// end then asks for an upright line first, and the last end for a level one.
TEST(DesignFile, LengthensTheEndsOfARunWhereItsPointsCoincide) {
    const auto runs =
        design("PO 0 0 1 0 1 2\n V 0.3 0 1 1 1 2\n V 10 0 1 1 1 2\n V 10.3 0 1 1 1 2\n", "25.4");
    ASSERT_EQ(runs.size(), 1U);
    EXPECT_THAT(runs[0].coordinates(), ElementsAre(0, 1, 0, 0, 10, 0, 11, 0));
}

TEST(DesignFile, SweepsWholeDegreesCounterClockwise) {
    // The sweep is the first angle less the second, brought into one turn: 30 - 60 gives 330.
    // Equal angles make a full circle. Fractions are dropped, 30.7 to 30, except from a sweep of
    // less than one degree.
    const std::vector<std::pair<std::string, double>> cases = {
        {"30 60", 330}, {"60 30", 30},  {"30.7 0", 30},  {"0 360", 360},
        {"360 0", 360}, {"45 45", 360}, {"10.5 10", 0.5}};
    for (const auto& [angles, sweep] : cases) {
        EXPECT_EQ(only_element("CI 9 9 5 " + angles + " 1 1 0\n").number(40), sweep * 360000) << angles;
    }
}

TEST(DesignFile, JoinsTextsThatContinueEachOther) {
    const auto texts = [](const std::string& records) {
        std::vector<std::string> found;
        for (const DesignElement& element : design("TE\n" + records)) found.push_back(element.text());
        return found;
    };
    // "PUMP " has five characters of 2 mm, so the next text is expected at 10, and 10.1 is near
    // enough. B is too far off the line, C has another colour and D belongs to another TE record.
    EXPECT_THAT(texts(" T 0 0 2 2 0 1 1 2 PUMP \n T 10.1 0 2 2 0 1 1 1 -1\n T 14 0 2 2 0 1 1 2 A\n"
                      " T 16 0.3 2 2 0 1 1 4 B\n T 18 0.3 2 2 0 2 1 7 C\nTE\n T 20 0.3 2 2 0 2 1 7 D\n"),
                ElementsAre("PUMP -1A", "B", "C", "D"));
    EXPECT_THAT(texts(" T 0 0 2 2 90 1 1 2 AB\n T 0 4 2 2 90 1 1 2 C\n"), ElementsAre("ABC"));

    const std::string many(119, 'x');
    // An element holds 120 characters. Joining 119 and 2 would pass that, so they stay apart,
    // while a single text of 121 loses its last.
    EXPECT_THAT(texts(" T 0 0 2 1 0 1 1 2 " + many + "\n T 119 0 2 1 0 1 1 2 yz\n T 0 9 2 1 0 1 1 2 " + many +
                      "yz\n"),
                ElementsAre(many, "yz", many + "y"));
}

TEST(DesignFile, TurnsTheRangeOfATextAndChoosesItsFontByHeight) {
    // Without the turn the range would be 1000 to 1320 by 800 to 1600. Half a turn about (1000,
    // 1000) makes it 680 to 1000 by 400 to 1200.
    const DesignElement text = only_element("TE\n T 10 10 4 2 180 1 1 2 AB\n");
    EXPECT_EQ(text.bytes[36], 32);
    EXPECT_EQ(text.number(46), 180 * 360000);
    // The corners are truncated, and the sine of half a turn is not quite 0.
    EXPECT_NEAR(text.word(6), 680, 1);
    EXPECT_NEAR(text.word(10), 400, 1);
    EXPECT_NEAR(text.word(18), 1000, 1);
    EXPECT_NEAR(text.word(22), 1200, 1);
}

TEST(DesignFile, LeavesOutOtherTagsAndLayersWithoutALevel) {
    // Layer 63 still has a level, as the polygon in the first test shows; 64 and -1 have none.
    EXPECT_THAT(
        design("L 0 0 9 0 1 1 64 0 0 1 2\nLN 0 0 9 0 1 1 -1 0 0\nCI 9 9 5 0 0 1 64 0\n"
               "PL 0 0 9 0 1 1 64 0\n P 1 1 1 1 3\n T 0 0 2 2 0 1 64 2 A\n T 0 9 2 2 0 1 1 1 B\n"
               " T 0 19 2 2 0 1 1 6 C\n T 0 29 2 2 0 1 1 2 \nC  1 1 2 2 0 1 1 2 F\n S 1 1 2 2 0 1 4 V\n"),
        testing::IsEmpty());
}

}  // namespace
}  // namespace moxten
