/*
 * Draws one unit called U with its streams as text, runs a generation on it and compares the block
 * written for U. A table row describes the unit; drawing_of turns it into a drawing,
 * TestGeneration runs that, and block_of and ports_of cut the block and the connected ports out of
 * the outcome. Tests that place specs by hand rely on the coordinates of drawing_of, so a change
 * to its layout must be carried into their points too.
 */
#include <set>

#include <gmock/gmock.h>

#include "common/text.h"
#include "process/tags.h"
#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;
using testing::ElementsAre;
using testing::HasSubstr;

// The fluids, by the tens of their layers.
enum Layer { PLAIN = 0, HOT = 10, STEAM = 20, SLURRY = 30 };

// The Layer value goes on to simulator_lines, so a fluid's text lies on the layers of the streams
// it describes. The default branch serves SLURRY. The IDs set here (HOT, STM, ORE) come back in
// the SID lines that later tests expect.
std::string fluid(Layer layer) {
    switch (layer) {
        case PLAIN: return water();
        case HOT: return simulator_lines({"SDEF PROCESS ID=HOT", "WATER", "TEMPERATURE", "PRESSURE"}, HOT);
        case STEAM:
            return simulator_lines({"SDEF PROCESS ID=STM", "WATER", "STEAM", "TEMPERATURE", "PRESSURE"},
                                   STEAM);
        default:
            return simulator_lines({"SDEF MINERAL ID=ORE", "WATER", "DS SALT", "SOLID A", "SOLID B"}, SLURRY);
    }
}

struct Port {
    // An empty name adds no text to the stream, and the block is then expected to use a port name
    // of the generator's own, such as OUT or OUT2.
    std::string_view name = {};
    std::optional<Layer> layer = {};  // the unit's unless given
};

// The order of the ports matters: it sets their height in the drawing and so the numbers in OUT1,
// OUT2 and so on. An empty keyword still writes a tag, with nothing in it.
struct Equipment {
    std::string_view keyword;
    Layer layer;
    std::vector<Port> inlets;
    std::vector<Port> outlets;
};

// The unit U between sources at x = 50 and sinks at x = 170. Port n lies at y = 10 n.
std::string drawing_of(const Equipment& equipment) {
    std::string text =
        unit({100, 0}, 100, equipment.layer) + name("U") + tag(TagType::MOXTEN, equipment.keyword);
    // A set, so that a fluid used by several ports is described once. It also sorts: a HOT unit
    // with a PLAIN port gets the text of PLAIN first, whatever the order of the ports.
    std::set<Layer> layers = {equipment.layer};
    // Ids run on from the inlets to the outlets in steps of two. Two inlets and one outlet get
    // 101, 103 and 105.
    int id = 101;
    // Inlets run from x = 50 to 100 and outlets from 120 to 170, which leaves the gap of 20 that
    // the unit fills. The pairs hold pointers, so the port lists are not copied.
    for (const auto& [ports, from] :
         {std::pair(&equipment.inlets, 50.0), std::pair(&equipment.outlets, 120.0)}) {
        // The height starts again for the outlets, so the first inlet and the first outlet both
        // lie at y = 10.
        double y = 0.0;
        for (const Port& port : *ports) {
            y += 10.0;
            layers.insert(port.layer.value_or(equipment.layer));
            text += stream({from, y}, {from + 50, y}, id, port.layer.value_or(equipment.layer));
            if (!port.name.empty()) text += name(port.name);
            id += 2;
        }
    }
    for (const Layer layer : layers) text += fluid(layer);
    return text;
}

// From the line with the unit's ID up to the next sink or change of fluid.
std::string block_of(const TestGeneration& generation) {
    const std::string& text = generation.result.text;
    // rfind steps back from the ID to the newline before it. If the block opens the text there is
    // no such newline, and npos + 1 wraps round to 0, which is the right start.
    const std::size_t begin = text.rfind('\n', text.find("ID=U")) + 1;
    // Both searches begin at the block, so earlier sinks and streams don't count. A search that
    // finds nothing gives npos, which loses the comparison to the other; if both fail, substr
    // stops at the end of the text.
    return text.substr(begin, std::min(text.find("SINK", begin), text.find("PSTREAM", begin)) - begin);
}

