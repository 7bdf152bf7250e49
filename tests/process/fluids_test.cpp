/*
 * Checks how simulator text on a drawing is turned into fluids with their components and
 * variables, and how a menu of format names is gathered from its FORMAT tags. The fluid tests
 * write definition lines into a small drawing, pass it through scan, pick a fluid by number and
 * compare what it holds. Variable lists go through listed first, so that order, names and
 * categories are compared as one string. The grouping test reads the two texts a scan leaves,
 * definitions and blocks. No state is shared between the tests, since each builds its own drawing.
 */
#include <gmock/gmock.h>

#include "process/format_names.h"
#include "process/simulator_tags.h"
#include "process/tags.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

SimulatorTags scan(const std::string& text) {
    // The drawing is a temporary that is gone when this statement ends, so the result has to own
    // whatever the tests read from it later.
    return scan_simulator_tags(TestDrawing(text).drawing.elements.items);
}

// Each name with the number of its category.
std::string listed(const StreamVariableList& variables) {
    std::string text;
    for (const StreamVariable& variable : variables) {
        // The cast gives the bare number, so WATER in category 2 reads WATER:2.
        append_word(text, variable.name + ':' + std::to_string(static_cast<int>(variable.category)));
    }
    return text;
}

// The variables begin with FLOW, follow the order of the definition, then go on with VFLOW and the
// totals. RATIO ID=KAPPA gives a variable but no component, and A, written both as "DS = A" and
// "DS A", is listed once.
TEST(Fluids, HaveTheVariablesThatFollowFromTheirTypeAndComponents) {
    struct Case {
        std::vector<std::string_view> lines;
        std::string_view components;
        std::string_view variables;
        bool two_phase = false;
    };
    // The type decides as much as the lines do: the FLUID case has TEMPERATURE, H and PRESSURE
    // without asking for them, and its WATER line gives no component. In the last case PRESSURE
    // stands behind a TITLE line and gives no variable.
    const std::vector<Case> cases = {
        {{"SDEF PAPER", "water"}, "WATER:2", "FLOW:1 WATER:2 VFLOW:1"},
        {{"SDEF PROCESS", "DS = A", "SOLUBLE B", "SUSPENDED C", "INSOLUBLE D", "FIBRE E", "DS A"},
         "A:2 B:2 C:3 D:3",
         "FLOW:1 A:2 B:2 C:3 D:3 VFLOW:1 TOTALSOLN:2 TOTALSOLUBLES:2 TOTALINSOLUBLES:3"},
        {{"SDEF PAPER", "DISSOLVED A", "SUSPENDED B"},
         "A:2 B:3",
         "FLOW:1 A:2 B:3 VFLOW:1 TOTALSOLN:2 TONNAGE:3 CONSISTENCY:7 TOTALSOLIDS:3 PCSOLIDS:2"},
        {{"SDEF PULP", "FIBRE A", "FIBER B", "SUSPENDED C", "RATIO ID=KAPPA"},
         "A:3 B:3",
         "FLOW:1 A:3 B:3 KAPPA:7 VFLOW:1 TONNAGE:3 TOTALFIBRE:3 CONSISTENCY:7"},
        {{"SDEF MINERAL", "DS A", "DS B", "SOLID C"},
         "A:2 B:2 C:3",
         "FLOW:1 A:2 B:2 C:3 VFLOW:1 TOTALSOLN:2 TOTALSOLUBLES:2 CONCENTRATION:2 TONNAGE:3 TOTALSOLIDS:2 "
         "PCSOLIDS:3"},
        {{"SDEF FOOD", "WATER", "CONDENSATE"},
         "WATER:2 CONDENSATE:2",
         "FLOW:1 WATER:2 PCMOISTURE:2 CONDENSATE:2 VFLOW:1"},
        {{"SDEF FUELS", "LIQUID A", "LIQUID B", "NC C"},
         "A:2 B:2 C:4",
         "FLOW:1 A:2 B:2 C:4 VFLOW:1 TOTALLIQUIDS:1"},
        {{"SDEF GASES", "GAS A", "NON-CONDENSABLE B", "STEAM", "ASH C", "INERT D", "TEMPERATURE", "PRESSURE",
          "HUMIDITY"},
         "A:4 B:4 STEAM:4 C:3 D:3",
         "FLOW:1 A:4 B:4 STEAM:4 C:3 D:3 TEMPERATURE:5 H:5 PRESSURE:6 VFLOW:1 TOTALINERTS:3 TOTALVAP:4 "
         "TOTALGASES:4 "
         "VOLUME:4 RH:4 W:4 S:6"},
        {{"SDEF FLUID", "LIQUID L", "VAPOR V", "WATER", "EXERGY"},
         "L:2 V:4",
         "FLOW:1 L:2 V:4 TEMPERATURE:5 H:5 PRESSURE:6 VFLOW:1 VOLUME:4 QUALITY:4 TS:6 S:6 B:5 X:5",
         true},
        {{"SDEF CHEMICAL", "WATER", "STEAM", "PRESSURE", "TEMPERATURE"},
         "WATER:2 STEAM:4",
         "FLOW:1 WATER:2 STEAM:4 PRESSURE:6 TEMPERATURE:5 H:5 VFLOW:1 VOLUME:4 S:6",
         true},
        {{"SDEF PROCESS", "WATER", "STEAM", "TITLE T", "PRESSURE"},
         "WATER:2 STEAM:4",
         "FLOW:1 WATER:2 STEAM:4 VFLOW:1"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.variables);
        const Fluid fluid = scan(simulator_lines(test.lines, 112)).fluids.select_fluid_class(1);
        EXPECT_EQ(listed(fluid.components), test.components);
        EXPECT_EQ(listed(fluid.variables), test.variables);
        EXPECT_EQ(fluid.two_phase, test.two_phase);
    }
}

