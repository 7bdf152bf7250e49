/*
 * Feeds short drawing texts to the reader and checks the model, the messages and the view that
 * come out. Many tests build a TestDrawing from a text and compare items(), which writes the model
 * back as records, with an expected text. Note that item(index) counts from 0, while
 * listener.drawn counts from 1. Later tests read one part text in the merge and insert modes,
 * which differ in the settings, markers and connections they take over, and the last ones check
 * the group file lookup and the memory limit.
 */
#include "model/file/reader.h"

#include <random>

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/file/group_files.h"
#include "support/invariants.h"
#include "support/temp_folder.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A square from (10,0) to (30,20). The PO record gives the first vertex and the last V record
// returns to it, so it is read as five vertices.
const std::string unit =
    "PO 10 0 1 0 0 1\n V 30 0 1 1 3 1\n V 30 20 1 1 3 1\n V 10 20 1 1 3 1\n V 10 0 1 1 3 1\n";
// Ends at (15,10), inside the square of unit, so it is an inlet of that unit once both are
// connected. The last two numbers are its point ids.
const std::string feed = "L 0 10 15 10 1 6 1 0.1 3 101 102\n";

std::string unrecognised(const std::string& line) {
    return "Unrecognized line in input file: " + line;
}

// The L record is about 0.22 long and is dropped, so the H after it has no line to belong to and
// is reported too. The LN of length 0.001 is kept, as this limit does not hold for it. Of the
// sixty letters Z the message holds 42.
TEST(Reader, ReportsWhatItCannotUseAndGoesOn) {
    TestDrawing plant(" H 1 2\nL 10 10 10.2 10.1 1 6 1 0.1 3 1 2\n H 3 4\n\nX\nOR 1 2\n G 1 2 3 4\n" +
                      std::string(60, 'Z') + "\nLN 0 0 0.001 0 1 4 5 0.1 0");
    EXPECT_THAT(
        plant.listener.messages,
        ElementsAre(unrecognised(" H 1 2"), "close to zero length line (10.000,10.000) (10.200,10.100) read",
                    unrecognised(" H 3 4"), unrecognised("\n "), unrecognised("X"), unrecognised("OR 1 2"),
                    unrecognised(" G 1 2 3 4"), unrecognised(std::string(42, 'Z'))));
    EXPECT_EQ(plant.items(), "LN 0 0 0.001 0 1 4 5 0.1 0\n");
}