// The ports by which the unit is connected.
std::string ports_of(const TestGeneration& generation) {
    std::string ports;
    // Kept in a variable because the loop works on views, and views into a temporary string would
    // dangle.
    const std::string connections = generation.connections();
    for (const std::string_view line : split_lines(connections)) {
        // Lines that begin with U have it as the origin of the connection, so what is gathered
        // here are its outlets: the ADDER fed by A and B yields just C. The port name is cut from
        // the 18 characters after the first 18, and substr throws if a line is shorter than that.
        if (line.starts_with("U ")) append_word(ports, trimmed(line.substr(18, 18)));
    }
    return ports;
}

// The ports and the free variables are lists joined by single blanks, in the order in which the
// generation gives them. A variable that is free twice stands there twice.
struct Case {
    Equipment equipment;
    std::string_view block;  // '~' stands for the 23 blanks before a port
    std::string_view ports;
    std::string_view free;
};

// Runs one row from drawing to result. The run must succeed without a message even though
// variables are left free, so free variables are no error here.
void expect_written(const Case& test) {
    // Many rows share one test, so a failure needs the expected block beside it to show which row
    // it came from.
    SCOPED_TRACE(test.block);
    TestGeneration generation(drawing_of(test.equipment));
    generation.fill_in().run();
    EXPECT_TRUE(generation.result.generation_ok);
    EXPECT_THAT(generation.told, ElementsAre());

    std::string block;
    // Both branches build a string because the conditional operator needs one common type. The
    // expansion has to happen before the comparison, since the real block contains blanks and no
    // '~'.
    for (const char c : test.block) block += c == '~' ? std::string(23, ' ') : std::string(1, c);
    EXPECT_EQ(block_of(generation), block);
    EXPECT_EQ(ports_of(generation), test.ports);
    // Joined into one string like the ports, so that a row can state its variables as plain text
    // and a wrong order fails as well as a wrong name.
    std::string free;
    for (const std::string& variable : generation.free) append_word(free, variable);
    EXPECT_EQ(free, test.free);
}

// Ports without a name, in the layer of the unit. Each inner pair of braces makes one default
// Port, so the number of pairs is the number of ports.
const std::vector<Port> one = {{}};
const std::vector<Port> two = {{}, {}};
const std::vector<Port> three = {{}, {}, {}};

