// Whole files through the reader and the writer.
#include <random>

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/file/writer.h"
#include "model/network/connectivity.h"
#include "support/big_plant.h"
#include "support/invariants.h"
#include "support/temp_folder.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Every kind of record, in the columns and the order of a saved file.
constexpr std::string_view every_record = R"(E     -15.000     -5.000    120.000     65.000
NA    3
NA    7
UN    7
C      20.000     12.000  2.000  1.500   90.00  4 201  2 FLOW
 A   Jun 30/93 SET 123.45
 S     21.000     13.000  2.000  1.500    0.00 1e+20  6 TOTAL
 V     20.000     10.000  4  5 201      0.100
 D 1.5e-07 2 3  1  4  -7
 S     22.000     14.000  2.000  1.500    0.00 -123.456  6 TEMP
 M     25.000      7.000  2.000  1.500   45.00  5 202 99.5 0.25 22 PRES
 V     25.000     10.000  4  5 202      0.100
 G 1 2 3 4 5 6 7.5
 T     20.000     16.000  2.500  2.000    0.00  7   2  6 NOTE
L      0.000     10.000     40.000     10.000  2  6   1 0.350  3.00  101  102
 H     18.500     10.000
 H     21.500     10.000
 T      5.000     11.000  2.500  2.000    0.00  7   2  2 FEED
PA start of PUMP.PAR
PO     40.000      0.000  1  0   1      0.750
 V     60.000      0.000  1  1  13      0.750
 V     60.000     20.000  2  0  13      0.500
 V     40.000     20.000  1  1  13      0.750
 V     40.000      0.000  1  1  13      0.750
C      50.000     10.000  2.000  1.500    0.00  4 201  3 INNER
 S     50.000      8.000  2.000  1.500    0.00 0  0 DUTY
OR     10.000      0.000
 G     -1.000      2.000     20.000      3.000
PA   end of PUMP.PAR     -1.000      2.000   90.00     4.500    -6.000
 T     42.000     22.000  2.500  2.000    0.00  3   4  2 P 101
L     60.000     10.000    120.000     10.000  1  6   1 0.100  0.00  103  104
LN    -15.000     -5.000     30.000     -5.000  3  4   5      0.250      2.000
TE
 T    100.000     40.000  5.000  4.000   90.00  6   6  0   TWO
CI     50.000     55.000     10.000  270.00   45.00  2   5      0.100  3    0.50
 T     50.000     55.000  2.500  2.000    0.00  6   6  1 ARC
PL     70.000     30.000     80.000     31.000  1  2   5      0.200
 P      0.000      1.000      0.500      2.000   4
IN    0
IN  254
GS       0.00       5.00
S       1.000      2.000      3.000      4.000     50.000     30.000      1.234567
 A      6.000      2.500   104
 0      0.100      3.000   2.500   2.000     0.000   1.500  7   2  1  6 100  4
 1      0.200      4.000   2.500   2.000    15.000   1.500  7   3  2  6 101  4
 2      0.300      5.000   2.500   2.000    30.000   1.500  7   4  3  6 102  4
 3      0.400      6.000   2.500   2.000    45.000   1.500  7   5  4  6 103  4
 4      0.500      7.000   2.500   2.000    60.000   1.500  7   6  5  6 104  4
)";

TEST(DrawingFile, EveryRecordIsWrittenBackByteForByte) {
    // The two title records are read without a message but are not kept, so the saved text equals
    // every_record alone.
    TestDrawing plant("TT TITLE ?\nTB END\n" + std::string(every_record));
    EXPECT_THAT(plant.listener.messages, IsEmpty());
    EXPECT_EQ(broken_invariants(plant.drawing.elements), "");
    EXPECT_EQ(plant.saved(), every_record);

    // Items count from 0 in file order, markers included: 1 is the first stream, 2 the start
    // marker, 3 the pump and 6 the second stream. The streams meet the pump's sides at {40, 10}
    // and {60, 10}.
    const auto& pump = plant.item(3).as<UnitPolygon>();
    EXPECT_THAT(pump.inlets, ElementsAre(plant.item(1).as<StreamLine>().end));
    EXPECT_THAT(pump.outlets, ElementsAre(plant.item(6).as<StreamLine>().start));
    EXPECT_EQ(plant.drawing.attributes.current.layer, 100);
    EXPECT_EQ(plant.drawing.attributes.crossing_gap, 2.5);
}

