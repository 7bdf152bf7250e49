// Nodes, connections and names, and the checks of the network.
#include <gmock/gmock.h>

#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Defines a second fluid for the tests that need one. Streams drawn with 11 as their last argument
// come out under SID=BRINE, so a drawing that mixes fluids needs these lines beside those of
// water().
const std::string brine = simulator_lines({"SDEF PROCESS ID=BRINE", "DS SALT"}, 12);

// Blocks are written from left to right and, at equal x, from the bottom up: 103 at (0,20) comes
// before 102 at (20,0), and 110 at (80,0) before SEWER at (80,20). The streams that meet at a
// point decide its kind: two in and one out make an ADDER, one in and two out a DIVIDER, two of
// each a HEADER, and one of each in different fluids an INTERCHANGE. One of each in the same fluid
// is an elbow and gets no block.
TEST(Generator, WritesEveryKindOfNodeInTheOrderOfThePoints) {
    // The number of a stream is the ID of its start, and the next number that of its end, but a
    // point that already exists keeps its first ID: the stream 103 runs from 103 to 102, not to
    // 104. A name belongs to the stream drawn just before it, and two names in a row join with a
    // blank. The split at (45,-0.05) lies 0.05 from one branch of the divider and about 0.17 from
    // the other, so it must land on the nearer one, as SR1.
    TestGeneration generation(water({"PRINT ALL"}) + brine +                                     //
                              stream({0, 0}, {20, 0}, 101) + name("FROM") + name("RIVER") +      //
                              stream({0, 20}, {20, 0}, 103) +                                    // an adder
                              stream({20, 0}, {30, 0}, 104) + stream({30, 0}, {40, 0}, 105) +    // an elbow
                              stream({40, 0}, {60, 0}, 106) + stream({40, 0}, {60, 0.5}, 107) +  // a divider
                              stream({60, 0.5}, {60, 0}, 108) + name("LOOP") +                   // a header
                              stream({60, 0}, {80, 20}, 108) + name("TO SEWER") +                //
                              stream({60, 0}, {80, 0}, 109) +
                              stream({80, 0}, {99, 0}, 110, 11) +  // another fluid
                              spec("WATER", {10, 0}, 5) + spec("WATER", {10, 10}, 0, SpecKind::SET_ZERO) +
                              spec("FLOW", {45, -0.05}, 40, SpecKind::SPLIT) + spec("FLOW", {70, 10}, 1) +
                              spec("SALT", {90, 0}, 2));
    // A source or sink takes its ID from the stream name without the leading FROM or TO. LOOP is
    // written on the second half of its stream, yet it also names the divider's outlet, because
    // names carry through the elbow at 108. The SALT value lies on the stream that leaves the
    // interchange, so it appears in that block and not among the SPECIFICATIONS.
    EXPECT_EQ(generation.run(),
              "SDEF PROCESS ID=W\n"
              "WATER\n"
              " PROCESS ID=BRINE\n"
              "DS SALT\n"
              "PRINT ALL\n"
              "\n"
              "PSTREAM   SID=W\n"
              "SOURCE   ID=RIVER\n"
              "                       FEED=\"FROM RIVER\"\n"
              "SOURCE   ID=103\n"
              "ADDER    ID=102        NINLETS=2\n"
              "                       IN1=\"FROM RIVER\"\n"
              "DIVIDER  ID=106        NOUTLETS=2\n"
              "                       OUT2=LOOP\n"
              "HEADER   ID=107        NINLETS=2 NOUTLETS=2\n"
              "                       IN2=LOOP\n"
              "                       OUT1=\"TO SEWER\"\n"
              "PSTREAM   SID=BRINE\n"
              "INTERCHANGE ID=110     NSTREAMS=1\n"
              "    SIDIN=W\n"
              "    SIDOUT=BRINE\n"
              "    SALT = 2\n"
              " ENDINTERCHANGE\n"
              "PSTREAM   SID=W\n"
              "SINK     ID=SEWER\n"
              "                       IN=\"TO SEWER\"\n"
              "PSTREAM   SID=BRINE\n"
              "SINK     ID=111\n"
              "\n"
              "FLOWSHEET, CONNECT\n"
              "RIVER             \"FROM RIVER\"      TO 102               \"FROM RIVER\"\n"
              "103               FEED              TO 102               IN2\n"
              "102               OUT               TO 106               IN\n"
              "106               OUT1              TO 107               IN1\n"
              "106               LOOP              TO 107               LOOP\n"
              "107               \"TO SEWER\"        TO SEWER             \"TO SEWER\"\n"
              "107               OUT2              TO 110               IN\n"
              "110               OUT               TO 111               IN\n"
              "ENDFLOWSHEET\n"
              "\n"
              "SPECIFICATIONS\n"
              "SET       [ RIVER \"FROM RIVER\" WATER ] = 5\n"
              "SET       [ 103 FEED WATER ] = 0\n"
              "SET       [ 106 SR1 ] = 40\n"
              "SET       [ 107 \"TO SEWER\" FLOW ] = 1\n"
              "ENDSPECIFICATIONS\n"
              "\n"
              "DEVICE NARROW\n");
    EXPECT_TRUE(generation.result.generation_ok);
    EXPECT_THAT(generation.told, ElementsAre());
}

