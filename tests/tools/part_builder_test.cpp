/*
 * Checks how a plain text file becomes a part file of placed text groups. Three tests go through
 * part_of, which runs the tool in a fresh folder and returns the part; they compare its text or
 * read it back with the drawing reader. The last test runs the tool itself, since it looks at
 * refusals and file names.
 */
#include "tools/prtbuild/part_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/file/reader.h"
#include "support/recording_listener.h"
#include "tools/tool_folder.h"

namespace moxten {
namespace {

// An empty environment means that no MOXTEN.ENV is written, so the tool uses its defaults.
std::string part_of(const std::string& text, const std::string& environment = "") {
    ToolFolder folder;
    folder.write("notes.txt", text);
    if (!environment.empty()) folder.write("MOXTEN.ENV", environment);
    EXPECT_EQ(folder.run(convert_text_to_part, {"notes.txt"}), 0);
    EXPECT_EQ(folder.console, "");
    return folder.read("notes.PAR");
}

TEST(PartBuilder, WritesOneTextGroupInTheDefaultSettings) {
    EXPECT_EQ(part_of(""), "TE\n");
    // P-101 starts in column 6, so x is 6 * 2.54 = 15.24. The empty line gives no group but still
    // counts: FEED PUMP lies two steps of 4.2333 down.
    EXPECT_EQ(part_of("PUMP  P-101\r\n\r\nFEED PUMP "),
              "TE\n"
              " T      0.000      0.000  2.540  2.540    0.00  6   6  2 PUMP\n"
              " T     15.240      0.000  2.540  2.540    0.00  6   6  2 P-101\n"
              " T      0.000     -8.467  2.540  2.540    0.00  6   6  2 FEED PUMP\n");
}

TEST(PartBuilder, TakesTheLastNonprocessRowOfTheEnvironment) {
    // The later of the rows beginning with 1 counts. Text at 90 degrees runs up y, so B in column
    // 2 gets y = 2 * 2, and the second line gets x = 2.5 * 2.
    EXPECT_EQ(part_of(" A\n  B\n",
                      " 1 0.1 3 9 9 0 9 9 9 1 4 5 4\nS 0 0 0 0 0 0 1\n"
                      " 1 0.1 3 2.5 2 90 2 12 200 1 4 5 4\n 2 0.1 3 7 7 0 7 7 7 1 4 5 4\n"),
              "TE\n"
              " T      0.000      2.000  2.500  2.000   90.00 12 200  2 A\n"
              " T      5.000      4.000  2.500  2.000   90.00 12 200  2 B\n");
}

TEST(PartBuilder, TheEditorReadsItsGroupsAtTheirColumns) {
    using Groups = std::vector<std::pair<float, std::string>>;
    const std::string x29(29, 'x');
    // Characters are 1 wide here, so x is the column. Tabs lead to multiples of 8: the one after B
    // C goes from 19 to 24, and the blank makes it 25. A group holds at most 31 characters: 29 and
    // "ab" fill the first, and "c" starts the next at 31.
    const std::vector<std::pair<std::string, Groups>> cases = {
        {"\tA\tB C\t D", {{8, "A"}, {16, "B C"}, {25, "D"}}},
        {"1234567\tA \tB", {{0, "1234567"}, {8, "A"}, {16, "B"}}},
        {x29 + "abcdefghijk", {{0, x29 + "ab"}, {31, "cdefghijk"}}},
        {x29 + " a b", {{0, x29 + " a"}, {32, "b"}}},
        {x29 + "a bc", {{0, x29 + "a"}, {31, "bc"}}},
    };
    for (const auto& [line, expected] : cases) {
        DrawingGlobals drawing;
        RecordingListener listener;
        AuditLineStore audit_lines;
        const std::string part = part_of(line, " 1 0.1 3 1 1 0 1 6 6 1 4 5 4\n");
        read_drawing_file(drawing, part, READ_MERGE, {listener, audit_lines, Files()});
        EXPECT_THAT(listener.messages, testing::IsEmpty());
        // first() is dereferenced below, so the test has to stop here when no element was read.
        ASSERT_EQ(drawing.elements.items.size(), 1U);

        Groups groups;
        for (const TextRecord& text : drawing.elements.items.first()->texts)
            groups.emplace_back(text.label.position.x, text.text);
        EXPECT_EQ(groups, expected) << line;
    }
}

TEST(PartBuilder, RefusesPartFilesAndLongNames) {
    ToolFolder folder;
    const std::string longest = "a folder/" + std::string(26, 'n');
    for (const std::string& name : {std::string("notes.PARTS"), longest, longest + "n.txt"})
        folder.write(name, "text");
    EXPECT_EQ(folder.run(convert_text_to_part, {"notes.PARTS"}), 2);
    EXPECT_EQ(folder.console, "notes.PARTS is a .PAR file\n\a");
    EXPECT_EQ(folder.run(convert_text_to_part, {longest + "n.txt"}), 2);
    EXPECT_EQ(folder.console, longest + "n.txt too long\n\a");
    EXPECT_EQ(folder.run(convert_text_to_part, {longest}), 0);
    EXPECT_TRUE(folder.has(longest + ".PAR"));
}

}  // namespace
}  // namespace moxten