TEST(DrawingFile, CrLfReadsTheSame) {
    std::string bytes;
    for (const auto line : split_lines(every_record)) (bytes += line) += "\r\n";
    // Byte 0x1A is the end-of-file mark of old DOS text files. It must not turn into a record.
    EXPECT_EQ(TestDrawing(as_text(bytes + "\x1A")).saved(), every_record);
}

TEST(DrawingFile, DamagedFilesGiveSoundModelsThatSaveAndLoadAgain) {
    std::mt19937 random(7);
    const auto lines = split_lines(every_record);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        for (const auto line : lines) {
            // About one line in six is replaced by another line of the file, and about one in ten
            // is cut short by at least one character. The remainder is taken by the line's length,
            // so every_record must not contain a blank line.
            const auto chosen = random() % 6 == 0 ? lines[random() % lines.size()] : line;
            (text += random() % 10 == 0 ? chosen.substr(0, random() % chosen.size()) : chosen) += '\n';
        }
        // Prints the damaged text with a failure, so the case can be run on its own.
        SCOPED_TRACE(text);
        TestDrawing plant(text);
        ASSERT_EQ(broken_invariants(plant.drawing.elements), "");

        // The damaged text may cause messages, but what was saved from it must load without any
        // and give the same items.
        TestDrawing again(plant.saved());
        ASSERT_THAT(again.listener.messages, IsEmpty());
        ASSERT_EQ(again.items(), plant.items());
    }
}

TEST(DrawingFile, ValuesOutsideTheTablesAreKept) {
    const std::string items =
        "C 1 2 3 4 5 -9 999 77 ODD\n S 1 2 3 4 5 6 -32768 X\n M 1 2 3 4 5 16 255 1 1 5 Y\n"
        "C 5 5 2 2 0 4 201 2 NO_SPEC\n"
        "L 0 0 123456792 0 99 -3 32767 0.1 3 101 102\n T 0 0 1 1 0 300 -1 12 TAG\n";
    // Layers 255, -1 and 300 are passed over without a message and set no flag, while the items
    // keep their unusual numbers.
    TestDrawing plant("IN 255\nUN -1\nNA 300\n" + items);
    EXPECT_THAT(plant.listener.messages, IsEmpty());
    EXPECT_EQ(plant.items(), items);
    const Layers& layers = plant.drawing.layers;
    EXPECT_FALSE(layers.invisible.any() || layers.unique_names.any() || layers.dormant.any());
}

TEST(DrawingFile, JoinedStreamsAreStillJoinedWhateverPointsLieAboveAndBelow) {
    // The ends of the second stream put a higher point in front of (0, 10) in the point list.
    const std::string items =
        "L -30 10 0 10 1 6 1 0.1 3 101 102\nL 0.15 5 -0.1 20 1 6 1 0.1 3 103 104\n"
        "L 0 10 30 10 1 6 1 0.1 3 102 105\n";
    TestDrawing plant(items);
    // Both must be the very same point, not two points at the same place, although the second
    // stream has ends close to x = 0.
    EXPECT_EQ(plant.item(0).as<StreamLine>().end, plant.item(2).as<StreamLine>().start);
    EXPECT_EQ(plant.items(), items);

    TestDrawing placed;
    // Read for insertion, the streams are connected one by one afterwards, and the ids must come
    // out as in the file.
    placed.read(items, READ_INSERT);
    for (DrawItem& stream : placed.drawing.elements.items)
        connect_placed_stream(placed.drawing.elements, stream, least_tolerance);
    EXPECT_EQ(placed.items(), items);
}