// A name that comes again counts once, early in a long list or late.
TEST(Fluids, TakeEachNameOfALongDefinitionOnce) {
    std::vector<std::string> lines = {"SDEF PROCESS"};
    std::string components;
    for (int index = 1; index <= 20; ++index) {
        lines.push_back("SOLUBLE S" + std::to_string(index));
        // S3 comes again near the start and near the end of the list. The expected text is
        // extended by the numbered name alone, so neither repeat is in it.
        if (index == 5 || index == 19) lines.emplace_back("SOLUBLE S3");
        append_word(components, "S" + std::to_string(index) + ":2");
    }
    // These repeat a name with extra blanks, the newest name and the oldest one. The blanks must
    // not make S18 a new name.
    lines.insert(lines.end(), {"SOLUBLE  S18 ", "SOLUBLE S20", "SOLUBLE S1"});
    // The views point into lines, which must stay unchanged until the scan is done.
    const Fluid fluid = scan(simulator_lines(std::vector<std::string_view>(lines.begin(), lines.end()), 112))
                            .fluids.select_fluid_class(1);
    EXPECT_EQ(listed(fluid.components), components);
    EXPECT_EQ(listed(fluid.variables), "FLOW:1 " + components + " VFLOW:1 TOTALSOLN:2 TOTALSOLUBLES:2");
}

TEST(Fluids, TakeTheirIdAndTypeFromTheHeadingAndNeverTheTypeFromTheId) {
    struct Case {
        std::string_view heading;
        std::string_view id;
        ProcessType type;
    };
    // An ID is cut at 15 characters, so the 17 letters up to Q come back ending in O. Quotes keep
    // a blank inside it; without them it ends there, as in "R12 x". A type word directly after ID=
    // is taken as the ID, which leaves the last heading without a type and the fluid empty.
    for (const Case& test : {Case{"SDEF PAPER ID=P1", "P1", ProcessType::PAPER},
                             {"sdef fluid id = R12 x", "R12", ProcessType::FLUID},
                             {"SDEF FOOD ID=\"RAW MILK\"", "RAW MILK", ProcessType::FOOD},
                             {"PULP ID=ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO", ProcessType::PULP},
                             {"SDEF FLUID", "PROCESS3", ProcessType::FLUID},
                             {"SDEF PULP ID=PROCESS1", "PROCESS1", ProcessType::PULP},
                             {"SDEF ID=FLUID1 GASES", "FLUID1", ProcessType::GASES},
                             {"SDEF ID=PAPER", "", ProcessType::NONE}}) {
        // Asking for number 3 shows where a missing ID comes from: it is PROCESS with that number,
        // PROCESS3.
        const Fluid fluid = scan(simulator_lines({test.heading}, 30)).fluids.select_fluid_class(3);
        EXPECT_EQ(fluid.id, test.id) << test.heading;
        EXPECT_EQ(fluid.process_type, test.type) << test.heading;
    }
}

TEST(SimulatorTags, GoUnderOneDefinitionWithTheEstimatesAndPrintsBehindIt) {
    const SimulatorTags tags =
        scan(simulator_lines({"TITLE MILL", "ENGUNITS SI", "SDEF PAPER ID=P1", "WATER", "ESTIMATE", " FLOW=1",
                              "PRINT ALL", " WIDE"},
                             12) +
             simulator_lines(
                 {"ENGUNITS US", "SDEF PULP", "FIBRE F", "ESTIMATE", " FLOW=2", "TITLE LATE", "LOST"}, 22));
    EXPECT_EQ(tags.fluids.fluid_count, 2);
    // The second heading is reduced to its type and an ID made from its number, PROCESS2. Its
    // ENGUNITS line, the late TITLE and the line behind that title are left out.
    EXPECT_EQ(tags.definitions,
              "TITLE MILL\nENGUNITS SI\nSDEF PAPER ID=P1\nWATER\n PULP\n  ID = PROCESS2\nFIBRE F\n");
    // ESTIMATE and PRINT take their indented lines with them, and a PSTREAM line with the ID of
    // the fluid goes before each group.
    EXPECT_EQ(
        tags.blocks,
        "PSTREAM   SID=P1\nESTIMATE\n FLOW=1\nPRINT ALL\n WIDE\nPSTREAM   SID=PROCESS2\nESTIMATE\n FLOW=2\n");

    // With a single definition no PSTREAM line is written.
    EXPECT_EQ(scan(water({"ESTIMATE", " FLOW=1"})).blocks, "ESTIMATE\n FLOW=1\n");
}

TEST(FormatNames, ListEachFormatOnceAndLeaveTheVariableOfAUnitOpen) {
    const TestDrawing plant(stream({0, 0}, {10, 0}, 101) + tag(TagType::FORMAT, "(#)F") +
                            tag(TagType::FORMAT, "(#)F") + unit({50, 0}) + tag(TagType::FORMAT, "(# kW)P") +
                            tag(TagType::FORMAT, "(#.#)D") + "TE\n" + tag(TagType::FORMAT, "(#)LOOSE"));
    EXPECT_EQ(list_format_names(plant.drawing.elements.items), (FormatNameList{{"Quit"},
                                                                               {"Display format names"},
                                                                               {"Create new format"},
                                                                               {"(#)??"},
                                                                               {"(#.#)??"},
                                                                               {"(#)F", true},
                                                                               {"(# kW)??"}}));
}

}  // namespace
}  // namespace moxten
