// How specifications are counted, and what is written for each kind of them.
#include <gmock/gmock.h>

#include "model/deletion.h"
#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;
using enum SpecKind;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A source, an elbow, the unit U, and two sinks.
constexpr Point feed{10, 10};
// On stream 102, which continues 101 at (20, 10). What stands here is still written as 101 FEED,
// as the RATIO case shows.
constexpr Point feed_beyond_elbow{30, 10};
constexpr Point first{70, 5};
constexpr Point second{70, 15};
constexpr Point edge{50, 0};

// The order is part of the meaning: a name or keyword applies to the element before it, so TOP
// belongs to stream 106 and U to the unit.
std::string line_with(std::string_view keyword) {
    return stream({0, 10}, {20, 10}, 101) + stream({20, 10}, {40, 10}, 102) + stream({60, 5}, {80, 5}, 104) +
           stream({60, 15}, {80, 15}, 106) + name("TOP") + unit({40, 0}) + name("U") +
           tag(TagType::MOXTEN, keyword);
}

const std::string splitter = water() + line_with("SPLITTER");
// The DEFAULT specification uses WATER on the feed but writes no statement, so a test sees the
// statements of its own elements alone. It is built from splitter and has to stay below it, since
// these strings are initialised in the order of the file.
const std::string fed_splitter = splitter + spec("WATER", feed, 0, DEFAULT);

TEST(ControlStatements, EachKindOfEquationIsWrittenInItsOwnForm) {
    struct Case {
        std::string terms;
        std::string_view statement;
    };
    // Some forms change the numbers. In LINEAR the terms after the first change sign, so 3 is
    // written as -3 and -2 as 2. In SPLINEAR the terms form quotients in pairs, and the multiplier
    // comes from the first of the pair: 4 with FLOW and A, 5 with B and C. The constants of these
    // two and of PRODUCT have six decimals, except that a tiny one such as -2e-07, which would be
    // rounded to zero, keeps its exponent. The V record among the PRODUCT terms adds nothing to
    // the statement, and a name with a blank is put in quotes.
    const std::vector<Case> cases = {
        {term(SET, "FLOW", 1.25), "SET       [ U OUT1 FLOW ] = 1.25\n"},
        {" A first line\n A second\n" + term(SET_ZERO, "DRY FLOW"),
         "<first line\n<second\nSET       [ U OUT1 \"DRY FLOW\" ] = 0\n"},
        {term(SPLIT, "FLOW", 30), "SET       [ U SR1 ] = 30\n"},
        {term(EQUATE, "FLOW") + term(EQUATE, "WATER", 1, second),
         "EQUATE    [ U OUT1 FLOW ]\n        = [ U TOP WATER ]\n"},
        {term(RATIO, "FLOW") + term(RATIO, "FLOW", 0.5, feed_beyond_elbow),
         "RATIO     [ U OUT1 FLOW ]\n        / [ 101 FEED FLOW ] = 0.5\n"},
        {term(PRODUCT, "FLOW", 2) + term(PRODUCT, "FLOW", -1, second) + " V 1 1 1 4 201 0.1\n" + data(7),
         "PRODUCT   [ U OUT1 FLOW ] ** 2\n"
         "        * [ U TOP FLOW ] ** -1\n"
         "        = 7.000000\n"},
        {term(PRODUCT, "FLOW", 2) + data(9), "PRODUCT   [ U OUT1 FLOW ] ** 2\n        = 9.000000\n"},
        {term(LINEAR, "FLOW", 1) + term(LINEAR, "FLOW", 3, second) + term(LINEAR, "WATER", -2, feed) +
             data(-2e-7),
         "LINEAR    [ U OUT1 FLOW ] * 1\n"
         "        + [ U TOP FLOW ] * -3\n"
         "        + [ 101 FEED WATER ] * 2\n"
         "        = -2e-07\n"},
        {term(SPLINEAR, "FLOW", 4) + term(SPLINEAR, "A", 1, feed) + term(SPLINEAR, "B", 5, second) +
             term(SPLINEAR, "C", 1, feed) + data(0),
         "SPLINEAR  [ U OUT1 FLOW ] \n"
         "        / [ 101 FEED A ] * 4\n"
         "        + [ U TOP B ] \n"
         "        / [ 101 FEED C ] * 5\n"
         "        = 0.000000\n"},
        {term(TABLE, "FLOW") + term(TABLE, "FLOW", 1, feed) + data(1, 10) + data(2.5, 20),
         "TABLE DEPENDENT [ U OUT1 FLOW ] <versus>\n"
         "                [ 101 FEED FLOW ]\n"
         "   POINTS 1 10\n"
         "          2.5 20\n"},
        {term(TABLE, "FLOW") + term(TABLE, "FLOW", 1, feed),
         "TABLE DEPENDENT [ U OUT1 FLOW ] <versus>\n                [ 101 FEED FLOW ]\n"},
    };
    for (const Case& test : cases) {
        TestGeneration generation(fed_splitter + element("FLOW", first) + test.terms);
        generation.run();
        EXPECT_EQ(generation.specifications(), test.statement);
        EXPECT_THAT(generation.told, ElementsAre());
    }
}

