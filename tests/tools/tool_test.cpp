/*
 * Runs the same checks over four converters and PRTBUILD: how they start, fail, name their output
 * and read drawings. A Program holds what differs between them, such as extension, messages and
 * extra arguments. The fixture puts a drawing and a seed file into a fresh folder; run() starts
 * the tool, and convert() replaces plant.DRA, expects exit code 0 and returns the output. As the
 * output formats differ, many reading tests compare two conversions that must agree or differ,
 * instead of fixed text. The probe test at the end stands apart.
 */
#include "tools/tool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "tools/dgnmaker/design_converter.h"
#include "tools/fpucheck/probe.h"
#include "tools/hpgl/hpgl_converter.h"
#include "tools/prtbuild/part_builder.h"
#include "tools/scrmaker/script_converter.h"
#include "tools/tool_folder.h"

namespace moxten {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing::UnorderedElementsAre;

constexpr std::string_view one_line = "LN 10 10 20 10 1 1 1 0 0\n";

struct Program {
    std::string name;
    Tool tool;
    std::string extension;
    std::string usage;
    std::string missing;  // about none.DRA
    std::string refusal;  // about its output
    std::vector<std::string> more_arguments;
};

const std::vector<Program> converters = {
    {"wpplot", wpplot_main, ".WP",
     "Proper syntax:\nwpplot FILENAME.DRA [scale] [origin_x origin_y] [single_pen_#]\n\a",
     "file none.DRA not found\n\a", "Could not open plant.WP\n\a"},
    {"hpplot", hpplot_main, ".HP",
     "Proper syntax:\nhpplot FILENAME.DRA [scale] [origin_x origin_y] [single_pen_#]\n\a",
     "file none.DRA not found\n\a", "Could not open plant.HP\n\a"},
    {"scrmaker", script_converter_main, ".SCR",
     "Enter the filename to be converted and optional maximum layer\n  Example: scrmaker FILENAME 99\n",
     "file none.DRA not found\n\a", "Could not open plant.SCR\n\a"},
    {"dgnmaker",
     design_converter_main,
     ".DGN",
     "Proper syntax:\ndgnmaker FILENAME moxten.dgs bytes [scale_draw(3200)] [scale_line_thick(1)]\n\a",
     "file none.DRA not found\n\a",
     "Could not open design file plant.DGN\n\a",
     {"seed", "0"}},
};

const Program part_builder = {"PRTBUILD",
                              convert_text_to_part,
                              ".PAR",
                              "Proper syntax: PRTBUILD filename.txt\n\a",
                              "none.DRA not found\n\a",
                              "Could not open plant.PAR for write\n\a"};

// GoogleTest finds this through the namespace of Program and names the tool in its reports instead
// of dumping the bytes of the struct.
void PrintTo(const Program& program, std::ostream* out) {
    *out << program.name;
}

class EveryTool : public testing::TestWithParam<Program> {
protected:
    EveryTool() {
        folder.write("seed.dgs", "");
        folder.write("plant.DRA", one_line);
    }

    // The input comes first, and the tool's further arguments follow it; dgnmaker gets its seed
    // file and byte count that way.
    int run(const std::string& input, std::size_t longest_output = 1 << 20) {
        std::vector<std::string> arguments = program.more_arguments;
        arguments.insert(arguments.begin(), input);
        return folder.run(program.tool, arguments, longest_output);
    }

    std::string convert(const std::string& drawing) {
        folder.write("plant.DRA", drawing);
        EXPECT_EQ(run("plant"), 0) << folder.console;
        return folder.read(output);
    }