// The keyword may be in lower case among other words, as "big mixer" shows, and a unit with no
// keyword and no inlets is a SOURCE. Free variables follow the number of ports: three outlets of
// the DIVIDER leave FLOW twice, two of the HEADER leave it once, and the single one of the
// SPLITTER leaves none. The fluid counts too: the PLAIN rows leave neither TEMPERATURE nor
// PRESSURE free.
TEST(UnitBlocks, EachClassHasItsHeadingItsPortsAndItsDegreesOfFreedom) {
    // Blanks are compared exactly, also those at the end of a line as in "EXCHANGER ID=U
    // ", so an editor that strips them breaks rows. An unnamed port keeps the number of its place:
    // the DIVIDER whose second outlet is B connects OUT1, B and OUT3. Names the class itself
    // knows, such as SHELLIN, get no port line.
    const std::vector<Case> cases = {
        {{"ADDER", STEAM, {{"A"}, {"B"}}, {{"C"}}},
         "ADDER    ID=U          NINLETS=2\n~IN1=A\n~IN2=B\n~OUT=C\n",
         "C",
         "PHASE PRESSURE"},
        {{"big mixer", PLAIN, two, one}, "MIXER    ID=U          NINLETS=2\n", "OUT", ""},
        {{"DIVIDER", SLURRY, {{"A"}}, {{}, {"B"}, {}}},
         "DIVIDER  ID=U          NOUTLETS=3\n~IN=A\n~OUT2=B\n",
         "OUT1 B OUT3",
         "FLOW FLOW"},
        {{"SPLITTER", HOT, one, one}, "SPLITTER ID=U          NOUTLETS=1\n", "OUT1", ""},
        {{"HEADER", STEAM, two, two},
         "HEADER   ID=U          NINLETS=2 NOUTLETS=2\n",
         "OUT1 OUT2",
         "FLOW PHASE PRESSURE"},
        {{"TANK", PLAIN, one, one}, "TANK     ID=U          NINLETS=1 NOUTLETS=1\n", "OUT1", ""},
        {{"SEPARATOR", SLURRY, one, two},
         "SEPARATOR ID=U          NINLETS=1 NOUTLETS=2\n",
         "OUT1 OUT2",
         "SOLUTION INSOLUBLE"},
        {{"HEATER", HOT, one, {{"STEAM"}}},
         "HEATER   ID=U\n~OUT=STEAM\n",
         "STEAM",
         "TEMPERATURE PRESSURE HTEFF"},
        {{"COOLER", HOT, one, one}, "COOLER   ID=U\n", "OUT", "TEMPERATURE PRESSURE HTEFF"},
        {{"BOILER", STEAM, one, one}, "BOILER   ID=U\n", "OUT", "PHASE TEMPERATURE PRESSURE HTEFF"},
        {{"CONDENSER", HOT, one, one}, "CONDENSER ID=U\n", "OUT", "TEMPERATURE PRESSURE HTEFF"},
        {{"EXCHANGER", HOT, {{"SHELLIN"}, {}}, two},
         "EXCHANGER ID=U          \n",
         "OUT1 OUT2",
         "TEMPERATURE PRESSURE PRESSURE HTEFF"},
        {{"EXCHANGER TYPE=UA", STEAM, {{}, {}, {"CONDIN"}}, {{}, {}, {"VENT"}}},
         "EXCHANGER TYPE=UA ID=U           SHELLCOND SHELLVENT\n",
         "OUT1 OUT2 VENT",
         "FLOW PHASE PHASE TEMPERATURE PRESSURE PRESSURE HTEFF AREA"},
        {{"TRANSFER", HOT, two, two}, "TRANSFER ID=U\n", "OUT1 OUT2", "WATER TEMPERATURE PRESSURE PRESSURE"},
        {{"CASCADE", SLURRY, two, two}, "CASCADE  ID=U\n", "OUT1 OUT2", "WATER SALT A B"},
        {{"PUMP", HOT, {{"A"}}, one}, "PUMP     ID=U\n~IN=A\n", "OUT", "POWER CHEFF PEFF"},
        {{"TURBINE", STEAM, one, one}, "TURBINE  ID=U\n", "OUT", "POWER SEFF TEFF"},
        {{"EXPANDER", HOT, one, one}, "EXPANDER ID=U\n", "OUT", "POWER SEFF TEFF"},
        {{"COMPRESSOR", HOT, one, one}, "COMPRESSOR ID=U\n", "OUT", "POWER SEFF CEFF"},
        {{"FAN", HOT, one, one}, "FAN      ID=U\n", "OUT", "POWER CHEFF FEFF"},
        {{"BLOWER", HOT, one, one}, "BLOWER   ID=U\n", "OUT", "POWER CHEFF FEFF"},
        {{"VALVE", STEAM, one, one}, "VALVE    ID=U\n", "OUT", "PHASE PRESSURE"},
        {{"REACTOR", HOT, one, one},
         "REACTOR  ID=U\n",
         "OUT",
         "PRESSURE STOICHIOMETRY RLIMIT HTREACT TREF EXTENT"},
        {{"CONVERTER", PLAIN, one, one}, "CONVERTER ID=U\n", "OUT", "STOICHIOMETRY RLIMIT EXTENT"},
        {{"FLIMITER", HOT, {{"A"}}, {{"EXCESS"}, {"OUT"}}},
         "FLIMITER ID=U\n~IN=A\n",
         "EXCESS OUT",
         "MAXIMUM"},
        {{"CLIMITER", PLAIN, one, {{"OUT"}, {"EXCESS"}}}, "CLIMITER ID=U\n", "OUT EXCESS", "MAXIMUM"},
        {{"TLIMITER", HOT, one, {{"A"}}}, "TLIMITER ID=U\n~OUT=A\n", "A", "MAXIMUM MINIMUM"},
        {{"FLASH", STEAM, {{"A"}}, {{"VAP"}, {"LIQ"}}}, "FLASH    ID=U\n", "VAP LIQ", "PHASE PRESSURE"},
        {{"EJECTOR", STEAM, {{"A"}, {}}, one}, "EJECTOR  ID=U\n", "OUT", "PRESSURE EEFF"},
        {{"BURNER", HOT, two, {{"A"}}}, "BURNER   ID=U\n", "A", "PRESSURE HEATOUT"},
        {{"COMBUSTER", PLAIN, two, one}, "COMBUSTER ID=U\n", "OUT", ""},
        {{"EVAPORATOR", STEAM, two, three},
         "EVAPORATOR ID=U          \n",
         "OUT1 OUT2 OUT3",
         "PHASE PHASE PRESSURE PRESSURE HTEFF AREA"},
        {{"EVAPORATOR",
          STEAM,
          {{}, {}, {"HEADIN"}, {"CONDIN"}, {"HEATIN"}},
          {{}, {}, {}, {"VENT"}, {"HEATOUT"}}},
         "EVAPORATOR ID=U           SHELLCOND HEADVAP SHELLVENT HEATER\n",
         "OUT1 OUT2 OUT3 VENT HEATOUT",
         "FLOW PHASE PHASE TEMPERATURE PRESSURE PRESSURE PRESSURE HTEFF AREA AHTR"},
        {{"", STEAM, {}, {{"A"}}}, "SOURCE   ID=U\n~FEED=A\n", "A", "PHASE WATER TEMPERATURE PRESSURE"},
    };
    // The checks inside don't abort, so a failing row leaves the later ones to run.
    for (const Case& test : cases) expect_written(test);
}