TEST(ControlStatements, ASeparatorSplitsEachPhaseByItself) {
    // Drawn as vapour, insoluble, solution, but written in the opposite order, so the sequence in
    // the file does not follow the drawing. The digit is the outlet's: the vapour at first gives
    // SRV1, the two at second give SRI2 and SRS2.
    TestGeneration generation(water({"SUSPENDED MUD", "GAS AIR"}) + line_with("SEPARATOR") +
                              spec("VAPOUR", first, 1, SPLITV) + spec("INSOLUBLE", second, 2, SPLITI) +
                              spec("SOLUTION", second, 3, SPLITS));
    generation.fill_in().run();
    EXPECT_EQ(generation.specifications(),
              "SET       [ U SRS2 ] = 3\nSET       [ U SRI2 ] = 2\nSET       [ U SRV1 ] = 1\n");
}

TEST(ControlStatements, AFreeVariableMaySpecifyAParameterOfAUnitInstead) {
    // The element on the stream is FREE and its term points at the unit. The point (50, 0.04) lies
    // slightly off the side at y = 0 and still counts as connected, while 0.3 is too far in
    // ATermThatRefersToNothingStopsTheGenerationWhateverTheAnswer.
    TestGeneration generation(water({"TEMPERATURE"}) + line_with("") +
                              element("TEMPERATURE", first, ControlKind::FREE) +
                              term(SET, "DUTY", 9, {50, 0.04}));
    generation.fill_in().run();
    EXPECT_EQ(generation.specifications(), "SET       [ U DUTY ] = 9\n");
}

TEST(ControlStatements, ATermMeansTheVariableOfJustItsNameBeforeOneThatItAbbreviates) {
    // DUTY is a name of its own and also the beginning of DUTYCOST, and the exact name wins. DUT
    // is the name of neither, and its statement takes the form with _U.
    for (const auto& [variable, statement] :
         {std::pair("DUTY", "SET       [ U DUTY ] = 9\n"), {"DUT", "SET       [ _U DUT ] = 9\n"}}) {
        TestGeneration generation(
            water({"TEMPERATURE"}) + line_with("") + tag(TagType::VARIABLE, "DUTYCOST") +
            element("TEMPERATURE", first, ControlKind::FREE) + term(SET, variable, 9, edge));
        generation.fill_in().run();
        EXPECT_EQ(generation.specifications(), statement);
    }
}

TEST(SpecCounting, ALongerNameCountsUnlessItIsAnotherVariable) {
    // NAOH begins with NA but is a variable itself, so it does not count as a second NA. WATER2 is
    // no variable and counts for WATER, and the shortened SODIUM-BICARBON counts for
    // SODIUM-BICARBONATE. The statements keep the names of the drawing but come in the order of
    // the variables.
    TestGeneration generation(water({"DS NA", "DS NAOH", "DS SODIUM-BICARBONATE"}) +
                              stream({0, 10}, {20, 10}, 101) + spec("NAOH", feed, 1) +
                              spec("WATER2", feed, 2) + spec("SODIUM-BICARBON", feed, 3) +
                              spec("NA", feed, 4));
    generation.run();
    EXPECT_THAT(generation.told, ElementsAre());
    EXPECT_EQ(
        generation.specifications(),
        "SET       [ 101 FEED WATER2 ] = 2\nSET       [ 101 FEED NA ] = 4\nSET       [ 101 FEED NAOH ] = 1\n"
        "SET       [ 101 FEED SODIUM-BICARBON ] = 3\n");
}