// A gap needs two H records: the third H of the first case and the lone one after the next line
// are dropped without a message. That next line also takes the attributes it leaves out from the
// line before, and the next free ids, 103 and 104.
TEST(Reader, MakesASoundModelOfUnsoundRecords) {
    struct Case {
        std::string text;
        std::string items;
        std::vector<std::string> messages;
    };
    // A part still open at the end gets an end with the placement 1 1 0 0 0. A start vanishes when
    // nothing, another start or its own end follows it directly. The end named C closes B: the
    // name comes from the start, the placement from the end.
    const Case cases[] = {
        {feed + " H 1 10\n H 2 10\n H 3 10\nL 0 0 9 0\n H 4 0\n",
         feed + " H 1 10\n H 2 10\nL 0 0 9 0 1 6 1 0.1 3 103 104\n",
         {}},
        {"PA start of A\nTE\n", "PA start of A\nTE\nPA end of A 1 1 0 0 0\n", {}},
        {"TE\nPA start of A\n", "TE\n", {}},
        {"PA start of A\nPA start of B\nTE\nPA   end of C 2 3 4 5 6\n",
         "PA start of B\nTE\nPA end of B 2 3 4 5 6\n",
         {}},
        {"PA start of A\nPA   end of A\n T 1 2\n", "", {unrecognised(" T 1 2")}},
        {"PA start of A\nTE\nPA start of B\nTE\nPA   end of B\n",
         "PA start of A\nTE\nPA end of A 1 1 0 0 0\nPA start of B\nTE\nPA end of B 1 1 0 0 0\n",
         {"found no end of Part named A, ending was inserted before the next part"}},
        {"TE\nPA   end of A 1 1 0 0 0\n",
         "TE\n",
         {"end of a Part named A was found, there was no start to it; end ignored"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestDrawing plant(c.text);
        EXPECT_EQ(plant.items(), c.items);
        EXPECT_EQ(plant.listener.messages, c.messages);
        EXPECT_EQ(broken_invariants(plant.drawing.elements), "");
    }
}

// Both names are cut to 15 characters. The first S takes the position 1 2 of its C record in place
// of its own 8 9; the second S keeps 8 9.
TEST(Reader, CutsNamesAndPutsTheFirstSpecificationOfACombinedElementAtItsPlace) {
    TestDrawing plant(
        "C 1 2 2 2 0 4 201 4 ABCDEFGHIJKLMNOPQRST\n S 8 9 2 2 0 5 1 abcdefghijklmnopqrst\n S 8 9 2 2 0 5 1 "
        "X\n");
    EXPECT_EQ(plant.items(),
              "C 1 2 2 2 0 4 201 4 ABCDEFGHIJKLMNO\n S 1 2 2 2 0 5 1 abcdefghijklmno\n S 8 9 2 2 0 5 1 X\n");
}

// The extents are 5000 wide, which makes the view coarse, yet the feed's end and the next line's
// start, 0.25 apart, must stay two points.
TEST(Reader, DrawsAndConnectsAtItsOwnToleranceWhateverTheView) {
    TestDrawing plant("E 0 0 5000 5000\n" + feed +
                      "L 15.25 10 40 10 1 6 1 0.1 3 103 104\nTE\nCI 0 0 1 0 360 1 1 1\n" + unit +
                      " V 10 0.25 1 1 3 1\n V 10 0.35 1 1 3 1\n");
    EXPECT_EQ(plant.drawing.elements.points.size(), 4U);
    EXPECT_THAT(plant.listener.drawn, ElementsAre(1, 2, 4, 5));
    // The V record 0.25 from the corner (10,0) is dropped with this notice, and the one at 0.35 is
    // kept, which makes 5 + 1 = 6 vertices. The TE, third item, holds no text and is not drawn.
    EXPECT_THAT(plant.listener.notices, ElementsAre(Notice::LOADING, Notice::LINE_TOO_SHORT));
    EXPECT_EQ(plant.item(4).as<UnitPolygon>().vertices.size(), 6U);
    EXPECT_EQ(plant.item(4).as<UnitPolygon>().inlets.size(), 1U);
}

TEST(Reader, TheExtentsRecordOnlyChoosesTheView) {
    const TestDrawing large("E 100 200 5100 400\nL -50 1 90 1\n H 10 1\n H 20 1\n");
    EXPECT_EQ(large.drawing.extents, (Box{{0, 0}, {90, 1}}));  // a line counts from its last gap on
    EXPECT_EQ(large.drawing.view.centre, (Point{2600, 300}));
    // Widths of 5000, 166.14 and 1 give 350/256, 1.0 and 0.5. Strict proportion would give about
    // 30 and 0.006 for the first and last, so the scale is held back at both ends.
    EXPECT_EQ(large.drawing.view.drawing_scale, 350 / 256.0);
    EXPECT_DOUBLE_EQ(TestDrawing("E 0 0 166.14 1\n").drawing.view.drawing_scale, 1.0);
    EXPECT_EQ(TestDrawing("E 0 0 1 1\nS 0 0 0 0 0 0 0\n").drawing.view.drawing_scale, 0.5);

    // Turned by 90 degrees, the text runs upwards: four characters of width 3 reach from y = -1 to
    // 11, and the height of 2 extends to the left, from x = -1 to -3.
    const Box text = TestDrawing("TE\n T -1 -1 2 3 90 1 1 0 ABCD\n").drawing.extents;
    EXPECT_NEAR(text.min.x, -3, 1e-9);
    EXPECT_NEAR(text.max.y, 11, 1e-9);
}

TEST(Reader, EqualOrientationsAreShared) {
    const auto part = [](const std::string& orientation) {
        return "PA start of A\nTE\n" + orientation + " G 0 0 5 0\nPA   end of A\n";
    };
    // Each part makes three items, so 0, 3 and 6 are the start markers. The second point differs
    // by 0.000005 and counts as equal; the third part has one segment more and needs its own
    // definition.
    TestDrawing plant(part("OR 1 0\n") + part("OR 1.000005 0\n") + part("OR 1 0\n G 0 0 5 0\n"));
    const auto orientation = [&](int index) { return plant.item(index).as<PartMarker>().body->orientation; };
    EXPECT_EQ(orientation(0), orientation(3));
    EXPECT_EQ(orientation(6), &plant.drawing.elements.part_definitions.back());
    EXPECT_EQ(plant.drawing.elements.part_definitions.size(), 2U);
}

// Points a few millionths apart, so that many lie just within or just beyond the precision of each other,
// read into a drawing that holds orientations already: each part must get the first equal one, as a walk of
// the list finds it.
TEST(Reader, APartGetsTheFirstEqualOrientation) {
    std::mt19937 engine(7);
    // The distribution includes both its limits, hence n - 1.
    const auto below = [&](int n) { return std::uniform_int_distribution(0, n - 1)(engine); };
    const auto parts = [&](int count) {
        std::string text;
        for (int part = 0; part < count; ++part) {
            // Steps of 4 millionths in x against a precision of 10 make equality intransitive: 0
            // equals 8 and 8 equals 16, but 0 does not equal 16. Which known orientation is met
            // first therefore decides the result.
            text +=
                formatted("PA start of A\nTE\nOR %.6f %.6f\n", 1 + below(14) * 0.000004, below(3) * 0.000006);
            if (below(2) == 0) text += formatted(" G 0 0 %d 0\n", 5 + below(2));
            text += "PA   end of A\n";
        }
        return text;
    };
    for (int trial = 0; trial < 20; ++trial) {
        TestDrawing plant(parts(10 + trial));
        // This second reading must also find the orientations that the first one left in the
        // drawing.
        plant.read(parts(100), READ_INSERT);

        std::vector<const PartOrientation*> walked;
        for (const DrawItem& item : plant.drawing.elements.items) {
            const auto* marker = item.get_if<PartMarker>();
            // Start markers are skipped so that each part is looked at once.
            if (!marker || marker->is_start) continue;
            const PartOrientation& orientation = *marker->body->orientation;
            const auto same = [&](const PartOrientation* known) {
                const auto same_segment = [](const OrientationSegment& a, const OrientationSegment& b) {
                    return within(a.start, b.start, 0.00001) && within(a.end, b.end, 0.00001);
                };
                return within(known->point, orientation.point, 0.00001) &&
                       std::ranges::equal(known->segments, orientation.segments, same_segment);
            };
            const auto first = std::ranges::find_if(walked, same);
            // Compares addresses: a part must share the very object that the walk finds first, or
            // bring a new one if the walk finds none.
            ASSERT_EQ(first == walked.end() ? &orientation : *first, &orientation) << "trial " << trial;
            if (first == walked.end()) walked.push_back(&orientation);
        }
        EXPECT_EQ(walked.size(), plant.drawing.elements.part_definitions.size());
        EXPECT_GT(walked.size(), 10U);
    }
}

const std::string part_file = "E -9 -9 99 99\nNA 3\nPA start of INNER\n" + unit +
                              "PA   end of INNER\n T 12 1 1 1 0 1 1 2 N\n" + feed +
                              "OR 1 0\n G 0 0 5 0\nIN 3\nGS 5 5\nS 1 2 3 4 5 6 2\n A 9 9 999\n 0 9\n 7 odd\n";

// The merge leaves four items: the caller's start, the unit, the feed and the caller's end. The
// INNER markers go, and with them the text that belongs to the INNER end; it must not pass to the
// unit.
TEST(Reader, AMergeFillsTheCallersPartAndLeavesTheSettingsAlone) {
    TestDrawing plant;
    const DrawItem& start = plant.merge(part_file, "PUMP.PAR");
    EXPECT_THAT(plant.listener.messages, IsEmpty());
    EXPECT_THAT(plant.listener.drawn, IsEmpty());

    const DrawingGlobals& drawing = plant.drawing;
    EXPECT_EQ(drawing.elements.items.size(), 4U);
    EXPECT_THAT(plant.item(1).texts, IsEmpty());
    EXPECT_EQ(plant.item(1).as<UnitPolygon>().group_marker(), GroupMarker::IN_PART);
    EXPECT_EQ(start.as<PartMarker>().body->orientation->segments.size(), 1U);
    // The stream is not connected yet: its ends lie outside the point list but keep the ids of the
    // file, and next_point_id does not advance.
    EXPECT_THAT(drawing.elements.points, IsEmpty());
    EXPECT_EQ(plant.item(2).as<StreamLine>().end->point_id, 102);

    EXPECT_EQ(drawing.second_point, (Point{3, 4}));
    // Comes from the items alone; the E record of the file is left out. An insertion, in the next
    // test, does take it in.
    EXPECT_EQ(drawing.extents, (Box{{0, 0}, {30, 20}}));
    EXPECT_FALSE(drawing.layers.dormant.any() || drawing.layers.invisible.any());
    EXPECT_EQ(drawing.snap_spacing, 0.0);
    EXPECT_EQ(drawing.elements.next_point_id, 100);
    EXPECT_EQ(drawing.attributes.current.line_width, 0.1);
}

TEST(Reader, AnInsertedDrawingKeepsItsPartsAndTellsWhetherItNeedsNames) {
    TestDrawing plant;
    const ReadResult result = plant.read(part_file, READ_INSERT);
    EXPECT_TRUE(result.needs_names);
    // The first point is the (10,0) of the PO record, with its signs turned.
    EXPECT_EQ(result.negated_first_point, (Point{-10, 0}));
    EXPECT_EQ(plant.drawing.extents, (Box{{-9, -9}, {99, 99}}));
    EXPECT_EQ(plant.item(2).texts.size(), 1U);

    // Setting the layer in the drawing does not by itself make a file without an NA record need
    // names.
    plant.drawing.layers.unique_names.set(3);
    EXPECT_FALSE(plant.read(unit, READ_INSERT).needs_names);
}

// Within a part file the OR record belongs to the drawing itself, so it is no unrecognised line
// here. The merged and inserted OR records must not replace it, and the INNER markers are dropped
// while the feed still connects to the unit.
TEST(Reader, APartFileIsOnePartWithItsOwnOrientation) {
    TestDrawing part;
    part.drawing_name = "PUMP.PAR";
    part.read(feed + "PA start of INNER\n" + unit + "PA   end of INNER\nOR 1 0\n G 0 0 5 0\n");
    part.read("OR 7 7\n", READ_MERGE);
    part.read("OR 8 8\n", READ_INSERT);

    EXPECT_THAT(part.listener.messages, IsEmpty());
    EXPECT_EQ(part.item(1).as<UnitPolygon>().inlets.size(), 1U);
    EXPECT_EQ(part.items(), feed + "PO 10 0 1 0 1 1" + unit.substr(unit.find('\n')) + "OR 1 0\n G 0 0 5 0\n");
}

TEST(Reader, AUnitKnowsWhetherItsPartHasAGroupFile) {
    const TempFolder folder;
    folder.write("groups/pump.grp", "");
    folder.write("OUTSIDE.GRP", "");
    TestDrawing plant;
    plant.files = folder.files();
    plant.groups_library = "GROUPS\\";

    const auto part = [](const std::string& name) {
        return "PA start of " + name + "\n" + unit + "PA   end of X\n";
    };
    // The extension of pump.x is replaced and the case of the file name does not matter. The
    // folder in front of OUTSIDE is dropped, so the file beside the library is not found. The last
    // unit follows the end of the parts.
    plant.read(part("pump.x") + part("VALVE") + part("..\\OUTSIDE") + unit);
    std::vector<GroupMarker> markers;
    for (const DrawItem* item : plant.drawing.elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        markers.push_back(item->as<UnitPolygon>().group_marker());
    }
    using enum GroupMarker;
    EXPECT_THAT(markers, ElementsAre(IN_GROUP, IN_PART, IN_PART, NO_PART));

    EXPECT_EQ(group_file_path("", "/etc/x"), "X.GRP");
    // A name without an extension is cut to eight characters; one with an extension keeps its
    // whole stem.
    EXPECT_EQ(group_file_path("G/", "compressor"), "G/COMPRESS.GRP");
    EXPECT_EQ(group_file_path("G/", "compressor.par"), "G/COMPRESSOR.GRP");
}

// For a length of 100 the border lies between 107 and 108. A length of 0 is refused however much
// memory there is.
TEST(Reader, AFileNeedsMemoryForItsLengthAndATwentieth) {
    RecordingListener listener;
    EXPECT_TRUE(check_memory_for_file("A.DRA", 100, 108, listener));
    EXPECT_FALSE(check_memory_for_file("B.DRA", 100, 107, listener));
    EXPECT_FALSE(check_memory_for_file("C.DRA", 0, 1000, listener));
    EXPECT_THAT(listener.messages, ElementsAre("Insufficient memory to load file B.DRA.  NOT LOADED!",
                                               "Insufficient memory to load file C.DRA.  NOT LOADED!"));
}

}  // namespace
}  // namespace moxten