// Stock is mixed with the rejects of a screen, heated by steam, and screened.
std::string stock_preparation() {
    using enum SpecKind;
    // The tag supplies the keyword that opens the unit's block, such as MIXER; units with a name
    // alone come out as GENUNIT in the tests below when they have both inlets and outlets.
    const auto equipment = [](double x, std::string_view id, std::string_view keyword) {
        return unit({x, 0}) + name(id) + tag(TagType::MOXTEN, keyword);
    };
    // These three points lie on the streams they are named after, which is how a value finds its
    // stream: (10,10) is the middle of the one from (0,10) to (20,10). Moving a stream means
    // moving its point too.
    const Point feed{10, 10};
    const Point steam{60, 30};
    const Point condensate{75, -20};

    std::string text = simulator_lines(
        {"SDEF PAPER ID=STOCK", "WATER", "SUSPENDED FIBRE", "TEMPERATURE", "ESTIMATE", "WATER=10"});
    // This fluid has no ID, so the expected text gives it ID = PROCESS1. Its lines also move up,
    // ahead of ESTIMATE, to stand with the other definitions.
    text += simulator_lines({"SDEF FLUID", "LIQUID WATER", "VAPOUR STEAM"}, 12);
    // Each unit is a square of side 20 with its lower left corner at (x,0). HX therefore covers x
    // from 60 to 80, and the steam that ends at (70,20) meets its top side.
    text += equipment(20, "M1", "MIXER") + equipment(60, "HX", "EXCHANGER") +
            equipment(100, "SCREEN", "SEPARATOR");
    text +=
        stream({0, 10}, {20, 10}, 101) + name("FROM MILL") + stream({40, 5}, {60, 5}, 103) + name("TUBEIN");
    text += stream({50, 40}, {70, 20}, 105, 11) + name("SHELLIN");
    text += stream({80, 5}, {100, 5}, 107) + name("TUBEOUT") + stream({75, 0}, {75, -30}, 109, 11);
    text += stream({120, 10}, {140, 10}, 111) + name("TO MACHINE");
    // The recycle takes three pieces and only the middle one is named. REJECTS still names both
    // the second outlet of SCREEN and the second inlet of M1, since the elbows at (110,-50) and
    // (30,-50) are traced through.
    text += stream({110, 0}, {110, -50}, 113) + stream({110, -50}, {30, -50}, 114) + name("REJECTS");
    // The tag has a position of its own, (32,-25), which returns in the T line of the report. The
    // stream itself is reported by its upstream port, SCREEN REJECTS, although the tag hangs on
    // the last piece.
    text += stream({30, -50}, {30, 0}, 115) + tag(TagType::FORMAT, "(#.# t/d)TON", 200, {32, -25});

    // The feed values are drawn in the reverse of the order expected in SPECIFICATIONS, which is
    // WATER, FIBRE, TEMPERATURE. The test thus shows that the order of drawing is not simply
    // copied.
    text += spec("TEMPERATURE", feed, 20) + spec("FIBRE", feed, 3) + spec("WATER", feed, 97);
    text += spec("PRESSURE", steam, 400) + spec("TEMPERATURE", steam, 150) + spec("PHASE", steam, 0, VAP);
    // The element frees STEAM on one stream, and its term sets a temperature on another. Only the
    // term leaves a line, SET [ HX OUT2 TEMPERATURE ] = 90; the freed variable is not mentioned.
    text += element("STEAM", steam, ControlKind::FREE) + term(SET, "TEMPERATURE", 90, condensate);
    // Where a value lies decides where it goes. (65,0) is on the box of HX, so HTEFF enters its
    // block; (90,5) is on a stream, so the temperature is set at the upstream port, HX TUBEOUT.
    // The phase of the condensate becomes PHASESHELL in the exchanger's block.
    text += spec("HTEFF", {65, 0}, 98) + spec("TEMPERATURE", {90, 5}, 55) + spec("PHASE", condensate, 0, LIQ);
    // The value gives the left side of the EQUATE and the term after it the right side, so the
    // term must follow directly. Neither 1 shows in the output.
    text += spec("PRESSURE", condensate, 1, EQUATE) + term(EQUATE, "PRESSURE", 1, steam);
    text += element("INSOLUBLE", {130, 10}, ControlKind::FREE) + term(SET, "CONSISTENCY", 4, {50, -50});
    // The split is drawn at (30,-20), close to the mixer, but belongs to the separator upstream.
    // REJECTS is its second outlet, hence SRS2.
    return text + spec("SOLUTION", {30, -20}, 10, SPLITS);
}