    // Members are initialised in the order of their declaration, so program has to stand before
    // output, which reads its extension.
    const Program& program = GetParam();
    const std::string output = "plant" + program.extension;
    ToolFolder folder;
};

using EveryConverter = EveryTool;

// GoogleTest registers suites by the name as written, so EveryTool and EveryConverter are two
// suites although they share one class. PRTBUILD joins only the first, because the tests of the
// second feed it drawings.
INSTANTIATE_TEST_SUITE_P(Converters, EveryTool, testing::ValuesIn(converters));
INSTANTIATE_TEST_SUITE_P(Builder, EveryTool, testing::Values(part_builder));
INSTANTIATE_TEST_SUITE_P(Converters, EveryConverter, testing::ValuesIn(converters));

TEST_P(EveryTool, SaysWhyItCannotStart) {
    EXPECT_EQ(folder.run(program.tool, {}), 2);
    EXPECT_EQ(folder.console, program.usage);
    EXPECT_EQ(folder.run(program.tool, std::vector<std::string>(6, "1")), 2);
    EXPECT_EQ(folder.console, program.usage);
    EXPECT_EQ(run("none.DRA"), 2);
    EXPECT_EQ(folder.console, program.missing);
    // None of the three failed starts may leave a file behind.
    EXPECT_THAT(folder.names(), UnorderedElementsAre("seed.dgs", "plant.DRA"));

    // This makes a folder with the name of the output, so the output cannot be opened as a file.
    folder.write(output + "/in the way", "");
    EXPECT_EQ(run("plant.DRA"), 2);
    EXPECT_EQ(folder.console, program.refusal);
}

TEST_P(EveryTool, LeavesTheOldOutputWhenItCannotFinish) {
    folder.write(output, "old");
    int exit_code = 0;
    {
        // The disk object ends with these braces, so the second run below fails on its limit of 30
        // bytes alone.
        const FullDisk disk(8);
        exit_code = run("plant.DRA");
    }
    EXPECT_EQ(exit_code, 2);
    EXPECT_THAT(folder.console, EndsWith("Could not write " + output + "\n\a"));

    EXPECT_EQ(run("plant.DRA", 30), 2);
    EXPECT_THAT(folder.console, EndsWith(output + " would be longer than 30 bytes\n\a"));
    EXPECT_EQ(folder.read(output), "old");
    // No half-written or temporary file may remain next to the old output.
    EXPECT_THAT(folder.names(), UnorderedElementsAre("seed.dgs", "plant.DRA", output));
}

// An output of exactly the longest size is written, and one a byte longer is refused.
TEST_P(EveryTool, WritesAnOutputOfTheLongestSizeButNoLonger) {
    // The first run measures the output, so the test needs no fixed size for each format. The file
    // is set to "old" before each later run to tell a replaced output from one left alone.
    ASSERT_EQ(run("plant.DRA"), 0) << folder.console;
    const std::string whole = folder.read(output);

    folder.write(output, "old");
    EXPECT_EQ(run("plant.DRA", whole.size()), 0) << folder.console;
    EXPECT_EQ(folder.read(output), whole);

    folder.write(output, "old");
    EXPECT_EQ(run("plant.DRA", whole.size() - 1), 2);
    EXPECT_THAT(folder.console, EndsWith(formatted("%s would be longer than %zu bytes\n\a", output.c_str(),
                                                   whole.size() - 1)));
    EXPECT_EQ(folder.read(output), "old");
}

// It stops where the output grows too long, and says nothing of the lines behind that place.
TEST_P(EveryConverter, StopsAtTheLongestOutput) {
    std::string drawing;
    // The lines together must produce far more than 200 bytes, so that the converter stops before
    // it comes to the QQ record.
    for (int line = 0; line < 50; ++line) drawing += one_line;
    folder.write("plant.DRA", drawing + "QQ not a record\n");
    EXPECT_EQ(run("plant.DRA", 200), 2);
    EXPECT_THAT(folder.console, Not(HasSubstr("QQ not a record")));
    EXPECT_THAT(folder.console, EndsWith(output + " would be longer than 200 bytes\n\a"));
}

TEST_P(EveryTool, LooksForTheExtensionInTheOwnNameOfTheFile) {
    EXPECT_EQ(run("./plant.DRA"), 0);
    EXPECT_TRUE(folder.has(output));
    folder.write("rev.2/plant.DRA", one_line);
    // The dot in rev.2 belongs to the folder, so a converter must still add .DRA to "plant".
    // PRTBUILD takes its input name as given and therefore gets it in full, here with a backslash
    // and in lower case, which must still find plant.DRA.
    EXPECT_EQ(run(program.tool == convert_text_to_part ? "rev.2\\plant.dra" : "rev.2/plant"), 0);
    EXPECT_TRUE(folder.has("rev.2/" + output));
}

TEST_P(EveryTool, NeverReplacesItsInput) {
    // The input differs from the output only in case, for example plant.wp and plant.WP. Both
    // exist side by side after the run, which takes a file system that tells case apart.
    std::string input = output;
    for (char& c : input) c = lower_case(c);
    folder.write(input, one_line);
    EXPECT_EQ(run(input), 0);
    EXPECT_EQ(folder.read(input), one_line);
    EXPECT_NE(folder.read(output), one_line);

    folder.write("other" + program.extension, one_line);
    // Only the upper-case file exists, so the lower-case name leads to it, and it is also where
    // the output would go. The run has to end with 2 and leave it as it was.
    EXPECT_EQ(run("other" + input.substr(input.find('.'))), 2);
    EXPECT_THAT(folder.console, EndsWith("other" + program.extension + " would replace an input file\n\a"));
    EXPECT_EQ(folder.read("other" + program.extension), one_line);
}

TEST_P(EveryConverter, WritesTheElementThatIsPendingAtTheEnd) {
    const std::string empty = convert("");
    for (const std::string element :
         {"L 1 1 9 1 1 1 1 0 0 1 2", "LN 1 1 9 1 1 1 1 0 0", "PO 1 1 1 0 0 0\n V 9 1 1 1 1 0"}) {
        // An element is held back until the next item shows that it is complete. Here the input
        // ends without even a line end, and the result must equal that of a drawing where an S row
        // follows.
        EXPECT_NE(convert(element), empty) << element;
        EXPECT_EQ(convert(element), convert(element + "\nS 0 0 0 0 0 0 1\n")) << element;
    }
}

TEST_P(EveryConverter, ConvertsATextUnderEveryItemButAControlElement) {
    for (const std::string header :
         {"L 1 1 9 1 1 1 1 0 0 1 2", "LN 1 1 9 1 1 1 1 0 0", "PO 1 1 1 0 0 0", "TE", "CI 5 5 2 0 360 1 1 0",
          "PL 1 1 9 1 1 1 1 0", "PA start of PUMP"}) {
        EXPECT_THAT(convert(header + "\n T 1 1 2 2 0 1 1 2 WORD\n"), HasSubstr("WORD")) << header;
        EXPECT_THAT(folder.console, Not(HasSubstr("Unrecognized"))) << header;
    }
    // After a control element a T row has no item to belong to, so it is reported and its word is
    // left out.
    EXPECT_THAT(convert("C  1 1 2 2 0 1 1 2 F1\n T 1 1 2 2 0 1 1 2 WORD\n"), Not(HasSubstr("WORD")));
    EXPECT_THAT(folder.console, HasSubstr("Unrecognized line in input file:  T 1 1 2 2 0 1 1 2 WORD\n"));
}

// On a layer that the plotters hide, nothing shows where they go.
TEST_P(EveryConverter, TakesControlLineCornersBeforeTheFirstSpecification) {
    const std::string element = "C  1 1 2 2 0 1 9 2 F1\n";
    const std::string rest = " S 1 1 2 2 0 1 4 V\nIN 9\n";
    EXPECT_EQ(convert(element + " V 1 1 4 1 9 0\n D 3 1 0 4 1 9\n V 5 1 4 1 9 0\n" + rest),
              convert(element + rest));
    EXPECT_THAT(folder.console, Not(HasSubstr("Unrecognized")));
}

TEST_P(EveryConverter, ReportsWhatItLeavesOutAndGoesOn) {
    // The line of length 0.001 is long enough to be converted and the one of 0.0004 is not.
    // Everything else in the drawing below must leave no trace in the output.
    const std::string expected = convert("LN 1 1 1.001 1 1 1 1 0 0\n");
    EXPECT_EQ(convert("TT top\nE 0 0 9 9\nNA 3\nUN 4\nGS 1 1\n"
                      "L 10 10 10.1 10.19 1 1 1 0 0 1 2\n H 1 2\n"
                      "LN 1 1 1.0004 1 1 1 1 0 0\n"
                      "XY what\n"
                      "LN 1 1 1.001 1 1 1 1 0 0\n V 1 1\n"
                      "OR 1 1\n G 0 0 1 1\n"
                      "S 0 0 0 0 0 0 1\n 7 anything\n"),
              expected);
    // Cuts off what a tool prints before the first report, such as scrmaker's line about the
    // layers. The H row is reported because the L line it belongs to was dropped.
    const std::string messages = folder.console.substr(folder.console.find("close"));
    EXPECT_THAT(messages, StartsWith("close to zero length line (10.000,10.000) (10.100,10.190) read\n"
                                     "Unrecognized line in input file:  H 1 2\n"
                                     "close to zero length line (1.000,1.000) (1.000,1.000) read\n"
                                     "Unrecognized line in input file: XY what\n"
                                     "Unrecognized line in input file:  V 1 1\n"));
    // The last "Unrecognized" must be the one for V 1 1, so the OR, G and S rows and the text
    // behind them are passed over in silence.
    EXPECT_LT(messages.rfind("Unrecognized"), messages.find(" V 1 1"));
}

TEST_P(EveryConverter, JoinsStreamEndsAndDropsVerticesThatLieClose) {
    const std::string first = "L 0 8 16 8 1 1 1 0 0 1 2\n";
    const std::string joined = convert(first + "L 16 8 16 32 1 1 1 0 0 2 3\n");
    // An end that is 0.15 off in x and y joins and takes the exact corner 16,8; one that is 0.25
    // off in x stays apart.
    EXPECT_EQ(convert(first + "L 16.15 7.85 16 32 1 1 1 0 0 2 3\n"), joined);
    EXPECT_NE(convert(first + "L 16.25 8 16 32 1 1 1 0 0 2 3\n"), joined);

    const auto outline = [&](const std::string& between) {
        return convert("PO 0 0 1 0 0 0\n" + between + " V 9 9 1 1 1 0\n");
    };
    EXPECT_EQ(outline(" V 0.25 0 1 1 1 0\n"), outline(""));
    // Closeness is measured from the last vertex that was kept. 0.35 lies only 0.1 from the
    // dropped 0.25 but 0.35 from the start, so it stays. Measured from the vertex before, a row of
    // small steps would vanish altogether.
    EXPECT_NE(outline(" V 0.25 0 1 1 1 0\n V 0.35 0 1 1 1 0\n"), outline(""));
}

TEST_P(EveryConverter, SurvivesNumbersOutsideEveryTable) {
    for (const char* n : {"-32768", "-1", "0", "9", "255", "32767"}) {
        // The format has thirteen %s, which must match the thirteen arguments below. They put n
        // into fields such as style, colour and layer, where it can lie outside a table. 3e38 is
        // close to the largest float, so doubling it as a float would overflow; the check for inf
        // and nan catches such a result in the output.
        const std::string drawing = formatted(
            "IN %s\nL -3e38 1 3e38 3e38 %s %s 1 0 3e38 1 2\n H 1 1\nLN 1 1 9 9 1 1 %s -4 3\n"
            "PO 1 1 %s 1 %s 0\n V 9 1 %s 1 1 0\n V 9 9 1 1 %s 0\n T 1 1 3e38 0 3e38 %s 1 %s \xFF\x90x\n"
            "CI 3e38 1 -3e38 -3e38 3e38 1 1 0 %s 3e38\nC  1 1 2 2 180 1 1 %s F\n S 1 1 2 2 0 1 %s V\n"
            "S 0 0 0 0 0 0 1\n A 0 0 0\n",
            n, n, n, n, n, n, n, n, n, n, n, n, n);
        EXPECT_THAT(convert(drawing), Not(testing::ContainsRegex("inf|nan"))) << n;
    }
}

TEST(Probe, LooksOnlyAtTheCoprocessorBit) {
    std::ostringstream console;
    // 0xFFFD has every bit set except 0x0002, so the two calls together show that no other bit
    // matters.
    EXPECT_EQ(probe_coprocessor(0x0002, console), 1);
    EXPECT_EQ(console.str(), "");
    EXPECT_EQ(probe_coprocessor(0xFFFD, console), 0);
    EXPECT_EQ(console.str(), "No co-processor installed\n");
}

}  // namespace
}  // namespace moxten