// A class keyword is not enough: fluid and ports have to fit it as well. PUMP is accepted with HOT
// in the table above but becomes a GENUNIT with PLAIN, and EVAPORATOR does so when its fluid is
// HOT instead of STEAM. The same happens to an EXCHANGER HEADER with three inlets, and to an
// INTERCHANGE whose fluid stays the same.
TEST(UnitBlocks, WhatFitsNoClassIsAGeneralUnit) {
    // Rows that differ in keyword or fluid but not in their number of ports must give the very
    // same heading, so they share these two.
    constexpr std::string_view through = "GENUNIT  ID=U          NINLETS=1 NOUTLETS=1\n";
    constexpr std::string_view split = "GENUNIT  ID=U          NINLETS=1 NOUTLETS=2\n";
    const std::vector<Case> cases = {
        {{"", STEAM, one, two},
         split,
         "OUT1 OUT2",
         "PHASE PHASE WATER TEMPERATURE PRESSURE PRESSURE HTEFF DUTY"},
        {{"PUMP", PLAIN, one, one}, through, "OUT", ""},
        {{"GENUNIT PUMP", HOT, one, one}, through, "OUT", "PRESSURE HTEFF DUTY"},
        {{"INTERCHANGE", PLAIN, one, one}, through, "OUT", ""},
        {{"FLIMITER", PLAIN, one, two}, split, "OUT1 OUT2", "WATER"},
        {{"EXCHANGER HEADER", HOT, three, two},
         "GENUNIT  ID=U          NINLETS=3 NOUTLETS=2\n",
         "OUT1 OUT2",
         "WATER TEMPERATURE PRESSURE PRESSURE HTEFF DUTY"},
        {{"EVAPORATOR", HOT, two, three},
         "GENUNIT  ID=U          NINLETS=2 NOUTLETS=3\n",
         "OUT1 OUT2 OUT3",
         "WATER WATER TEMPERATURE TEMPERATURE PRESSURE PRESSURE PRESSURE HTEFF AREA"},
    };
    for (const Case& test : cases) expect_written(test);
}