TEST(DrawingFile, NoTypedKeyCutsATextOrTheFileShort) {
    // Builds the expected records. The part name is given separately because numbers follow it on
    // the end line, where a space would split it.
    const auto holding = [](const std::string& text, const std::string& part) {
        return "C 1 2 2 2 0 4 201 2 " + text + "\n A " + text + "\nPA start of " + part +
               "\nTE\n T 0 0 1 1 0 1 1 3 " + text + "\nPA end of " + part + " 1 1 0 0 0\n";
    };
    for (int key = 0; key < 256; ++key) {
        // The list of characters keeps a zero byte in the middle, where a C string would end after
        // 'a'.
        const std::string typed = {'a', static_cast<char>(key), 'b'};
        // The part has no end marker here. The expected text has one after the last item, with 1 1
        // 0 0 0 as its numbers.
        TestDrawing plant("C 1 2 2 2 0 4 201 2\n A\nPA start of P\nTE\n T 0 0 1 1 0 1 1 3\n");
        plant.item(0).as<ControlElement>().name = typed;
        plant.item(1).as<PartMarker>().body->name = typed;
        plant.item(2).texts.front().text = typed;
        // The audit line gets a space instead of the zero byte, so key 0 is only tried in the
        // other three texts.
        ASSERT_TRUE(plant.audit_lines.write_audit_line(0, key == 0 ? "a b" : typed));

        // These four bytes would end a field, a line or the file, and are saved as a space. In a
        // part name they become an underscore, as does any other space: a typed blank gives "a b"
        // in the texts and "a_b" in the name.
        const bool cuts = key == 0 || key == '\t' || key == '\n' || key == 26;
        TestDrawing again(as_text(plant.saved()));
        EXPECT_THAT(again.listener.messages, IsEmpty()) << key;
        EXPECT_EQ(again.items(), holding(cuts ? "a b" : typed, cuts || is_space(typed[1]) ? "a_b" : typed));
    }
}

TEST(DrawingFile, TheBigPlantIsConnectedThroughout) {
    TestDrawing plant(big_plant(250));
    EXPECT_EQ(broken_invariants(plant.drawing.elements), "");
    // Two points for each of the 250 units. Ends that failed to join would leave more.
    EXPECT_EQ(plant.drawing.elements.points.size(), 500U);
    for (const DrawItem* unit : plant.drawing.elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        EXPECT_EQ(unit->as<UnitPolygon>().inlets.size(), 1U);
    }
}

TEST(Writer, ControlElementsOutsidePartsComeFirstWhateverIsMarked) {
    const std::string control = "C 1 2 2 2 0 4 201 2 A\n S 1 2 2 2 0 5 1 X\n T 0 0 1 1 0 1 1 6 TAG\n";
    const std::string part = "PA start of P\nC 3 4 2 2 0 4 201 2 B\nPA end of P 1 1 0 0 0\n";
    TestDrawing plant("PA start of P\nC 3 4 2 2 0 4 201 2 B\nPA   end of P\n" + control);
    // Merging an empty file must leave no trace in the saved items.
    plant.merge("", "EMPTY.PAR");
    // With everything marked, the order is still the element outside first and then the part,
    // although the part was read first.
    for (DrawItem& item : plant.drawing.elements.items) item.mark = true;
    EXPECT_EQ(plant.items(), control + part);
}

TEST(Writer, StoresTheWorkingAttributesFirst) {
    TestDrawing plant;
    plant.drawing.attributes.current.line_width = 0.7;
    EXPECT_THAT(compact(plant.saved()), testing::HasSubstr("\n A 4.5 1.5 100\n 0 0.7 3 "));
}