TEST(SpecCounting, TheLastSurplusElementIsOfferedAndMayBeDeleted) {
    // WATER is given twice on one feed, across the elbow, which is reported as the same entity.
    // The two FLOW elements stand on different outlets, so for them only the overspecification is
    // told.
    const std::string text = splitter + spec("WATER", feed_beyond_elbow, 1) + spec("WATER", feed, 2) +
                             spec("FLOW", first, 3) + spec("FLOW", second, 4);
    const std::string twice =
        "Free variable WATER has more than one (2) specs for same entity: at (30.0,10.0)";
    TestGeneration stopped(text);
    EXPECT_EQ(stopped.run(), "SDEF PROCESS ID=W\nWATER\n\nPSTREAM   SID=W\nSOURCE   ID=101\n");
    EXPECT_THAT(stopped.told, ElementsAre(twice, "WATER is an overspecification"));
    EXPECT_FALSE(stopped.result.generation_ok);

    TestGeneration mended(text);
    // Deleting lets the run go on. The surplus is the last one along the stream and not in the
    // drawing: WATER 1 at (30, 10) was entered first but goes, and WATER 2 at (10, 10) stays.
    mended.verdict = ElementVerdict::DELETED;
    mended.run();
    EXPECT_THAT(mended.told,
                ElementsAre(twice, "WATER is an overspecification", "FLOW is an overspecification"));
    EXPECT_EQ(mended.specifications(), "SET       [ 101 FEED WATER ] = 2\nSET       [ U OUT1 FLOW ] = 3\n");
}

// The stream is searched again, for its temperature, once the surplus has gone from it.
TEST(SpecCounting, ADeletedSurplusIsNoLongerFoundOnItsStream) {
    TestGeneration generation(water({"SOLUBLE SODIUMCHLORIDE", "TEMPERATURE"}) +
                              stream({0, 10}, {20, 10}, 101) + spec("WATER", {4, 10}, 1) +
                              spec("SODIUMCHLORIDE", {8, 10}, 2) + spec("SODIUMCHLORIDE", {12, 10}, 3) +
                              spec("TEMPERATURE", {16, 10}, 4));
    generation.verdict = ElementVerdict::DELETED;
    generation.run();
    EXPECT_THAT(generation.told,
                ElementsAre(HasSubstr("more than one (2)"), "SODIUMCHLORIDE is an overspecification"));
    EXPECT_EQ(generation.specifications(),
              "SET       [ 101 FEED WATER ] = 1\nSET       [ 101 FEED SODIUMCHLORIDE ] = 2\n"
              "SET       [ 101 FEED TEMPERATURE ] = 4\n");
}

TEST(SpecCounting, ATermThatRefersToNothingStopsTheGenerationWhateverTheAnswer) {
    for (const auto& [at, told] : {std::pair(Point{50, 0.3}, "FLOW at (50,0.3) is not connected"),
                                   {edge, "FLOW at (50,0): found no variable DUTY"}}) {
        TestGeneration generation(fed_splitter + element("FLOW", first, ControlKind::FREE) +
                                  term(SET, "DUTY", 1, at));
        // This verdict mends a surplus, but here it must make no difference: there is one message,
        // and the generation fails.
        generation.verdict = ElementVerdict::DELETED;
        generation.run();
        EXPECT_THAT(generation.told, ElementsAre(told));
        EXPECT_FALSE(generation.result.generation_ok);
    }
}

TEST(SpecCounting, UnusedElementsAreOfferedOnceTheFileIsComplete) {
    // LOST stands on nothing, the second FLOW has no term, and H matches no variable. They are
    // told in the order of the drawing, and the result remains valid.
    TestGeneration generation(fed_splitter + spec("FLOW", first, 1) + spec("LOST", {500, 500}, 1) +
                              element("FLOW", second) + spec("H", feed, 1));
    generation.run();
    EXPECT_TRUE(generation.result.generation_ok);
    EXPECT_THAT(generation.told, ElementsAre("LOST was not used", "FLOW was not used", "H was not used"));
}

TEST(SpecCounting, AnAuditLineThatCannotBeReadStopsTheGeneration) {
    TestGeneration generation(fed_splitter + element("FLOW", first) + " A why\n" + term(SET, "FLOW"));
    // Replaced after the drawing has been read, so that its audit line is known but can no longer
    // be fetched.
    generation.plant.audit_lines = AuditLineStore(std::nullopt);
    generation.run();
    EXPECT_THAT(generation.told, ElementsAre("CANNOT read the audit trail of FLOW"));
    EXPECT_FALSE(generation.result.generation_ok);
}