TEST(Generator, WritesAPlantOfTwoFluidsWithARecycle) {
    TestGeneration generation(stock_preparation());
    // The EXCHANGER line ends in blanks that are part of the comparison. It stands in an ordinary
    // literal between two raw ones, where the blanks are visible and stay in place.
    EXPECT_EQ(generation.run(), R"file(SDEF PAPER ID=STOCK
WATER
SUSPENDED FIBRE
TEMPERATURE
 FLUID
  ID = PROCESS1
LIQUID WATER
VAPOUR STEAM
ESTIMATE
WATER=10

PSTREAM   SID=STOCK
SOURCE   ID=MILL
                       FEED="FROM MILL"
MIXER    ID=M1         NINLETS=2
                       IN1="FROM MILL"
                       IN2=REJECTS
                       OUT=TUBEIN
PSTREAM   SID=PROCESS1
SOURCE   ID=105
                       FEED=SHELLIN
                       PHASE = VAPOUR
PSTREAM   SID=STOCK
)file"
                                "EXCHANGER ID=HX         \n"
                                R"file(    SIDTUBE=STOCK
    SIDSHELL=PROCESS1
                  PHASESHELL = LIQUID
    HTEFF = 98
PSTREAM   SID=PROCESS1
SINK     ID=110
PSTREAM   SID=STOCK
SEPARATOR ID=SCREEN     NINLETS=1 NOUTLETS=2
                       IN=TUBEOUT
                       OUT1="TO MACHINE"
                       OUT2=REJECTS
SINK     ID=MACHINE
                       IN="TO MACHINE"

FLOWSHEET, CONNECT
MILL              "FROM MILL"       TO M1                "FROM MILL"
M1                TUBEIN            TO HX                TUBEIN
105               SHELLIN           TO HX                SHELLIN
HX                TUBEOUT           TO SCREEN            TUBEOUT
HX                OUT2              TO 110               IN
SCREEN            "TO MACHINE"      TO MACHINE           "TO MACHINE"
SCREEN            REJECTS           TO M1                REJECTS
ENDFLOWSHEET

SPECIFICATIONS
SET       [ MILL "FROM MILL" WATER ] = 97
SET       [ MILL "FROM MILL" FIBRE ] = 3
SET       [ MILL "FROM MILL" TEMPERATURE ] = 20
SET       [ HX OUT2 TEMPERATURE ] = 90
SET       [ 105 SHELLIN TEMPERATURE ] = 150
SET       [ 105 SHELLIN PRESSURE ] = 400
SET       [ HX TUBEOUT TEMPERATURE ] = 55
EQUATE    [ HX OUT2 PRESSURE ]
        = [ 105 SHELLIN PRESSURE ]
SET       [ SCREEN SRS2 ] = 10
SET       [ SCREEN REJECTS CONSISTENCY ] = 4
ENDSPECIFICATIONS

REPGEN FILE = PLANT.RES
ALPHA "(' LN  0.0 0.0 0.0 0.001 1 0 0 0.1 0.0')"
FORMAT "(2X,A41,1X,'>',F10.1,'> t/d')"
VLIST  TONNAGE
SPRINT
SCREEN REJECTS
        "T   32.0  -25.0  2.50  2.00    0  7  90 4"
ENDREPGEN

DEVICE NARROW
)file");
    EXPECT_THAT(generation.told, ElementsAre());
}

