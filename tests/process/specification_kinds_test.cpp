// Every kind of specification, from a drawing without a control element to the input file: by hand, and
// again by the macro that was recorded meanwhile.
#include <functional>

#include "process/specifying.h"

namespace moxten {
namespace {

using namespace plant;
using enum SpecKind;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Stream 101 runs at y = 100 and stream 103 at y = 200. The tests choose a stream by the y of a
// label: {150, 200} leads to 103 and {250, 100} to 101.
const std::string two_pipes = stream({100, 100}, {300, 100}, 101) + stream({100, 200}, {300, 200}, 103);

// The unit U at (200, 90) to (220, 210), with an inlet at y = 100 and its outlets at y = 100 and y = 200.
std::string equipment(std::string_view keyword, const std::vector<std::string_view>& outlets = {""}) {
    std::string text = unit({200, 90}, 120) + name("U") + tag(TagType::MOXTEN, keyword) +
                       stream({100, 100}, {200, 100}, 101);
    for (int i = 0; i < std::ssize(outlets); ++i) {
        // The outlet with index 1 is stream 105 at y = 200. A third would start at y = 300, beyond
        // the unit, which ends at y = 210.
        text += stream({220, 100.0 + 100 * i}, {320, 100.0 + 100 * i}, 103 + 2 * i);
        // The name follows directly on its own stream in the text; an empty one adds nothing, so
        // the outlet stays unnamed.
        if (!outlets[i].empty()) text += name(outlets[i]);
    }
    return text;
}

TEST(SpecificationKinds, EachEquationIsBuiltTermByTerm) {
    struct Case {
        SpecKind kind;
        // Takes over at the menu of equations for FLOW on the first pipe, and must answer until
        // the equation is complete, because the loop goes on with the next element.
        std::function<void(Specifying&)> answers;
        std::string statement;
    };
    // A typed 0 gives the same kind as the choice of zero, SET_ZERO and not SET. An empty answer
    // takes the offered value, here 123.45.
    const std::vector<Case> cases = {
        {SET_ZERO, [](Specifying& s) { s.choose("[SV] = 0"); }, "SET [ 101 FEED FLOW ] = 0\n"},
        {SET_ZERO, [](Specifying& s) { s.choose("[SV] = #.#").answer("0"); }, "SET [ 101 FEED FLOW ] = 0\n"},
        {SET, [](Specifying& s) { s.choose("[SV] = #.#").answer(""); }, "SET [ 101 FEED FLOW ] = 123.45\n"},
        {EQUATE,
         [](Specifying& s) {
             // The label is put 5 off the pipe at y = 200, and the term is still read as one of
             // stream 103.
             s.choose("[SV] = [ ]").term({150, 205}, "WATER");
         },
         "EQUATE [ 101 FEED FLOW ]\n = [ 103 FEED WATER ]\n"},
        {RATIO,
         [](Specifying& s) {
             s.choose("[SV] / [ ]").term({150, 200}, "VFLOW").answer("3");
         },
         "RATIO [ 101 FEED FLOW ]\n / [ 103 FEED VFLOW ] = 3\n"},
        {PRODUCT,
         [](Specifying& s) {
             EXPECT_THAT(s.choose("[SV]**").editor.disabled_values(), ElementsAre(3));
             // The first exponent belongs to the specified variable itself, so no term follows it.
             // After that an exponent is given before its term: -3, then the VFLOW of stream 101.
             s.choose("... * [variable]**").answer("2");
             s.choose("... * [variable] *").term({150, 200}, "FLOW");
             s.choose("... * [variable]**").answer("-3").term({250, 100}, "VFLOW");
             // Value 3 ends the product and asks for its right side. It is closed until the first
             // exponent is known, and an empty answer there gives 1, as the next case shows.
             s.editor.choose_value(3).answer("7");
         },
         "PRODUCT [ 101 FEED FLOW ] ** 2\n * [ 103 FEED FLOW ] ** 1\n * [ 101 FEED VFLOW ] ** -3\n = 7\n"},
        {PRODUCT, [](Specifying& s) { s.choose("[SV]**").editor.choose_value(1).choose_value(3).answer(""); },
         "PRODUCT [ 101 FEED FLOW ] ** 1\n = 1\n"},
        {LINEAR,
         [](Specifying& s) {
             EXPECT_THAT(s.choose("[SV] = #.#*[ ]").editor.disabled_values(), ElementsAre(3, 4));
             // Terms are entered on the right of the equation but written on its left, so their
             // signs turn: 2.5 becomes * -2.5 and a bare variable * -1. The constant 4 stays on
             // the right and keeps its sign.
             s.choose("... + #.#").answer("2.5").term({150, 200}, "FLOW");
             s.choose("... + [variable]").term({250, 200}, "VFLOW");
             s.editor.choose_value(3).answer("4");
         },
         "LINEAR [ 101 FEED FLOW ] * 1\n + [ 103 FEED FLOW ] * -2.5\n + [ 103 FEED VFLOW ] * -1\n = 4\n"},
        {SPLINEAR,
         [](Specifying& s) {
             // The term placed here is the denominator under the specified variable, and 6 is the
             // factor of that ratio.
             s.choose("#.#*[SV]").choose("... + #.#").answer("6").term({150, 200}, "FLOW");
             // One ratio does not make an equation: the rows that end it, 3 and 4, are still
             // closed.
             EXPECT_THAT(s.editor.disabled_values(), ElementsAre(3, 4));
             // Two terms make one ratio, first the numerator and then the denominator; without a
             // typed factor it counts 1. Value 4 then ends the sum with zero on the right.
             s.choose("... + [numerator]").term({250, 200}, "WATER").term({250, 100}, "VFLOW");
             s.editor.choose_value(4);
         },
         "SPLINEAR [ 101 FEED FLOW ] \n / [ 103 FEED FLOW ] * 6\n"
         " + [ 103 FEED WATER ] \n / [ 101 FEED VFLOW ] * 1\n = 0\n"},
        {TABLE,
         [](Specifying& s) {
             s.choose("(sv1").term({150, 200}, "FLOW");
             // The answers go in pairs, giving the points (0, 1) and (5, 2). A plain 0 is a point
             // like others, while 0 with the word "more" ends the table, in capitals or not; after
             // a 5 the word changes nothing.
             s.answer("0").answer("1").answer("5 more").answer("2").answer("0 More");
         },
         "TABLE DEPENDENT [ 101 FEED FLOW ] <versus>\n [ 103 FEED FLOW ]\n POINTS 0 1\n 5 2\n"},
        {TABLE,
         [](Specifying& s) {
             // Ended at the first point, the table is written without its POINTS.
             s.choose("(sv1").term({150, 200}, "FLOW").answer("0 more");
         },
         "TABLE DEPENDENT [ 101 FEED FLOW ] <versus>\n [ 103 FEED FLOW ]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement);
        Specifying s(water() + two_pipes);
        EXPECT_THAT(s.record().generate().element().choose("FLOW").editor.disabled_values(), ElementsAre(3));
        c.answers(s);
        // The kind has to be read before the next element is set, because that one then becomes
        // the newest.
        EXPECT_EQ(s.newest().spec_kind(), c.kind);
        // The second pipe still has a free variable, which must be answered before the file can be
        // saved. The text from SPECIFICATIONS to ENDSPEC is matched whole, so a stray statement
        // between them would fail.
        EXPECT_THAT(s.set("WATER", "9").finish(),
                    HasSubstr("\nSPECIFICATIONS\n" + c.statement + "SET [ 103 FEED WATER ] = 9\nENDSPEC"));
    }
}

TEST(SpecificationKinds, AFreeVariableMaySpecifyAnotherStreamInstead) {
    Specifying s(water() + two_pipes);
    // The element stays on the first pipe, whose WATER it frees, while its label on the second
    // pipe picks the VFLOW that is specified.
    s.record()
        .generate()
        .element(Specifying::FREE)
        .label({150, 200})
        .choose("VFLOW")
        .choose("[SV] = #.#")
        .type("L")
        .answer("2");
    s.element_at({250, 200}, Specifying::SPECIFIED)
        .label({280, 200})
        .choose("WATER")
        .choose("[SV] = 0")
        .type("L");
    EXPECT_THAT(s.finish(), HasSubstr("\nSET [ 103 FEED VFLOW ] = 2\nSET [ 103 FEED WATER ] = 0\n"));

    const auto& first = s.elements().at(0)->as<ControlElement>();
    EXPECT_EQ(first.control_kind, ControlKind::FREE);
    // The element's name is that of the variable it frees, not of the VFLOW in its equation.
    EXPECT_EQ(first.name, "WATER");
    EXPECT_EQ(first.layer, 201);
    // The straight control line has its two ends and no corner between them.
    EXPECT_EQ(first.specifications.front().vertices.size(), 2U);
    EXPECT_EQ(s.newest().control_kind, ControlKind::SPECIFIED);
}

TEST(SpecificationKinds, ADividerSplitsItsFlowAndOnlyWithAnElementThatIsBothInOne) {
    Specifying s(water() + equipment("DIVIDER", {"", ""}));
    s.record().generate().set("WATER", "1");
    s.element(Specifying::SPECIFIED).label({300, 100}).choose("FLOW");
    // Value 3 of the equations is closed here for FLOW under SPECIFIED, and below for WATER under
    // BOTH. FLOW under BOTH is the combination that goes on to the choice in percent.
    EXPECT_THAT(s.editor.disabled_values(), ElementsAre(3));
    EXPECT_THAT(s.choose("REDO").element().choose("WATER").editor.disabled_values(), ElementsAre(3));

    // REDO goes back to the question for the element, so its kind has to be chosen again.
    s.choose("REDO").editor.choose_value(Specifying::BOTH);
    s.type("NP").choose("FLOW").choose("[SV] = #.# %");
    EXPECT_EQ(s.editor.message(3), "enter FLOW split ratio % (50) = ");
    EXPECT_THAT(s.answer("30").finish(), HasSubstr("SET [ U SR2 ] = 30\n"));
    EXPECT_EQ(s.newest().spec_kind(), SPLIT);
}

TEST(SpecificationKinds, ASeparatorSplitsEachPhase) {
    Specifying s(water({"INSOLUBLE SAND", "GAS AIR"}) + equipment("SEPARATOR", {"", ""}));
    s.record().generate().set("WATER", "1").set("SAND", "2").set("AIR", "3");
    // The first pair spells out its type and the braces after it follow suit. The dissolving
    // phase, the solids and the gas each have a split kind of their own, and the empty answer
    // takes 50 percent.
    for (const auto& [component, kind] : {std::pair("WATER", SPLITS), {"SAND", SPLITI}, {"AIR", SPLITV}}) {
        EXPECT_EQ(s.element().choose(component).choose("[SV] = #.# %").answer("").newest().spec_kind(), kind);
    }
    EXPECT_THAT(s.finish(), HasSubstr("SET [ U SRS1 ] = 50\nSET [ U SRI1 ] = 50\nSET [ U SRV1 ] = 50\n"));
}

TEST(SpecificationKinds, ThePhaseDecidesWhichVariablesAreAskedFor) {
    struct Case {
        // The amount and the state are the variables that the first and the second element stand
        // for, once the phase has been chosen.
        std::string_view choice, word, amount, state;
    };
    for (const Case& c : {Case{"Liquid", "LIQUID", "WATER", "TEMPERATURE"},
                          {"Mixed", "MIXED", "WATER", "STEAM"},
                          {"Vapour", "VAPOUR", "STEAM", "TEMPERATURE"}}) {
        Specifying s(water({"STEAM", "TEMPERATURE", "PRESSURE"}) + stream({100, 100}, {300, 100}, 101));
        // With a single stream there is nothing to pair a FREE or SPECIFIED element with, so BOTH
        // is left.
        EXPECT_THAT(s.record().generate().editor.disabled_values(), ElementsAre(1, 2));
        // FLOW is what gets the value, yet the element bears the name of the variable asked for:
        // WATER, or STEAM for vapour.
        EXPECT_EQ(s.element().choose(c.choice).set("FLOW", "1").newest().name, c.amount);
        // STEAM as the state marks the mixed case, the one in which no kind of element is closed
        // for the second variable.
        EXPECT_EQ(s.editor.disabled_values().empty(), c.state == "STEAM");
        EXPECT_EQ(s.set(c.state, "2").newest().name, c.state);
        EXPECT_THAT(s.set("PRESSURE", "3").finish(), HasSubstr(" PHASE = " + std::string(c.word) + '\n'));
    }
}

TEST(SpecificationKinds, AHeaderCannotBeMixed) {
    Specifying s(water({"STEAM", "TEMPERATURE", "PRESSURE"}) + equipment("HEADER"));
    // The inlet itself may be mixed. The test stops at a question that is still open, so it
    // neither saves nor plays a macro.
    s.generate().element().choose("Mixed").set("FLOW", "1").set("STEAM", "2").set("PRESSURE", "3");
    EXPECT_THAT(s.element().editor.disabled_values(), ElementsAre(15));
}

TEST(SpecificationKinds, AReactorGetsItsReactionAndItsParameters) {
    Specifying s(water({"DS A", "DS B", "TEMPERATURE"}) + equipment("REACTOR"));
    s.record().generate().set("WATER", "1").set("A", "2").set("B", "3").set("TEMPERATURE", "4");

    // Of the three kinds, the reaction leaves SPECIFIED open.
    EXPECT_THAT(s.editor.disabled_values(), ElementsAre(1, 3));
    s.element(Specifying::SPECIFIED).type("U").move_bubble({120, 300});
    EXPECT_EQ(s.editor.message(3), "Place<middle mouse>   Toggle-side<right mouse>");
    // Reactants are written with a positive coefficient and products with a negative one: A=2 and
    // WATER=1 go in, B=-3 comes out. The empty answer for WATER stands for 1.
    s.type("P").choose("A").type("L").answer("2").choose("Define another product").type("P");
    // A, the second component of the fluid after WATER, is already in the reaction, so its row is
    // closed.
    EXPECT_THAT(s.editor.disabled_values(), ElementsAre(2));
    s.choose("B")
        .type("L")
        .answer("3")
        .choose("Define another reactant")
        .type("P")
        .choose("WATER")
        .type("L")
        .answer("");
    // The label of the reactant A lies on the inlet at y = 100, and that of the product B to the
    // right of the unit's edge at x = 220.
    EXPECT_EQ(s.newest().specifications.front().label.position, (StoredPoint{120, 100}));
    EXPECT_GT(std::next(s.newest().specifications.begin())->label.position.x, 220);

    EXPECT_THAT(s.editor.disabled_values(), ElementsAre(1, 2));
    s.element().type("P").choose("A").type("L");
    s.element().answer("-50");
    // A default is kept in the drawing as an element but writes no line: in the expected text
    // EXTENT follows directly on HTREACT.
    s.element().choose("Use Default");
    EXPECT_EQ(s.newest().spec_kind(), DEFAULT);
    s.element().choose("[SV] = #.#").answer(".9");
    EXPECT_THAT(
        s.finish(),
        HasSubstr(" STOICHIOMETRY A=2\n B=-3\n WATER=1\n RLIMIT = A\n HTREACT = -50\n EXTENT = 0.9\n"));
}

TEST(SpecificationKinds, AUnitWithoutATypeOffersItsParametersInAMenu) {
    Specifying s(water({"TEMPERATURE"}) + equipment("BOX"));
    s.record().generate().set("WATER", "1").set("TEMPERATURE", "2").set("HTEFF", "100");
    // HTEFF stays in the menu although it has just been given a value.
    EXPECT_EQ(s.element().editor.popup(), "select equi par|HTEFF|DUTY");
    EXPECT_THAT(s.choose("DUTY").choose("[SV] = 0").finish(), HasSubstr(" HTEFF = 100\n DUTY = 0\n"));
}

TEST(SpecificationKinds, LimitersAskOnlyForTheirLimits) {
    Specifying warm(water({"TEMPERATURE"}) + equipment("TLIMITER"));
    // After the element is placed the limit is asked for at once, without a menu of variables or
    // equations; the maximum comes before the minimum.
    warm.record()
        .generate()
        .set("WATER", "1")
        .set("TEMPERATURE", "2")
        .element()
        .answer("90")
        .element()
        .answer("10");
    EXPECT_THAT(warm.editor.log(), Contains("3: enter limiting value for MINTEMP (123.45) = "));
    // The newest element holds the minimum, hence LIMITLT; the flow limiter below ends with a
    // maximum, hence LIMITGT.
    EXPECT_EQ(warm.newest().spec_kind(), LIMITLT);
    EXPECT_THAT(warm.finish(), HasSubstr(" MAXIMUM = 90\n MINIMUM = 10\n"));

    Specifying flow(water() + equipment("FLIMITER", {"EXCESS", "OUT"}));
    EXPECT_THAT(flow.record().generate().set("WATER", "1").element().answer("8").finish(),
                HasSubstr(" MAXIMUM = 8\n"));
    EXPECT_EQ(flow.newest().spec_kind(), LIMITGT);
    // The outlet OUT is the second one, from x = 220 to 320 at y = 200, and the label sits at its
    // middle, x = 270.
    EXPECT_EQ(flow.newest().label.position, (StoredPoint{270, 200}));
}

TEST(SpecificationKinds, ALimiterOfConcentrationAsksForItsComponent) {
    Specifying s(water({"DS SALT"}) + equipment("CLIMITER", {"OUT", "EXCESS"}));
    // Here a component is chosen before the limit, and the prompt then names it.
    s.record().generate().set("WATER", "1").set("SALT", "2").element().choose("SALT");
    EXPECT_EQ(s.editor.message(3), "enter SALT limiting % conc. (123.45) = ");
    EXPECT_THAT(s.answer("12").finish(), HasSubstr(" COMPONENT = SALT\n MAXIMUM = 12\n"));
}

TEST(SpecificationKinds, AnInterchangeOffersOnlyWhatItsBlockCanHold) {
    Specifying s(water() + simulator_lines({"SDEF PROCESS ID=B", "DS BRINE"}, 12) +
                 stream({100, 100}, {200, 100}, 101) + stream({200, 100}, {300, 100}, 102, 11));
    EXPECT_THAT(s.record().generate().set("WATER", "1").editor.disabled_values(), ElementsAre(1, 2));
    EXPECT_THAT(s.element().choose("BRINE").editor.disabled_values(), ElementsAre(3, 4, 5, 7, 8, 20));
    // The equation that is written as EQUATE between streams of one block becomes a factor and an
    // offset here, 1 and 0 for a plain equality.
    EXPECT_THAT(s.choose("[SV] = [ ]").term({120, 100}, "WATER").finish(),
                HasSubstr(" BRINE = WATER * 1 + 0\n"));
}

// The unit COST has a variable to be minimised, which is the flow of the first pipe. The second one is
// varied.
Specifying& begin_optimisation(Specifying& s) {
    s.record().generate().set("WATER", "1");
    // The empty answer leaves the minimum at 0, and 20 is the maximum.
    s.element().choose("WATER").choose("vary").answer("").answer("20");
    s.element().choose("MINIMIZE").choose("[SV] = [ ]").term({120, 100}, "FLOW");
    EXPECT_THAT(s.editor.disabled_values(), ElementsAre(1, 2));
    s.editor.choose_value(Specifying::BOTH);
    // The caller gets the dialogue back at the question for constraints, with none given yet and
    // the macro still recording.
    return s.type("NP").choose("SLP");
}

const std::string costed =
    water() + two_pipes + unit({400, 100}) + name("COST") + tag(TagType::VARIABLE, "MINIMIZE");

TEST(Optimisation, HasAnAlgorithmVariationsAndConstraintsAndLaterResumesAtThose) {
    Specifying s(costed);
    // Row 19 is closed while there is no constraint; the last test finds it closed again after the
    // only one has been deleted.
    EXPECT_THAT(begin_optimisation(s).editor.disabled_values(), ElementsAre(19));
    s.choose("yes, limit maximum").term({150, 200}, "FLOW").answer("15");
    s.choose("yes, limit minimum").term({250, 200}, "VFLOW").answer("2");
    // The macro is compared directly, not through finish: finish expects a saved drawing to
    // generate without a question, but one with an optimisation asks about its constraints again.
    s.choose("no more").choose("UPDATE file").expect_the_same_from_the_macro();
    const std::string first_file = s.input_file();
    EXPECT_THAT(first_file, HasSubstr("OPTIMIZE ALGORITHM = SLP\n MINIMIZE [ COST MINIMIZE ]\n"
                                      " VARY\n [ 103 FEED WATER ]\n MINIMUM = 0 MAXIMUM = 20\n"
                                      " CONSTRAINTS\n [ 103 FEED FLOW ] MAXIMUM = 15\n"
                                      " [ 103 FEED VFLOW ] MINIMUM = 2\nENDOPTIMIZE\n"));

    Specifying again(s.editor.host.folder.read("PLANT.DRA"));
    // The audit line and the label height are changed before the objective is taken up again, to
    // see that both outlast the rebuilding and that a new constraint takes over the height.
    again.newest().audit_lines.push_back({again.editor.shell().audit_lines.append_audit_line("why").value()});
    again.newest().label.height = 4;
    EXPECT_THAT(again.generate().editor.popup(), StartsWith("any more optimization constraints?"));
    // With two constraints, three steps and the D delete the second, the VFLOW. The right click
    // leaves the deletion while one remains.
    again.choose("delete an existing").type("NNND").editor.click(Button::RIGHT);
    again.choose("yes, limit maximum").term({280, 100}, "WATER").answer("4").choose("no more");
    EXPECT_THAT(
        again.input_file(),
        HasSubstr(" CONSTRAINTS\n [ 103 FEED FLOW ] MAXIMUM = 15\n [ 101 FEED WATER ] MAXIMUM = 4\nEND"));
    EXPECT_THAT(again.input_file(), HasSubstr("<why\n"));
    // The value of the first pipe, the varied WATER, the equation for MINIMIZE and the objective
    // make four: taking up again adds no element.
    EXPECT_EQ(again.elements().size(), 4U);
    EXPECT_EQ(again.newest().specifications.back().label.height, 4);
    EXPECT_EQ(again.newest().label.position, s.newest().label.position);
}

// Taken up again, the objective moves to the end of the drawing, out of the part that held only it: the part
// goes with its name, on the screen as in the file.
TEST(Optimisation, AnObjectiveTakenUpAgainLeavesNoEmptyPartBehind) {
    Specifying s(costed);
    begin_optimisation(s).choose("no more").choose("UPDATE file");
    std::string drawing = s.editor.host.folder.read("PLANT.DRA");
    const std::size_t objective = drawing.find("C     420.000");
    const std::size_t objective_end = drawing.find("TE\n", objective);
    // A search that starts from npos gives npos too, so this also catches an objective that was
    // not found.
    ASSERT_NE(objective_end, std::string::npos);
    const std::string objective_records = drawing.substr(objective, objective_end - objective);
    drawing.erase(objective, objective_records.size());
    // The place is sought after the erasure, since that shifts the positions. The records now
    // stand in a part ahead of the first stream, and the part's name is drawn at (300, 300).
    drawing.insert(drawing.find("S     "), "PA start of GOAL.PAR\n" + objective_records +
                                               "PA end of GOAL.PAR 1 1 0 0 0\n T 300 300 4 3 0 7 2 2 GOAL\n");

    Specifying again(drawing);
    const auto ink_of_name = [&] { return again.editor.ink_between({299, 299}, {317, 305}); };
    ASSERT_EQ(again.editor.drawing().elements.part_bodies.size(), 1U);
    // There must be ink at first, or the zero further down would prove nothing.
    ASSERT_GT(ink_of_name(), 0);
    EXPECT_THAT(again.generate().editor.popup(), StartsWith("any more optimization constraints?"));
    again.choose("no more");

    EXPECT_TRUE(again.editor.drawing().elements.items.of_kind(ITEM_PART_MARKER).empty());
    EXPECT_TRUE(again.editor.drawing().elements.part_bodies.empty());
    EXPECT_EQ(ink_of_name(), 0);
    EXPECT_THAT(again.input_file(), HasSubstr("OPTIMIZE ALGORITHM = SLP\n"));
    const std::string saved = again.choose("UPDATE file").editor.host.folder.read("PLANT.DRA");
    // The objective's records must come back unchanged, directly before the end of the drawing.
    EXPECT_THAT(saved, HasSubstr(objective_records + "TE\n"));
    EXPECT_THAT(saved, Not(HasSubstr("PA ")));
}

TEST(Optimisation, NeedsNoConstraintAndKeepsNoneThatWasGivenUp) {
    Specifying s(costed + unit({400, 300}));
    begin_optimisation(s).choose("yes, limit maximum").term({150, 200}, "FLOW").answer("15");
    // The bubble is moved to the middle of the extra unit, from (400, 300) to (420, 320), and the
    // constraint is given up there.
    s.choose("yes, limit minimum").move_bubble({410, 310}).type("Q");
    // One entry is the objective's own and the other the FLOW limit; the constraint given up has
    // left none.
    EXPECT_EQ(s.newest().specifications.size(), 2U);
    EXPECT_THAT(s.choose("delete an existing").type("D").editor.disabled_values(), ElementsAre(19));
    // The text runs from the varied variable's maximum straight to the end, so no empty
    // CONSTRAINTS heading is written.
    EXPECT_THAT(s.choose("no more").input_file(), HasSubstr("MAXIMUM = 20\nENDOPTIMIZE\n"));
    s.choose("UPDATE file").expect_the_same_from_the_macro();
}

}  // namespace
}  // namespace moxten