TEST(FreeVariables, AreDescribedAfreshForEachMissingElementWhichIsThenWritten) {
    TestGeneration generation(water() + stream({60, 10}, {80, 10}, 108) + line_with("SPLITTER") +
                              spec("WATER", feed, 5) + spec("FLOW", second, 0, SPEC_DELETED));
    std::vector<std::string> asked;
    generation.satisfy = [&](const FreeVariable& free) {
        // The number still missing, then a letter for each place: S with a counted specification,
        // D with only a deleted one, - with neither. The deleted FLOW at the third place gives
        // 2:--D in the first round.
        std::string places = std::to_string(free.missing) + ':';
        for (const SpecPlace& place : free.places) {
            places += !place.specs.counted.empty() ? 'S' : !place.specs.deleted.empty() ? 'D' : '-';
            // Taken out of the drawing, the old element no longer appears in the second
            // description, 1:S--.
            for (DrawItem* old : place.specs.deleted)
                delete_draw_item(generation.plant.drawing, generation.plant.listener, *old);
        }
        asked.push_back(places);
        EXPECT_TRUE(free.variable.per_phase && free.may_be_free(free.places.front()));
        return &specify_first_free(free, SPLIT, 10.0 * free.missing);
    };
    generation.run();
    EXPECT_THAT(asked, ElementsAre("2:--D", "1:S--"));
    EXPECT_THAT(generation.told, ElementsAre());
    EXPECT_EQ(generation.specifications(),
              "SET       [ 101 FEED WATER ] = 5\nSET       [ U SR1 ] = 20\nSET       [ U SR2 ] = 10\n");
}

// An element beyond an elbow of an outlet counts for that outlet, though it stands on no place of its own.
TEST(FreeVariables, SeeAnAnswerThatStandsFurtherDownAPlacesStream) {
    TestGeneration generation(water() + stream({60, 10}, {80, 10}, 108) + line_with("SPLITTER") +
                              stream({80, 5}, {100, 5}, 105) + spec("WATER", feed, 5));
    std::vector<std::string> asked;
    generation.satisfy = [&](const FreeVariable& free) {
        std::string places = std::to_string(free.missing) + ':';
        for (const SpecPlace& place : free.places) places += place.specs.counted.empty() ? '-' : 'S';
        asked.push_back(places);
        DrawItem& element = specify_first_free(free, SPLIT, 10.0 * free.missing);
        for (DrawItem* line : generation.plant.drawing.elements.items.of_kind(ITEM_STREAM_LINE)) {
            if (line->as<StreamLine>().start->position == StoredPoint{80, 5}) {
                // The answer is handed over to stream 105, which continues the outlet 104 at (80,
                // 5). The next round must still find it from the place at the unit, or the first
                // place would again be shown as empty.
                element.as<ControlElement>().owner = line;
            }
        }
        return &element;
    };
    generation.run();
    EXPECT_THAT(asked, ElementsAre("2:---", "1:S--"));
}

// Specification, note and both measurements belong to one element at feed, though the first
// measurement is of FLOW at second. Its numbers are the value and the weight, 4.5 and 2.
const std::string measured = element("WATER", feed) + " A note\n" + term(SET, "WATER", 5) +
                             measurement("FLOW", 4.5, 2, second) + measurement("WATER", 6, 1, feed);

TEST(Measurements, TakeThePlaceOfTheirElementsSpecificationWhenTheUserSaysSo) {
    TestGeneration generation(splitter + measured + spec("FLOW", first, 1));
    EXPECT_THAT(generation.run(), Not(HasSubstr("MEASUREMENTS")));
    EXPECT_THAT(generation.specifications(), HasSubstr("<note\nSET       [ 101 FEED WATER ] = 5\n"));

    // The same plant is run again. WATER loses its SET statement and the note with it, while the
    // FLOW element at first, which holds no measurement, keeps its specification.
    generation.data_file_type = DataFileType::USE_MEASUREMENTS;
    generation.run();
    EXPECT_EQ(generation.between("SPECIFICATIONS", "DEVICE"),
              "SPECIFICATIONS\n"
              "SET       [ U OUT1 FLOW ] = 1\n"
              "ENDSPECIFICATIONS\n\n"
              "MEASUREMENTS\n"
              "      [ U TOP FLOW ] = 4.5  WEIGHT = 2\n"
              "      [ 101 FEED WATER ] = 6  WEIGHT = 1\n"
              "ENDMEASUREMENTS\n\n");
    EXPECT_THAT(generation.told, ElementsAre());
}

// The term holds the lower bound and the data record the upper one: MINIMUM = 1e-08, MAXIMUM = 50.
const std::string varied = element("FLOW", first) + term(VARY, "FLOW", 1e-8) + data(50);

// Algorithm 1 is written as SQP and 2 as SLP. The constraints have to come last, because they are
// further terms of the element OPTIMIZE.
std::string objective(double algorithm, const std::string& constraints = {}) {
    return unit({100, 0}) + name("COST") + tag(TagType::VARIABLE, "MINIMIZE") +
           element("MINIMIZE", {110, 0}) + term(EQUATE, "MINIMIZE") + term(EQUATE, "FLOW", 1, second) +
           element("OPTIMIZE", {105, 0}) + term(OPTIMIZE, "OPTIMIZE", algorithm) + constraints;
}