TEST(Generator, AnInletTakesItsNameFromUpstreamOfADividerButNotOfAnAdder) {
    // MAIN passes the divider at (20,0) to both branches, so it names the inlet of the sink 103
    // and the first inlet of the adder 104. Behind the adder two streams have mixed, and the sink
    // 107 gets no IN line.
    TestGeneration generation(water() + stream({0, 0}, {20, 0}, 101) + name("MAIN") +
                              stream({20, 0}, {30, 20}, 102) + stream({20, 0}, {40, 0}, 103) +
                              stream({35, -20}, {40, 0}, 105) + stream({40, 0}, {60, 0}, 106));
    generation.fill_in().run();
    EXPECT_EQ(generation.between("SINK", "\nFLOWSHEET"),
              "SINK     ID=103\n"
              "                       IN=MAIN\n"
              "SOURCE   ID=105\n"
              "ADDER    ID=104        NINLETS=2\n"
              "                       IN1=MAIN\n"
              "SINK     ID=107\n");
}

TEST(Generator, AnEmptyDrawingGivesEmptySections) {
    // The two leading line breaks are the blank lines that otherwise follow the simulator's lines
    // and the blocks of the nodes.
    EXPECT_EQ(TestGeneration("").run(),
              "\n\nFLOWSHEET, CONNECT\nENDFLOWSHEET\n\nSPECIFICATIONS\nENDSPECIFICATIONS\n\nDEVICE NARROW\n");
}

TEST(Generator, ConnectsUnitsThroughElbowsToTheRightInlet) {
    // The stream from R1 drawn first starts higher, at y=15, and ends lower, at y=5, while the
    // other one bends at (40,30). Ports numbered by position would therefore not match on both
    // units.
    TestGeneration generation(water() + unit({0, 0}) + name("R1") + unit({60, 0}) + name("HX2") +
                              unit({120, 0}) + name("END") + stream({-20, 10}, {0, 10}, 101) +
                              stream({20, 15}, {60, 5}, 103) + stream({20, 5}, {40, 30}, 105) +
                              stream({40, 30}, {60, 15}, 106) + stream({80, 10}, {120, 10}, 108));
    // The ports of a unit count in the order in which their streams were drawn.
    generation.fill_in().run();
    EXPECT_EQ(generation.connections(),
              "101               FEED              TO R1                IN\n"
              "R1                OUT1              TO HX2               IN1\n"
              "R1                OUT2              TO HX2               IN2\n"
              "HX2               OUT               TO END               IN\n");
    EXPECT_THAT(generation.result.text, HasSubstr("\nSINK     ID=END\n\n"));
}

