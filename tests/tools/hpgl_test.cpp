/*
 * Runs the two plotter converters on small drawings and compares the commands they write. plot()
 * does a whole conversion, checks the exit code, the console and the initialisation, and gives the
 * rest in a form that is easy to compare; check() and labels_of() build on it. Coordinates come
 * out at 40 units to the millimetre unless a scale is given. The commands depend on what the pen
 * did before, so many cases use several records to show when a move, pen or line type is repeated
 * or left out.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/text.h"
#include "tools/hpgl/hpgl_converter.h"
#include "tools/tool_folder.h"

namespace moxten {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view initialisation = "IN;\033.I161;;17:\033.N;19:";

// The commands behind the initialisation, on one line, with '$' for the end of a label.
std::string plot(Tool tool, const std::string& drawing, std::vector<std::string> arguments = {}) {
    ToolFolder folder;
    folder.write("A.DRA", drawing);
    arguments.insert(arguments.begin(), "A");
    EXPECT_EQ(folder.run(tool, arguments), 0);
    const std::string name = tool == wpplot_main ? "A.WP" : "A.HP";
    std::string bytes = folder.read(name);
    EXPECT_EQ(folder.console, name + ": " + std::to_string(bytes.size()) + " bytes\n\n");
    EXPECT_THAT(bytes, StartsWith(std::string(initialisation)));
    // Line breaks depend on the lengths of the commands, so they are taken out here and have a
    // test of their own. The length on the console was compared before this, with the breaks still
    // in.
    std::erase(bytes, '\n');
    std::ranges::replace(bytes, '\003', '$');
    return bytes.substr(initialisation.size());
}

std::vector<std::string> labels_of(const std::string& commands) {
    std::vector<std::string> labels;
    // Expects the output of plot(), where '$' ends a label. The 3 skips the ";LB" itself.
    for (auto at = commands.find(";LB"); at != std::string::npos; at = commands.find(";LB", at + 1)) {
        labels.push_back(commands.substr(at + 3, commands.find('$', at) - at - 3));
    }
    return labels;
}

struct Case {
    const char* what;
    std::string drawing;
    std::string commands;
};

void check(Tool tool, const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(plot(tool, c.drawing), c.commands) << c.what;
}

TEST(Hpgl, PlotsLines) {
    // The pen starts at (0, 0), so the dashes that begin there need no move. Their colours 0 and 8
    // share pen 8, which is why the second line changes just LT. In the gaps, the H records work
    // in pairs: 2 to 3 is left blank, 5 to 5 has no length and lifts no pen, and the 7 without a
    // partner is ignored. The thick line is 20 units wide: its strokes 5 off the centre reach 9
    // past the ends, the middle one 10, and a last move puts the pen back at the true end.
    check(wpplot_main,
          {
              {"a line that goes on from the last needs no move",
               "LN 1 2 11 2 1 3 5 0 0\nLN 11 2 11 5 2 8 5 0 0.2\n",
               "SP3;LT;PA40,80;PD;PA440,80;SP8;LT2,4.0;PA440,200;"},
              {"only the length of the dashes changes", "LN 0 0 1 0 3 0 5 0 0\nLN 1 0 2 0 12 8 5 0 0\n",
               "SP8;LT1,2.0;PD;PA40,0;LT1,1.0;PA80,0;"},
              {"gaps", "L 1 1 9 1 1 1 1 0 0 1 2\n H 2 1\n H 3 1\n H 5 1\n H 5 1\n H 7 1\n",
               "SP1;LT;PA40,40;PD;PA80,40;PU;PA120,40;PD;PA200,40;PA360,40;"},
              {"a thick solid line has round ends", "LN 10 10 20 10 1 1 1 0.5 0\n",
               "SP1;LT;PA400,400;PD;"
               "PU;PA400,410;PD;PA800,410;PU;PA400,390;PD;PA800,390;"
               "PU;PA391,405;PD;PA809,405;PU;PA391,395;PD;PA809,395;"
               "PU;PA390,400;PD;PA810,400;PU;PA800,400;PD;"},
              {"the copies of a pattern go on from each other",
               "PL 1 0 1 2 1 1 1 0\n P 1 0 2 0 1\n P 0 1 0 1 1\n",
               "SP1;LT;PA40,0;PD;PA40,80;PU;PA80,0;PD;PA120,80;PU;PA80,40;PD;PA120,120;"},
              {"edges without colour or on a hidden layer are passed over, whatever the group marker",
               "PO 1 1 1 5 2 0\n V 2 1 1 1 1 0\n V 3 1 1 0 1 0\n V 4 1 1 1 2 0\n V 5 1 1 2 1 0\nIN 2\n",
               "PA40,40;SP1;LT;PD;PA80,40;PU;PA160,40;SP2;PD;PA200,40;"},
              {"a hidden stream makes no point, but its texts are plotted",
               "L 1 1 2 1 1 1 7 0 0 1 2\n H 1 1\n T 1 1 2 2 0 1 1 2 S1\n T 1 1 2 2 0 1 255 2 S2\n"
               "L 2.1 1 3 1 1 1 1 0 0 2 3\nIN 7\n",
               "SP1;SI0.131,0.226;PA40,40;LBS1$LT;PA84,40;PD;PA120,40;"},
          });
    // Here the strokes at both sides, 10 units off the centre, end level with the line itself.
    check(hpplot_main, {{"a thick dashed line has square ends", "LN 10 10 10 20 2 1 1 0.5 0\n",
                         "SP1;LT2,3.5;PA400,400;PD;PU;PA390,400;PD;PA390,800;PU;PA410,400;PD;PA410,800;"
                         "PU;PA400,400;PD;PA400,800;PU;PA400,800;PD;"}});
}

TEST(Hpgl, PlotsArrowheads) {
    // The arrowhead takes 4.5 mm, or 180 units, so the dashed shaft stops at 1020. The rest is
    // drawn solid, with 40 units to either side. The two tools differ in the dashes and in whether
    // the pen is lifted between the filling strokes.
    const std::string arrow = "L 10 10 30 10 2 1 1 0 4.5 1 2\n";
    EXPECT_EQ(plot(wpplot_main, arrow),
              "SP1;LT2,4.0;PA400,400;PD;PA1020,400;LT;PA1200,400;"
              "PU;PA1116,419;PD;PA1020,421;PU;PA1116,381;PD;PA1020,379;"
              "PU;PA1200,400;PD;PA1020,440;PA1020,360;PA1200,400;");
    EXPECT_EQ(plot(hpplot_main, arrow),
              "SP1;LT2,3.5;PA400,400;PD;PA1020,400;LT;PA1200,400;"
              "PA1116,419;PA1020,421;PA1116,381;PA1020,379;"
              "PU;PA1200,400;PD;PA1020,440;PA1020,360;PA1200,400;");
    // Lines of 2 mm are too short for an arrowhead of 3 mm and are drawn plain up to their ends.
    EXPECT_EQ(plot(wpplot_main, "LN 1 1 3 1 1 1 1 0 3\nLN 3 1 5 1 1 1 1 0 3\n"),
              "SP1;LT;PA40,40;PD;PA120,40;PA200,40;");

    // An audit line looks like the settings of the view record.
    EXPECT_THAT(
        plot(wpplot_main, arrow + "S 0 0 0 0 0 0 1\n A 2.25 1.5 100\nC  0 0 2 2 0 1 255 2 F\n A 9 9 9\n"),
        EndsWith("PD;PA1020,480;PA1020,320;PA1200,400;"));
}

TEST(Hpgl, PlotsCirclesAndArcs) {
    // A full circle may be given as 0 360 or as 360 0. A thickness of 0.25 mm is 10 units, drawn
    // as radii 195, 200 and 205. The arc starts at its second angle, 90 degrees, and sweeps 270 to
    // the first, whose 0.4 is dropped.
    check(wpplot_main,
          {
              {"an ellipse is a circle", "CI 10 10 5 0 360 2 1 0 1 0.5\n", "SP2;LT;PA400,400;CI200;"},
              {"a thick circle", "CI 10 10 5 360 0 2 1 0.25\n",
               "SP2;LT;PA400,400;CI195;PA400,400;CI200;PA400,400;CI205;"},
              {"an arc", "CI 10 10 5 0.4 90 2 1 0 2\n", "SP2;LT2,4.0;PA400,600;PD;AA400,400,270;"},
          });
}

TEST(Hpgl, MovesToALineThatStartsWhereThePenNoLongerIs) {
    // The line starts at (400, 400), where the arc began but did not end: the pen has gone on to
    // (200, 600), so a move is needed. A label moves the pen in the same way.
    const std::string line = "LN 10 10 20 10 1 1 1 0 0\n";
    EXPECT_THAT(plot(wpplot_main, "CI 5 10 5 90 0 1 1 0\n" + line),
                EndsWith("AA200,400,90;PU;PA400,400;PD;PA800,400;"));
    EXPECT_THAT(plot(wpplot_main, "TE\n T 10 10 2 2 0 1 1 1 X\n" + line),
                EndsWith("LBX$LT;PA400,400;PD;PA800,400;"));
    EXPECT_THAT(
        plot(wpplot_main, "LN 0 0 10 10 1 1 1 0 3\nLN 50 50 60 60 1 1 1 0 0\nLN 10 10 12 10 1 1 1 0 3\n"),
        EndsWith("PA2400,2400;PU;PA400,400;PD;PA480,400;"));
}

TEST(Hpgl, PlotsTexts) {
    const std::string text = "TE\n T 10 20 2 2 0 3 1 1 ";
    // Characters are 80 units apart, and a code shifts the text by half its height, 40 units. H, 2
    // and O therefore stand at 400, 480 and 560, with the 2 lowered to 760.
    check(wpplot_main, {
                           {"the codes of a subscript take no width", text + "H\0362\037O\037\n",
                            "SP3;SI0.131,0.226;PA400,800;LBH$PA480,760;LB2$PA560,800;LBO$"},
                           {"a code ends a run, even an empty one", text + "\0372",
                            "SP3;SI0.131,0.226;PA400,800;LB$PA400,840;LB2$"},
                           {"a degree sign", text + "5`C\n",
                            "SP3;SI0.092,0.107;PA503,850;LBo$SI0.131,0.226;PA400,800;LB5 C$"},
                           {"nothing in a text commands the plotter", text + "A\003PG;\033.K\n",
                            "SP3;SI0.131,0.226;PA400,800;LBAPG;.K$"},
                           {"31 characters", text + std::string(40, 'x'),
                            "SP3;SI0.131,0.226;PA400,800;LB" + std::string(31, 'x') + "$"},
                       });
    // On a text turned by 90 degrees, raising means moving left: half the height of 3 mm takes x
    // from 400 to 340, and the width of 2 mm takes y from 800 to 880.
    EXPECT_EQ(plot(hpplot_main, "TE\n T 10 20 3 2 90 3 1 1 m\0373\n"),
              "DI0.00,50.00;SP3;SI0.128,0.300;PA400,800;LBm$PA340,880;LB3$");
}

TEST(Hpgl, LettersTheBubblesOfControlElements) {
    const auto labels = [](const std::string& drawing) { return labels_of(plot(hpplot_main, drawing)); };
    const auto spec = [](int kind, const std::string& name) {
        return formatted(" S 9 9 2 2 0 1 %d %s\n", kind, name.c_str());
    };
    const auto measurement = [](const char* value, int layer = 1, int state = 22) {
        return formatted(" M 9 9 2 2 0 1 %d %s 1 %d TEMPERATURE\n", layer, value, state);
    };
    const std::string specified = "C  1 1 2 2 0 1 1 2 FLOWRATE\n";

    // Names are cut to four characters. Three specifications get a bubble; D, of kind -1, gets
    // none, and E is one too many.
    EXPECT_THAT(labels(specified + spec(7, "A") + spec(7, "B") + spec(7, "C") + spec(-1, "D") + spec(7, "E")),
                ElementsAre("FLOW", "A", "S", "B", "s", "C", "S"));
    // The codes do not count towards the four characters, so C, O, 2 and X remain and Y is cut.
    // The name F1 of this element is not lettered.
    EXPECT_THAT(labels("C  1 1 2 2 0 1 1 4 F1\n" + spec(4, "CO\0362\037XY") + spec(4, "B") + spec(4, "C")),
                ElementsAre("CO", "2", "X", "R", "B", "r", "C", "r"));
    // The value is cut, not rounded: 12.375 gives 12.3. The measurement on hidden layer 5 and the
    // one with state -1 are left out.
    EXPECT_THAT(labels(specified + measurement("12.375") + measurement("12500") + measurement("1.5e7") +
                       measurement("1", 5) + measurement("2", 1, -1) + "IN 5\n"),
                ElementsAre("FLOW", "TEMP", "12.3", "TEMP", "12500", "TEMP", "1.5e+07"));
}

TEST(Hpgl, KeepsSymbolsThinAndTheirLettersUpright) {
    const std::string upright = plot(hpplot_main, "C  50 50 2 2 0 1 1 2 F\n");
    const std::string after_thick_dashes =
        plot(hpplot_main, "LN 1 1 9 1 2 2 1 1 0\nC  50 50 2 2 0 1 1 2 F\n");
    // From its first move on, the symbol must match the one plotted alone, so neither dashes nor
    // thickness carry over from the line.
    EXPECT_THAT(after_thick_dashes, EndsWith("SP1;LT;PU;" + upright.substr(upright.find("PA"))));
    // 225 degrees would stand the letters on their heads, so they are turned by half a turn to 45:
    // 50 times its cosine is 35.36.
    EXPECT_THAT(plot(hpplot_main, "C  50 50 2 2 225 1 1 2 F\n"), HasSubstr("DI35.36,35.36;"));
}

// A D record on layer 0 is a corner. Corners before the first S belong to the specification that the C record
// starts and the first S fills.
TEST(Hpgl, DrawsControlLinesButNotTheirData) {
    const std::string element = "C  1 1 2 2 0 1 7 2 F\n";
    const std::string specification = " S 1 1 2 2 0 1 4 V\n";
    // The D record here is on layer 9, so (70, 80) must not show up. The line runs through (1, 1)
    // and (2, 1) to the corner that the later D record on layer 0 gives at (3, 1).
    const std::string corners = " V 1 1 4 0 1 0\n D 70 80 9 1 1 -5\n V 2 1 4 4 1 0\n";
    const std::string line = "PA40,40;SP4;LT1,1.0;PD;PA80,40;PA120,40;";
    check(wpplot_main,
          {
              {"after the specification",
               element + specification + corners + " D 3 1 0 4 4 0\n G 1 2 3 4 5 6 7\nIN 7\n", line},
              {"before it", element + corners + specification + " D 3 1 0 4 4 0\nIN 7\n", line},
              {"before a measurement that comes first",
               element + corners + " M 9 9 2 2 0 1 7 5 1 22 T\n V 5 5 4 0 1 0\n V 6 5 4 4 1 0\n" +
                   specification + "IN 7\n",
               "PA40,40;SP4;LT1,1.0;PD;PA80,40;PU;PA200,200;PD;PA240,200;"},
              {"without a specification", element + corners + "IN 7\n", ""},
          });
}

TEST(Hpgl, TakesAScaleAnOriginAndAPen) {
    const std::string line = "LN 1 2 11 2 1 3 5 0 0\n";
    // The origin is taken off before scaling: x is (1 - 3) * 2 * 40 = -160 and y is (2 + 1) * 2 *
    // 40 = 240. Pen 9 becomes 1 and replaces pen 3 of the line.
    EXPECT_EQ(plot(wpplot_main, line, {"2", "3", "-1", "9"}), "SP1;LT;PA-160,240;PD;PA640,240;");

    ToolFolder folder;
    folder.write("A.B.DRA", line);
    // An origin needs both coordinates, so x alone is refused.
    EXPECT_EQ(folder.run(wpplot_main, {"A.B.DRA", "1", "0"}), 2);
    for (const std::string scale : {"0", "-1", "big", "1,5", "nan", "inf", ""}) {
        EXPECT_EQ(folder.run(wpplot_main, {"A.B.DRA", scale}), 2);
        EXPECT_EQ(folder.console, "scale " + scale + " is not a positive number\n\a");
    }
    EXPECT_EQ(folder.run(wpplot_main, {"A.B.DRA", "0.5"}), 0);
    // The output's name stops at the first dot, so A.B.DRA gives A.WP.
    EXPECT_THAT(folder.names(), testing::UnorderedElementsAre("A.B.DRA", "A.WP"));
}

TEST(Hpgl, BreaksLinesBeforeTheyPass78Characters) {
    ToolFolder folder;
    folder.write("A.DRA", "PL 10 10 20 10 1 1 1 0\n P 0 1 0 1 2\n");
    EXPECT_EQ(folder.run(wpplot_main, {"A"}), 0);
    // The initialisation counts towards the first line: its 21 characters and 56 of commands make
    // 77, and another "PU;" would make 80.
    EXPECT_EQ(folder.read("A.WP"), std::string(initialisation) +
                                       "SP1;LT;PA400,400;PD;PA800,400;PU;PA400,440;PD;PA800,440;\n"
                                       "PU;PA400,480;PD;PA800,480;\n");

    // Far more output than is held back before it reaches the file.
    folder.write("A.DRA", "PL 10 10 20 10 1 1 1 0\n P 0 1 0 1 3000\n");
    EXPECT_EQ(folder.run(hpplot_main, {"A"}), 0);
    std::string expected(initialisation);
    std::size_t line_length = expected.size();
    const auto add = [&](const std::string& item) {
        // Commands are kept whole: one that does not fit goes to the next line, and exactly 78
        // characters are still allowed.
        if (line_length + item.size() > 78) {
            expected += '\n';
            line_length = 0;
        }
        expected += item;
        line_length += item.size();
    };
    for (const char* item : {"SP1;", "LT;", "PA400,400;", "PD;", "PA800,400;"}) add(item);
    // The 3000 copies lie 1 mm apart, so y goes up by 40 from 440 to 120400.
    for (int y = 440; y <= 400 + 3000 * 40; y += 40) {
        add("PU;");
        add(formatted("PA400,%d;", y));
        add("PD;");
        add(formatted("PA800,%d;", y));
    }
    add("\n");
    EXPECT_EQ(folder.read("A.HP"), expected);
}

}  // namespace
}  // namespace moxten