// Answers the question for the objective with the element already drawn, so nothing is added. The
// calls of at() throw if a free variable comes without one.
DrawItem* keep_objective(const FreeVariable& free) {
    EXPECT_TRUE(free.is_objective);
    return free.places.at(0).specs.counted.at(0);
}

TEST(Optimisation, PutsWhatVariesBetweenTheObjectiveAndTheConstraints) {
    TestGeneration constrained(
        fed_splitter + varied +
        objective(1, term(LIMITLT, "FLOW", 9, second) + term(LIMITGT, "WATER", 0.5, first)));
    constrained.satisfy = keep_objective;
    constrained.run();
    EXPECT_EQ(constrained.between("SPECIFICATIONS", "DEVICE"),
              "SPECIFICATIONS\n"
              "EQUATE    [ COST MINIMIZE ]\n"
              "        = [ U TOP FLOW ]\n"
              "ENDSPECIFICATIONS\n\n"
              "OPTIMIZE  ALGORITHM = SQP\n"
              "        MINIMIZE  [ COST MINIMIZE ]\n"
              "    VARY\n"
              "          [ U OUT1 FLOW ]\n"
              "            MINIMUM = 1e-08  MAXIMUM = 50.000000\n"
              "        CONSTRAINTS\n"
              "          [ U TOP FLOW ] MAXIMUM = 9.000000\n"
              "          [ U OUT1 WATER ] MINIMUM = 0.500000\n"
              "ENDOPTIMIZE\n\n");
    EXPECT_THAT(constrained.told, ElementsAre());

    TestGeneration plain(fed_splitter + varied + objective(2));
    plain.satisfy = keep_objective;
    EXPECT_THAT(plain.run(), HasSubstr("ALGORITHM = SLP\n"));
    EXPECT_THAT(plain.result.text, HasSubstr("50.000000\nENDOPTIMIZE\n"));

    // Without a data record there is no upper bound, and the line ends after the minimum with a
    // blank.
    TestGeneration unbounded(fed_splitter + element("FLOW", first) + term(VARY, "FLOW", 2) +
                             objective(1, term(LIMITLT, "FLOW", 9, second)));
    unbounded.satisfy = keep_objective;
    unbounded.run();
    EXPECT_THAT(unbounded.result.text, HasSubstr("\n            MINIMUM = 2.000000 \n        CONSTRAINTS\n"));
}

TEST(Optimisation, ASecondObjectiveFollowsTheConstraintsOfTheFirst) {
    // Both objectives share one ENDOPTIMIZE, and the VARY block is not repeated for the second.
    // Its constraint must not slip under the first: the limit 9 belongs to COST, 3 to LOSS.
    TestGeneration generation(fed_splitter + varied + objective(1, term(LIMITLT, "FLOW", 9, second)) +
                              unit({200, 0}) + name("LOSS") + tag(TagType::VARIABLE, "OPTIMIZE") +
                              spec("OPTIMIZE", {210, 0}, 2, OPTIMIZE) + term(LIMITGT, "FLOW", 3, first));
    generation.satisfy = keep_objective;
    generation.run();
    EXPECT_EQ(generation.between("        CONSTRAINTS", "DEVICE"),
              "        CONSTRAINTS\n"
              "          [ U TOP FLOW ] MAXIMUM = 9.000000\n"
              "OPTIMIZE  ALGORITHM = SLP\n"
              "        MINIMIZE  [ LOSS OPTIMIZE ]\n"
              "        CONSTRAINTS\n"
              "          [ U OUT1 FLOW ] MINIMUM = 3.000000\n"
              "ENDOPTIMIZE\n\n");
}

TEST(Optimisation, NeedsBothHalvesAndNoMeasurements) {
    for (const auto& [text, message] :
         {std::pair(fed_splitter + varied, "Variables found to VARY, but no OPTIMIZE variable found"),
          {fed_splitter + spec("FLOW", first, 1) + objective(1),
           "OPTIMIZE variable initiated, but no variables found to VARY"},
          {splitter + measured + varied + objective(1), "OPTIMIZE cannot be used with MEASUREMENTS"}}) {
        TestGeneration generation(text);
        generation.satisfy = keep_objective;
        generation.data_file_type = DataFileType::USE_MEASUREMENTS;
        EXPECT_THAT(generation.run(), Not(HasSubstr("FLOWSHEET")));
        EXPECT_THAT(generation.told, ElementsAre(message));
    }
}

}  // namespace
}  // namespace moxten