TEST(Generator, NamesAUnitAfterItsPartItsTagsAndOnSomeLayersItsPoint) {
    // The expected id includes the quotes that a name with a blank needs.
    struct Case {
        std::string items;
        std::string_view id;
    };
    const std::string box = unit({0, 0});
    // With UN 3 in the drawing, the ID of the unit's point is appended, or stands alone if there
    // is no name. An ID holds at most 15 characters here: the 15 letters are cut to 12 to make
    // room for 101.
    for (const Case& test : {Case{box + name("PUMP A"), "\"PUMP A\""},
                             {box + name("ABCDEFGHIJKLMN") + name("OP"), "ABCDEFGHIJKLMN"},
                             {part("X.PAR", "WEST", box + name("B")), "\"WEST B\""},
                             {"UN 3\n" + box + name("P"), "P101"},
                             {"UN 3\n" + box + name("ABCDEFGHIJKLMNO"), "ABCDEFGHIJKL101"},
                             {"UN 3\n" + box, "101"}}) {
        // The only stream leaves the box at (20,10), so each unit has no inlet and is written as a
        // SOURCE, and its point is 101.
        TestGeneration generation(water() + test.items + stream({20, 10}, {40, 10}, 101));
        EXPECT_THAT(generation.fill_in().run(), HasSubstr("\nSOURCE   ID=" + std::string(test.id) + '\n'));
    }
}

TEST(Generator, AStreamThatRunsOnThroughAUnitIsItsInletAndItsOutlet) {
    // The streams meet at (10,10), inside the box and not on its edge. That one point, 102, has to
    // serve as the inlet and the outlet without being told as an overlap.
    TestGeneration generation(water() + unit({0, 0}) + name("U") + stream({-20, 10}, {10, 10}, 101) +
                              stream({10, 10}, {40, 10}, 102));
    generation.fill_in().run();
    EXPECT_THAT(generation.told, ElementsAre());
    EXPECT_EQ(generation.connections(),
              "101               FEED              TO U                 IN\n"
              "U                 OUT               TO 103               IN\n");
}

TEST(Generator, WarnsOfOverlappingUnitsAndGoesOn) {
    // A covers x from 0 to 20 and B from 10 to 30, so the second stream starts at (15,20) on both.
    // B has no inlet stream of its own, which is why its port is IN0.
    TestGeneration generation(water() + unit({0, 0}) + name("A") + unit({10, 0}) + name("B") +
                              stream({-20, 10}, {0, 10}, 101) + stream({15, 20}, {15, 40}, 103));
    generation.fill_in().run();
    EXPECT_TRUE(generation.result.generation_ok);
    EXPECT_THAT(generation.told,
                testing::Contains(testing::StartsWith("WARNING:  Overlapping polygons detected at A OUT")));
    EXPECT_THAT(generation.connections(), HasSubstr("TO B                 IN0\n"));
}

