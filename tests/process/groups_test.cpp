// Parts that have a group file, and units that have VARIABLE tags.
#include <gmock/gmock.h>

#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// DIL FACTOR is a NEW variable inside the block and is asked for when it is missing. LOSS, a
// RATIO, can be set but is not asked for, and neither is LATE, which stands behind ENDBLOCK.
const std::string wash_group =
    "GROUP ID=WASH\n"
    "BLOCK ID=WASHDATA\n"
    "   NEW  ID = \"DIL FACTOR\"\n"
    "   RATIO GRID=2 ID=LOSS\n"
    " ENDBLOCK\n"
    "NEW ID=LATE\n";

// Two units in a row, 60 long in all, and an element of their own.
std::string washer(double x, int id) {
    // Lies between x and x + 60, so callers can join streams at either end at y 10. OWN belongs to
    // the second unit, and its specification at x + 50 stands on that unit.
    return unit({x, 0}) + name("WASH1") + stream({x + 20, 10}, {x + 40, 10}, id) + unit({x + 40, 0}) +
           name("WASH2") + tag(TagType::VARIABLE, "OWN") + spec("OWN", {x + 50, 0}, 1);
}

TEST(Groups, EachInstanceIsOneLineAndTheFileIsCopiedOnce) {
    // The first part covers x 20 to 80 and the second 100 to 160. By their x, the specifications
    // at 70 and 110 go to A and B, and the LOSS term at 150 goes to B. The two spellings of the
    // part file must lead to one group.
    TestGeneration generation(
        water() + part("WASH.PAR", "A", washer(20, 201)) + part("wash.par", "B", washer(100, 203)) +
            stream({0, 10}, {20, 10}, 101) + stream({80, 10}, {100, 10}, 103) + name("MAT") +
            stream({160, 10}, {180, 10}, 105) + spec("DIL FACTOR", {70, 0}, 2) +
            spec("DIL FACTOR", {110, 0}, 3) + element("WATER", {10, 10}, ControlKind::FREE) +
            term(SpecKind::SET, "LOSS", 4, {150, 20}),
        {{"wash.grp", wash_group}});
    generation.run();
    EXPECT_THAT(generation.told, ElementsAre());
    // A unit is called by its instance and what follows the part name, so WASH2 in A becomes A2.
    // The streams 201 and 203 inside the parts are missing from the flowsheet because the group
    // stands for them.
    EXPECT_EQ(generation.between("WATER\n", "DEVICE"),
              "WATER\n\n" + wash_group +
                  "\n"
                  "\n"
                  "PSTREAM   SID=W\n"
                  "SOURCE   ID=101\n"
                  "USEGROUP ID=A GROUP=WASH\n"
                  "BLOCK    ID=_A2\n"
                  "          NEW      ID=OWN\n"
                  " ENDBLOCK\n"
                  "USEGROUP ID=B GROUP=WASH\n"
                  "BLOCK    ID=_B2\n"
                  "          NEW      ID=OWN\n"
                  " ENDBLOCK\n"
                  "SINK     ID=106\n"
                  "\n"
                  "FLOWSHEET, CONNECT\n"
                  "101               FEED              TO A1                IN\n"
                  "A2                MAT               TO B1                MAT\n"
                  "B2                OUT               TO 106               IN\n"
                  "ENDFLOWSHEET\n"
                  "\n"
                  "SPECIFICATIONS\n"
                  "SET       [ BDATA LOSS ] = 4\n"
                  "SET       [ ADATA \"DIL FACTOR\" ] = 2\n"
                  "SET       [ BDATA \"DIL FACTOR\" ] = 3\n"
                  "ENDSPECIFICATIONS\n\n");
}

TEST(Groups, APartWithoutStreamsIsUsedAndItsNewVariablesAreAskedForOnce) {
    TestGeneration generation(
        water() + part("WASH.PAR", "A",
                       unit({0, 0}) + unit({40, 0}) + name("WASH2") + tag(TagType::VARIABLE, "COST A")),
        {{"WASH.GRP", wash_group}});
    generation.fill_in().run();
    // DIL FACTOR comes from the group file and is asked for once although the part has two units.
    // COST A comes from the tag on the second unit.
    EXPECT_THAT(generation.free, ElementsAre("DIL FACTOR", "COST A"));
    // No stream touches the part, and it is used all the same. The blank in COST A calls for
    // quotes.
    EXPECT_EQ(generation.between("USEGROUP", "\nFLOWSHEET"),
              "USEGROUP ID=A GROUP=WASH\nBLOCK    ID=&A2\n          NEW      ID=\"COST A\"\n ENDBLOCK\n");
}

TEST(Groups, ALongConnectionIsBrokenBeforeItsSecondHalf) {
    TestGeneration generation(water() + part("G.PAR", "ABCDEFGHIJKLMNO", unit({0, 0}) + name("G12345")) +
                                  part("G.PAR", "PQRSTUVWXYZABCD", unit({40, 0}) + name("G1234567890")) +
                                  stream({20, 10}, {40, 10}, 101) + name("STREAM-NUMBER-1"),
                              {{"G.GRP", ""}});
    generation.fill_in().run();
    // The instance names have 15 letters and the digits of the unit names are added to them, which
    // makes the line too long. It is broken before TO, so each half keeps its end and its stream
    // name together.
    EXPECT_EQ(
        generation.connections(),
        "ABCDEFGHIJKLMNO12345 STREAM-NUMBER-1 \n          TO PQRSTUVWXYZABCD1234567890 STREAM-NUMBER-1\n");
}

TEST(Groups, APartFileIsTheOneInstanceOfItself) {
    // The third argument names the drawing itself as WASH.PAR, so there is no part in it to give
    // an instance name, and WASH serves as both ID and GROUP.
    TestGeneration generation(water() + stream({0, 10}, {20, 10}, 101) + washer(20, 201),
                              {{"WASH.GRP", "BLOCK ID=WASH\n"}}, "WASH.PAR");
    generation.fill_in().run();
    EXPECT_THAT(generation.result.text,
                HasSubstr("SOURCE   ID=101\nUSEGROUP ID=WASH GROUP=WASH\nBLOCK    ID=_WASH2\n"));
    // With WASH as the instance, the unit keeps its full name WASH1.
    EXPECT_EQ(generation.connections(), "101               FEED              TO WASH1             IN\n");
}

TEST(Groups, APartNameCannotReachOutsideTheLibrary) {
    // The group files lie at the paths these names would lead to. If a directory before the name,
    // with either slash, reached the lookup, SECRET would be copied into the result.
    for (const std::string_view part_name : {"../X.PAR", "..\\X.PAR", "S/X.PAR"}) {
        TestGeneration generation(water() + part(part_name, "A", unit({0, 0})),
                                  {{"../X.GRP", "SECRET"}, {"S/X.GRP", "SECRET"}});
        EXPECT_THAT(generation.run(), Not(HasSubstr("SECRET")));
    }
}

}  // namespace
}  // namespace moxten