// The fluid lines follow the heading, indented by four blanks. MIXER names just the inlet that
// differs from the unit (SIDIN2=W), while the other classes here name both sides. In the second
// EXCHANGER row both inlets differ from the unit's HOT and the outlets stay HOT, yet the block
// says W and ORE: it goes by the inlets.
TEST(UnitBlocks, SomeClassesTakeSeveralFluidsAndSayWhichComesInWhere) {
    const std::vector<Case> cases = {
        {{"MIXER", HOT, {{}, {"", PLAIN}}, one},
         "MIXER    ID=U          NINLETS=2\n    SIDIN2=W\n",
         "OUT",
         "PRESSURE"},
        {{"EXCHANGER", HOT, {{"TUBEIN"}, {"SHELLIN", STEAM}}, {{}, {"", STEAM}}},
         "EXCHANGER ID=U          \n    SIDTUBE=HOT\n    SIDSHELL=STM\n",
         "OUT1 OUT2",
         "PHASE TEMPERATURE PRESSURE PRESSURE HTEFF"},
        {{"TRANSFER", HOT, {{}, {"", PLAIN}}, {{}, {"", PLAIN}}},
         "TRANSFER ID=U\n    SIDIN1=HOT\n    SIDIN2=W\n",
         "OUT1 OUT2",
         "WATER PRESSURE"},
        {{"CASCADE", PLAIN, {{}, {"", SLURRY}}, {{}, {"", SLURRY}}},  // no temperature on either side
         "CASCADE  ID=U\n    SIDIN1=W\n    SIDIN2=ORE\n",
         "OUT1 OUT2",
         "WATER"},
        {{"EXCHANGER", HOT, {{"TUBEIN", PLAIN}, {"SHELLIN", SLURRY}}, two},
         "EXCHANGER ID=U          \n    SIDTUBE=W\n    SIDSHELL=ORE\n",
         "OUT1 OUT2",
         "HTEFF"},
        {{"BURNER", HOT, {{"GASIN"}, {"FUELIN", PLAIN}}, one},
         "BURNER   ID=U\n    SIDGASIN=HOT\n    SIDFUELIN=W\n",
         "OUT",
         "PRESSURE HEATOUT"},
        {{"EVAPORATOR", STEAM, {{"VAPIN"}, {"LIQIN", HOT}}, three},
         "EVAPORATOR ID=U          \n    SIDSHELL=STM\n    SIDTUBE=HOT\n",
         "OUT1 OUT2 OUT3",
         "PHASE PHASE PRESSURE PRESSURE HTEFF AREA"},
    };
    for (const Case& test : cases) expect_written(test);
}

TEST(UnitBlocks, AnInterchangeHoldsTheEquationsOfTheFluidThatLeavesIt) {
    // Specs belong to what lies at their position. This point is on the first inlet, drawn from
    // (50, 10) to (100, 10), and the next one is on the first outlet, from (120, 10) to (170, 10).
    const Point inlet{70, 10};
    const Point outlet{140, 10};
    // WATER is equated to the inlet's FLOW, which is written with factor 1.0 and constant 0.0.
    // TEMPERATURE takes factor 0.5 from its FLOW term and the constant 20 from the data. PRESSURE
    // is a plain value and is given before TEMPERATURE, but the block lists it last.
    TestGeneration generation(drawing_of({"INTERCHANGE", PLAIN, one, {{"", HOT}}}) +
                              element("WATER", outlet) + term(SpecKind::EQUATE, "WATER") +
                              term(SpecKind::EQUATE, "FLOW", 1, inlet) + spec("PRESSURE", outlet, 2) +
                              element("TEMPERATURE", outlet) + term(SpecKind::LINEAR, "TEMPERATURE", 1) +
                              term(SpecKind::LINEAR, "FLOW", 0.5, inlet) + data(20));
    generation.fill_in().run();
    // block_of would stop in front of PSTREAM, and the change to the fluid HOT after the block is
    // part of what is checked.
    EXPECT_EQ(generation.between("INTERCHANGE", "SINK"),
              "INTERCHANGE ID=U NSTREAMS = 1\n"
              "    SIDIN=W\n"
              "    SIDOUT=HOT\n"
              "    WATER = FLOW * 1.0 + 0.0\n"
              "    TEMPERATURE = FLOW * 0.5 + 20.000000\n"
              "    PRESSURE = 2\n"
              " ENDINTERCHANGE\n"
              "PSTREAM   SID=HOT\n");
}

TEST(UnitBlocks, ALaterTagOverridesTheType) {
    // The streams leave a gap from x = 20 to 40, as wide as the one in drawing_of, and the unit at
    // x = 20 fills it. No tag is given, so its two names alone decide the class.
    TestGeneration generation(water() + stream({0, 10}, {20, 10}, 101) + stream({40, 10}, {60, 10}, 103) +
                              unit({20, 0}) + name("MIXER") + name("HEADER"));
    // Both names form the ID, in quotes because of the blank between them, and the later one gives
    // the heading. The newline in front makes sure that HEADER starts its line.
    EXPECT_THAT(generation.fill_in().run(),
                HasSubstr("\nHEADER   ID=\"MIXER HEADER\" NINLETS=1 NOUTLETS=1\n"));
}