// The units A and B touch where the stream 101 ends, which A then counts among its outlets before its own.
TEST(Generator, NamesAStreamByTheSamePortAfterAnOverlappingUnit) {
    TestGeneration generation(
        simulator_lines({"SDEF PROCESS ID=STM", "WATER", "STEAM", "TEMPERATURE", "PRESSURE"}) + unit({0, 0}) +
        name("A") + unit({20, 0}) + name("B") + stream({20, -20}, {20, 5}, 101) +
        stream({10, 10}, {10, 40}, 103) + stream({-20, 10}, {0, 10}, 105) +
        spec("PHASE", {10, 30}, 0, SpecKind::MIX) + spec("PRESSURE", {10, 30}, 5));
    generation.fill_in().run();
    EXPECT_THAT(generation.told, ElementsAre("WARNING:  Overlapping polygons detected at A OUT",
                                             "WARNING:  Overlapping polygons detected at B OUT"));
    // The port is OUT2 although the block says NOUTLETS=1: the block counts streams, while the
    // port number also counts the contact with B. PHASE2 and the SET line must use the same 2, or
    // they would refer to another port than the connection line does.
    EXPECT_THAT(generation.connections(),
                HasSubstr("A                 OUT               TO B                 IN0\n"
                          "A                 OUT2              TO 104               IN\n"));
    EXPECT_THAT(
        generation.result.text,
        HasSubstr("GENUNIT  ID=A          NINLETS=2 NOUTLETS=1\n                      PHASE2 = MIXED\n"));
    EXPECT_EQ(generation.specifications(), "SET       [ A OUT2 PRESSURE ] = 5\n");
}

// Units drawn over each other share their points, which each side of every point then lists them on.
TEST(Generator, CountsTheStreamsOfUnitsDrawnOverEachOther) {
    TestGeneration generation(water() + unit({0, 0}) + name("A") + unit({0, 0}) + name("B") +
                              stream({-20, 10}, {0, 10}, 101) + stream({-20, 0}, {0, 10}, 103) +
                              stream({20, 10}, {40, 10}, 105));
    generation.fill_in().run();
    // Both units must report the numbers of streams, two in and one out, and not count a shared
    // point once for each unit.
    for (const DrawItem* unit : generation.plant.drawing.elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        const UnitClassification& found = unit->as<UnitPolygon>().classification;
        EXPECT_EQ(found.inlet_count, 2);
        EXPECT_EQ(found.outlet_count, 1);
    }
}

// B lists A first among its inlets, where A's outlet touches it; its connection lines count the streams
// alone.
TEST(Generator, NumbersTheInletsOfAUnitInItsBlockAsItsConnectionLinesDo) {
    TestGeneration generation(water() + unit({0, 0}) + name("A") + unit({20, 0}) + name("B") +
                              stream({20, -20}, {20, 5}, 101) + stream({10, 10}, {10, 40}, 103) +
                              stream({-20, 10}, {0, 10}, 105) + stream({30, -20}, {30, 0}, 107) + name("X") +
                              stream({35, -20}, {35, 0}, 109) + stream({40, 10}, {60, 10}, 111));
    generation.fill_in().run();
    // X is the second stream to enter B, after 101 and before 109. Counting the contact with A as
    // well would make it IN3 and disagree with the connection lines.
    EXPECT_THAT(generation.result.text, HasSubstr("GENUNIT  ID=B          NINLETS=3 NOUTLETS=1\n" +
                                                  std::string(23, ' ') + "IN2=X\n"));
    EXPECT_THAT(generation.connections(),
                HasSubstr("101               FEED              TO B                 IN1\n"));
    EXPECT_THAT(generation.connections(),
                HasSubstr("109               FEED              TO B                 IN3\n"));
}

TEST(Generator, LeavesOutWhatLiesOnDormantLayers) {
    // The NA lines make the layers 5 and 205 dormant. If the stream on 5 counted, (20,0) would be
    // a divider; without it the point is an elbow, and the value at (30,0) is traced back through
    // it to 101 FEED.
    TestGeneration generation(
        "NA 5\nNA 205\n" + water() + stream({0, 0}, {20, 0}, 101) + stream({20, 0}, {40, 0}, 102) +
        stream({20, 0}, {20, 40}, 103, 5) + tag(TagType::FORMAT, "(#)F") + unit({10, 40}, 20, 5) +
        name("OFF") + tag(TagType::VARIABLE, "V") + spec("WATER", {30, 0}, 1) +
        element("WATER", {10, 0}, ControlKind::BOTH, 205) + term(SpecKind::SET, "WATER", 2));
    generation.run();
    EXPECT_THAT(generation.told, ElementsAre());
    EXPECT_EQ(generation.between("PSTREAM", "\nFLOWSHEET"),
              "PSTREAM   SID=W\nSOURCE   ID=101\nSINK     ID=103\n");
    EXPECT_EQ(generation.specifications(), "SET       [ 101 FEED WATER ] = 1\n");
    EXPECT_THAT(generation.result.text, Not(HasSubstr("SPRINT")));
}