TEST(Writer, APartHoldsTheMarkedItemsRelativeToItsOrigin) {
    TestDrawing plant(every_record);
    // Adds a vertex to see that it is moved too: {30, 40} is written as 20 35.
    plant.item(0).as<ControlElement>().specifications.back().vertices.push_back({{30, 40}, {1, 2, 0, 0.5F}});
    // Item 3 is the first item inside the part, so both markers are written although they are not
    // marked. Item 4, INNER, is not marked and is left out.
    for (const int index : {0, 1, 3, 9, 10}) plant.item(index).mark = true;

    // Positions lose the origin {10, 5}, so the element at 20 12 is written at 10 7. The OR, G and
    // P lines keep their numbers.
    EXPECT_THAT(compact(write_part_records(plant.drawing, plant.audit_lines, {10, 5}).value()),
                StartsWith(R"(E 0 0 10 10
C 10 7 2 1.5 90 4 201 2 FLOW
 A Jun 30/93 SET 123.45
 S 11 8 2 1.5 0 1e+20 6 TOTAL
 V 10 5 4 5 201 0.1
 D 1.5e-07 2 3 1 4 -7
 S 12 9 2 1.5 0 -123.456 6 TEMP
 D 20 35 0.5 1 2 0
 M 15 2 2 1.5 45 5 202 99.5 0.25 22 PRES
 V 15 5 4 5 202 0.1
 G 1 2 3 4 5 6 7.5
 T 10 11 2.5 2 0 7 2 6 NOTE
L -10 5 30 5 2 6 1 0.35 3 101 102
 H 8.5 5
 H 11.5 5
 T -5 6 2.5 2 0 7 2 2 FEED
PA start of PUMP.PAR
PO 30 -5 1 0 1 0.75
 V 50 -5 1 1 13 0.75
 V 50 15 2 0 13 0.5
 V 30 15 1 1 13 0.75
 V 30 -5 1 1 13 0.75
OR 10 0
 G -1 2 20 3
PA end of PUMP.PAR -1 2 90 4.5 -6
 T 32 17 2.5 2 0 3 4 2 P 101
CI 40 50 10 270 45 2 5 0.1 3 0.5
 T 40 50 2.5 2 0 6 6 1 ARC
PL 60 25 70 26 1 2 5 0.2
 P 0 1 0.5 2 4
IN 0
IN 254
GS 0 5
S -9 -3 -7 -1 40 25 1.234567
)"));
}

TEST(Writer, AnInsertedPartLosesItsMarkersWhenItsFirstItemIsNotMarked) {
    TestDrawing plant(every_record);
    // Both markers and the inner element are marked, but not the unit that comes first in the
    // part, so the element is written without the part.
    for (const int index : {2, 4, 5}) plant.item(index).mark = true;
    const std::string part = write_part_records(plant.drawing, plant.audit_lines, {}).value();
    EXPECT_THAT(part, StartsWith("E 0.0 0.0 10.0 10.0\nC "));
    EXPECT_EQ(item_records(part), "C 50 10 2 1.5 0 4 201 3 INNER\n S 50 8 2 1.5 0 0 0 DUTY\n");
}

TEST(AuditLines, HaveNoLimitAndKeepEightyCharacters) {
    std::string items = "C 1 2 2 2 0 4 201 2 A\n";
    // Each number is padded with zeros to 80 characters, the longest line that is kept whole.
    for (int line = 0; line < 1000; ++line) append_formatted(items, " A %080d\n", line);
    EXPECT_EQ(TestDrawing(items).items(), items);
}

TEST(AuditLines, AreRewrittenInPlace) {
    AuditLineStore store;
    EXPECT_EQ(store.append_audit_line("a rather long first line"), 0);
    // Records are numbered from 0 in the order they are added. Ninety characters are accepted and
    // cut to 80.
    EXPECT_EQ(store.append_audit_line(std::string(90, 'x')), 1);
    EXPECT_TRUE(store.write_audit_line(0, "short"));
    // A shorter text must not leave the tail of the longer one behind, nor disturb the next
    // record.
    EXPECT_EQ(store.read_audit_line(0), "short");
    EXPECT_EQ(store.read_audit_line(1), std::string(80, 'x'));
    // The numbers just outside the two records, 0 and 1.
    for (const int record : {-1, 2}) {
        EXPECT_FALSE(store.write_audit_line(record, "none"));
        EXPECT_EQ(store.read_audit_line(record), std::nullopt);
    }
}

TEST(AuditLines, AreNeverLostInSilence) {
    TestDrawing plant;
    {
        // Lives only inside these braces, so the disk is usable again before the checks.
        const FullDisk full(100);
        plant.read("C 1 2 2 2 0 4 201 2 A\n A one\n A two\n A three\n");
    }
    // Three audit lines are read, but only one message is given.
    EXPECT_THAT(plant.listener.messages, ElementsAre(StartsWith("Cannot store audit trail lines")));

    const AuditLineStore broken(std::nullopt);
    // The writer gives no text at all when it cannot read the audit lines, so a save without them
    // cannot pass for a complete one.
    EXPECT_EQ(write_drawing_records(plant.drawing, broken), std::nullopt);
}

}  // namespace
}  // namespace moxten