// The port part of the name depends on the class: none for the one phase of a VALVE or HEADER, a
// number for a general unit, TUBE or SHELL for an EXCHANGER. Longer names get fewer blanks, so
// that the equals signs line up. Some phases are words of their own, such as SUPERHEATED, and a
// MIX on the first outlet of a FLASH writes nothing.
TEST(UnitBlocks, PhasesAreWrittenInsideTheBlockUnderTheNameOfTheirPort) {
    using enum SpecKind;
    struct Phases {
        Equipment equipment;
        // May be shorter than the list of outlets; those left over get no phase.
        std::vector<SpecKind> phases;  // of the first outlets
        std::string_view lines;
    };
    const std::vector<Phases> cases = {
        {{"VALVE", STEAM, one, one}, {LIQ}, "                       PHASE = LIQUID\n"},
        {{"HEADER", STEAM, two, two}, {VAP}, "                       PHASE = VAPOUR\n"},
        {{"", STEAM, one, one}, {MIX}, "                      PHASE1 = MIXED\n"},
        {{"", STEAM, one, two},
         {LIQ, VAP},
         "                      PHASE1 = LIQUID\n                      PHASE2 = VAPOUR\n"},
        {{"EXCHANGER", STEAM, two, {{"TUBEOUT"}, {}}},
         {VAP, LIQ},
         "                   PHASETUBE = VAPOUR\n                  PHASESHELL = LIQUID\n"},
        {{"FLASH", STEAM, one, {{"VAP"}, {"LIQ"}}}, {VAP}, "                       SUPERHEATED\n"},
        {{"FLASH", STEAM, one, {{"VAP"}, {"LIQ"}}}, {MIX}, ""},
        {{"FLASH", STEAM, one, {{"VAP"}, {"LIQ"}}}, {LIQ}, "LIQUID\n"},
        {{"EVAPORATOR", STEAM, two, three}, {MIX, LIQ}, "                       SUBCOOLED\n"},
    };
    for (const Phases& test : cases) {
        std::string text = drawing_of(test.equipment);
        double y = 0.0;
        // y grows before it is used, so the phases land on the outlets at y = 10, 20 and so on, in
        // step with the heights in drawing_of.
        for (const SpecKind phase : test.phases) text += spec("PHASE", {140, y += 10.0}, 0, phase);
        TestGeneration generation(text);
        generation.fill_in().run();
        const std::string block = block_of(generation);
        // Drops the heading, which other tests cover. What remains is empty when no phase line was
        // written.
        EXPECT_EQ(block.substr(block.find('\n') + 1), test.lines);
    }
}

// The block of a general unit with two outlets needs a phase on each; the second has two.
TEST(UnitBlocks, NothingOfAVariableIsWrittenUntilItsSurplusIsSettled) {
    using enum SpecKind;
    // The first outlet has a single MIX at y = 10. LIQ and VAP both lie on the second at y = 20,
    // ten apart in x so that the message can tell which of them is the surplus.
    const std::string text = drawing_of({"", STEAM, one, two}) + spec("PHASE", {140, 10}, 0, MIX) +
                             spec("PHASE", {140, 20}, 0, LIQ) + spec("PHASE", {150, 20}, 0, VAP);
    const std::string twice =
        "Free variable PHASE has more than one (2) specs for same entity: at (150.0,20.0)";

    // With the verdict left as it is, the generation fails and the block has just its heading:
    // even the undisputed phase of the first outlet is held back.
    TestGeneration returned(text);
    returned.fill_in().run();
    EXPECT_THAT(returned.told, ElementsAre(twice, "PHASE is an overspecification"));
    EXPECT_FALSE(returned.result.generation_ok);
    EXPECT_EQ(block_of(returned), "GENUNIT  ID=U          NINLETS=1 NOUTLETS=2\n");

    TestGeneration deleted(text);
    // Has to be set before the run, which asks for it when it meets the surplus. The messages stay
    // the same, but now the phase given first is kept and both lines are written.
    deleted.verdict = ElementVerdict::DELETED;
    deleted.fill_in().run();
    EXPECT_THAT(deleted.told, ElementsAre(twice, "PHASE is an overspecification"));
    EXPECT_EQ(block_of(deleted),
              "GENUNIT  ID=U          NINLETS=1 NOUTLETS=2\n"
              "                      PHASE1 = MIXED\n"
              "                      PHASE2 = LIQUID\n");
}