TEST(Generator, AUnitWhoseStreamsAreAllDormantNeedsNoName) {
    // The same kind of nameless box stops the generation when a stream on an active layer reaches
    // it, as a case further down shows.
    TestGeneration generation("NA 5\n" + water() + unit({20, 0}) + stream({0, 10}, {20, 10}, 101, 5));
    EXPECT_THAT(generation.run(), HasSubstr("FLOWSHEET, CONNECT\nENDFLOWSHEET"));
    EXPECT_THAT(generation.told, ElementsAre());
}

TEST(Generator, TracingEndsOnARingOfStreams) {
    const std::string ring = water() + stream({0, 0}, {20, 0}, 101) + stream({20, 0}, {20, 20}, 102) +
                             tag(TagType::FORMAT, "(#)F") + stream({20, 20}, {0, 0}, 103);
    // Every point of the ring is an elbow, so a search upstream for a node never meets one and has
    // to stop by itself. The tagged stream is then reported by its own start, 102 OUT.
    TestGeneration closed(ring);
    EXPECT_THAT(closed.run(), HasSubstr("SPRINT\n102 OUT\n"));

    // The extra stream turns (20,20) into a divider, whose first outlet runs round the ring and
    // back into its own inlet.
    TestGeneration tapped(ring + stream({20, 20}, {40, 20}, 103));
    tapped.fill_in().run();
    EXPECT_EQ(tapped.connections(),
              "103               OUT1              TO 103               IN\n"
              "103               OUT2              TO 104               IN\n");

    // The ring leaves 103 and enters it again, so the name RING occurs twice at that one node,
    // which counts as a duplicate.
    TestGeneration named(ring + name("RING") + stream({20, 20}, {40, 20}, 103));
    named.fill_in().run();
    EXPECT_THAT(named.told, ElementsAre("Stream name RING is not unique for current unit; please retag"));
}