TEST(UnitBlocks, ThePhaseOfAStreamDecidesWhatElseItNeeds) {
    // Puts the phase on the first outlet and returns the free variables by value, as the
    // generation ends with the call.
    const auto free_with = [](const Equipment& equipment, SpecKind phase) {
        TestGeneration generation(drawing_of(equipment) + spec("PHASE", {140, 10}, 0, phase));
        generation.fill_in().run();
        return generation.free;
    };
    // Without a phase such a source leaves PHASE, WATER, TEMPERATURE and PRESSURE free. VAP puts
    // STEAM in the place of WATER; MIX needs both but no TEMPERATURE.
    const Equipment source{"", STEAM, {}, one};
    EXPECT_THAT(free_with(source, SpecKind::VAP), ElementsAre("STEAM", "TEMPERATURE", "PRESSURE"));
    EXPECT_THAT(free_with(source, SpecKind::MIX), ElementsAre("WATER", "STEAM", "PRESSURE"));
    // With no phase given this unit leaves PHASE free twice. The LIQ settles one of them and
    // brings in a TEMPERATURE instead.
    EXPECT_THAT(free_with({"EVAPORATOR", STEAM, two, three}, SpecKind::LIQ),
                ElementsAre("PHASE", "TEMPERATURE", "PRESSURE", "PRESSURE", "HTEFF", "AREA"));
}

TEST(UnitBlocks, ParametersAndLimitsAreWrittenInsideTheBlock) {
    using enum SpecKind;
    // Lies on the unit, between the ends of the inlets at x = 100 and the starts of the outlets at
    // x = 120, so the spec belongs to the unit and not to a stream.
    const Point edge{110, 0};
    const Point inlet{70, 10};
    const Point outlet{140, 10};
    // Besides returning the block, it checks that nothing was reported and that no specification
    // was written elsewhere, so a value can't appear both in the block and after it.
    const auto block_with = [](const Equipment& equipment, const std::string& elements) {
        TestGeneration generation(drawing_of(equipment) + elements);
        generation.fill_in().run();
        EXPECT_THAT(generation.told, ElementsAre());
        EXPECT_EQ(generation.specifications(), "");
        return block_of(generation);
    };

    // The order of the block is its own: HTEFF comes before DUTY although it is drawn after it.
    // SET_ZERO writes a 0 whatever value the spec carries.
    EXPECT_EQ(
        block_with({"", HOT, one, one}, spec("DUTY", edge, 1.5e6) + spec("HTEFF", {100, 0}, 0, SET_ZERO)),
        "GENUNIT  ID=U          NINLETS=1 NOUTLETS=1\n    HTEFF = 0\n    DUTY = 1.5e+06\n");
    // TREF is left at its DEFAULT and therefore has no line. The coefficients keep their sign, 2
    // for A at the inlet and -1 at the outlet, and a component name with a blank is quoted.
    EXPECT_EQ(block_with({"REACTOR", HOT, one, one},
                         spec("EXTENT", edge, 80) + spec("TREF", edge, 0, DEFAULT) +
                             spec("HTREACT", edge, -5) + element("RLIMIT", edge) + term(EQUATE, "RLIMIT") +
                             term(EQUATE, "A", 1, inlet) + element("STOICHIOMETRY", edge, ControlKind::FREE) +
                             term(STOICH, "A", 2, inlet) + term(STOICH, "B C", -1, outlet)),
              "REACTOR  ID=U\n"
              "         STOICHIOMETRY A=2\n"
              "                       \"B C\"=-1\n"
              "    RLIMIT = A\n"
              "    HTREACT = -5\n"
              "    EXTENT = 80\n");
    // MAXIMUM is written first although MINIMUM is drawn first. The limits lie on the outlet, not
    // on the unit.
    EXPECT_EQ(block_with({"TLIMITER", HOT, one, one},
                         spec("MINIMUM", outlet, 5, LIMITLT) + spec("MAXIMUM", outlet, 95, LIMITGT)),
              "TLIMITER ID=U\n                       MAXIMUM = 95\n                       MINIMUM = 5\n");
    // EXCESS is the first outlet here, so OUT lies at y = 20 and the limit has to be placed there.
    // The term names the limited component, which gets a line of its own before the value.
    EXPECT_EQ(
        block_with({"CLIMITER", SLURRY, one, {{"EXCESS"}, {"OUT"}}},
                   element("MAXIMUM", {140, 20}) + term(LIMITGT, "SALT", 12)),
        "CLIMITER ID=U\n                       COMPONENT = SALT\n                       MAXIMUM = 12\n");
}

}  // namespace
}  // namespace moxten