// Each case breaks one rule. Among them: a point where several streams only end or only start is
// an error, since a source or sink has just one stream, and a name may occur only once at a unit.
TEST(Generator, EachFaultOfTheNetworkStopsItWithItsOwnMessage) {
    struct Case {
        std::string items;
        std::vector<std::string> told;
    };
    const std::string feed = stream({-20, 10}, {0, 10}, 101);
    const std::string product = stream({20, 10}, {40, 10}, 103);
    // The triangle is written out by hand because its sides must differ: one of its V lines has 13
    // where the other two have 3. The feed meets it at (0,10), on the side along x=0.
    const std::vector<Case> cases = {
        {stream({1, 2}, {9, 2}, 101, 131),
         {"Check layers of point ID=101 at (1.0,2.0) !",
          "No flow components have been defined on Line layers 30-39,130-139"}},
        {feed + stream({-20, 20}, {0, 10}, 103, 11) + stream({0, 10}, {20, 10}, 104),
         {"PROCESS LAYERS WRONG: POINT ID=102 at (0.0,10.0) #IN=2 #OUT=1"}},
        {feed + "PO 0 0 1 0 0 1\n V 20 0 1 1 3 1\n V 0 20 1 1 13 1\n V 0 0 1 1 3 1\n" + name("U"),
         {"POLYGON PROCESS LAYERS WRONG: at point ID=102 at (0.0,10.0)"}},
        {feed + stream({20, 10}, {40, 10}, 103, 11) + unit({0, 0}) + name("U"),
         {"PROCESS CONNECTION LAYERS WRONG: POLYGON U (1st point ID=102)"}},
        {feed + stream({-20, 20}, {0, 10}, 103),
         {"# CONNECTIONS WRONG: POINT ID=102 at (0.0,10.0) #IN=2 #OUT=0"}},
        {feed + stream({-20, 10}, {0, 20}, 103),
         {"# CONNECTIONS WRONG: POINT ID=101 at (-20.0,10.0) #IN=0 #OUT=2"}},
        {feed + stream({-20, 5}, {0, 5}, 103) + unit({0, 0}) + name("U"),
         {"# CONNECTIONS WRONG: POLYGON U #IN=2 #OUT=0"}},
        {feed + unit({0, 0.5}), {"WARNING: No name on Polygon with vertices at (0,0.5)"}},
        {unit({7, 8}) + tag(TagType::VARIABLE, "V"), {"WARNING: No name on Polygon with vertices at (7,8)"}},
        {feed + name("A") + product + name("A") + unit({0, 0}) + name("U"),
         {"Stream name A is not unique for current unit; please retag"}},
    };
    for (const Case& test : cases) {
        // The brine lines are there so that streams drawn with 11 have a fluid. Those cases then
        // fail for mixing fluids and not for lacking components, which only the first case, with
        // 131, is about.
        TestGeneration generation(water() + brine + test.items);
        // The text must stop short of FLOWSHEET even when the message begins with WARNING, as it
        // does for a unit without a name. The overlap warning above, by contrast, leaves
        // generation_ok true.
        EXPECT_THAT(generation.fill_in().run(), Not(HasSubstr("FLOWSHEET")));
        EXPECT_EQ(generation.told, test.told);
        EXPECT_FALSE(generation.result.generation_ok);
    }
}

TEST(Generator, MakesTheLayersOfControlElementsVisible) {
    TestGeneration generation("IN 201\nIN 7\n");
    generation.run();
    // The first run makes layer 201 visible and repaints. The second finds nothing left to change,
    // so the count stays at 1.
    generation.run();
    EXPECT_EQ(generation.repaints, 1);
    EXPECT_TRUE(generation.plant.drawing.layers.visible(201));
    EXPECT_FALSE(generation.plant.drawing.layers.visible(7));
}

TEST(InputFile, IsFramedByTheLeadingTextLinesOfTheSavedDrawing) {
    // TT lines go before the body and TB lines after it, and RUN closes the input. A TT after the
    // first TB ends the leading lines, so neither it nor the TB behind it is used. Only one blank
    // after the TB is dropped, which leaves END indented, and each ? becomes the file name without
    // its extension.
    EXPECT_EQ(
        framed_simulator_input("body\n", "TT TITLE ?\nTT\nTB  END ?.OUT\nTT late\nTB later\n", "PLANT.DRA"),
        "TITLE PLANT\n\nbody\n END PLANT.OUT\nRUN\n");
    // With nothing before the dot there is no name to insert, so the ? stays. The E line ends the
    // leading lines, and the TB after it is ignored.
    EXPECT_EQ(framed_simulator_input("", "TB ?\nE 0 0 1 1\nTB no\n", ".DRA"), "?\nRUN\n");

    // The simulator reads lines longer than those of a drawing file's texts.
    const std::string wide(90, '-');
    EXPECT_EQ(framed_simulator_input("", "TT " + wide + " ?\nTB ?" + wide + "\n", "PLANT.DRA"),
              wide + " PLANT\nPLANT" + wide + "\nRUN\n");

    // The name is cut at its first dot, not its last. Without a dot, or with nothing before it, a
    // fixed name is used instead.
    EXPECT_EQ(data_file_name("PLANT.A.DRA"), "PLANT.DAT");
    EXPECT_EQ(data_file_name("PLANT"), "NORVAKE.DAT");
    EXPECT_EQ(data_file_name(".DRA"), "NORVAKE.DAT");
}

}  // namespace
}  // namespace moxten
