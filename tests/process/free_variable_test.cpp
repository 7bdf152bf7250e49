// Finding a free variable, placing its element, and leaving the dialogue at any point.
#include <functional>

#include "process/specifying.h"
#include "support/picture.h"

namespace moxten {
namespace {

using namespace plant;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Needs two specifications, which the tests leave open or fill in to decide how many free
// variables are found.
const std::string pipe = water() + stream({100, 100}, {300, 100}, 101);
const std::string element_menu = "Control and Specify elements";

TEST(FreeVariable, EachMissingSpecificationGoesToTheNextStreamWithoutOne) {
    // Streams 101 and one of the 102 group carry a specification already. The other three leave
    // from the same point (300, 100) and are filled one by one.
    Specifying s(pipe + spec("WATER", {150, 100}, 1) + stream({300, 100}, {400, 100}, 102) +
                 spec("FLOW", {350, 100}, 1) + stream({300, 100}, {300, 200}, 102) +
                 stream({300, 100}, {300, 20}, 102) + stream({300, 100}, {400, 200}, 102));
    EXPECT_EQ(s.generate().editor.message(1), "satisfying free variable: FLOW");
    // Half way along the stream from (300, 100) to (300, 200), and turned to run with it.
    EXPECT_EQ(s.set("FLOW", "2").newest().label.position, (StoredPoint{300, 150}));
    EXPECT_EQ(s.newest().label.angle, 90.0F);

    // Only two streams are left to go round.
    s.editor.choose_value(Specifying::BOTH).click(Button::LEFT);
    // The left click steps on to the middle of the slanting stream. N then comes round to the one
    // going down, whose middle is (300, 60).
    EXPECT_EQ(s.editor.pointer(), (Point{350, 150}));
    s.type("NP").choose("FLOW").choose("[SV] = 0");
    EXPECT_EQ(s.newest().label.position, (StoredPoint{300, 60}));
    s.finish();
}

TEST(FreeVariable, TheElementStaysOnItsStreamAndMayJumpOverElbows) {
    Specifying s(pipe + stream({300, 100}, {300, 300}, 102));
    TestEditor& editor = s.generate().editor.choose_value(Specifying::BOTH);
    EXPECT_EQ(editor.status(), "free");
    EXPECT_EQ(editor.bar(), "Quit  Set  Relocate  Jump over elbow");
    EXPECT_EQ(editor.word("Jump").bar(), "Quit  Set  Relocate");
    // The relocation aims at (40, 500), far off the drawing. With jumping allowed the element ends
    // up on the second leg instead of being held on the first.
    editor.word("Relocate").answer("40").answer("500").click(Button::RIGHT).type("J").click(Button::MIDDLE);

    // Three tolerances of a pixel and a half from the end.
    EXPECT_EQ(s.newest().label.position, (StoredPoint{300, 297.75}));
    EXPECT_EQ(s.newest().label.angle, 270.0F);
    // The second leg starts at 102, where the first ends, so both are one stream to the simulator.
    // SET therefore names 101 although the element stands on the other leg.
    EXPECT_THAT(s.choose("WATER").choose("[SV] = 0").finish(), HasSubstr("SET [ 101 FEED WATER ] = 0\n"));
}

TEST(FreeVariable, OfAGroupMayStandOnAnyEdgeOfItsPart) {
    Specifying s(pipe + spec("WATER", {150, 100}, 1) +
                 part("KIT.PAR", "K1", unit({100, 200}) + unit({200, 200})));
    // SIZE is known from the group file alone, so the file has to be there before the generation
    // starts.
    s.editor.file("KIT.GRP", "BLOCK ID=KIT\nNEW ID=SIZE\nENDBLOCK\n");
    s.generate().editor.choose_value(Specifying::BOTH).type("NNNNNP");
    EXPECT_EQ(s.editor.popup(), "select equi par|SIZE");
    // The middle of the right edge of the second unit, reached by five steps of N. The
    // specification still counts for the part as a whole, as K1 SIZE.
    EXPECT_EQ(s.newest().label.position, (StoredPoint{220, 210}));
    EXPECT_THAT(s.choose("SIZE").choose("[SV] = #.#").answer("4").input_file(),
                HasSubstr("SET [ K1 SIZE ] = 4\n"));
}

TEST(FreeVariable, OfAGroupIsOfferedAlsoOnAUnitThatHasParametersOfItsOwn) {
    Specifying s(water({"TEMPERATURE"}) + stream({100, 100}, {200, 100}, 101) + spec("WATER", {120, 100}, 1) +
                 spec("TEMPERATURE", {160, 100}, 2) + stream({220, 100}, {300, 100}, 103) +
                 part("KIT.PAR", "K1", unit({200, 90}) + name("HEATER")));
    s.editor.file("KIT.GRP", "BLOCK ID=KIT\nNEW ID=SIZE\nENDBLOCK\n");
    // The unit is named HEATER and has parameters of its own, yet the menu offers SIZE, the
    // variable that is still missing.
    EXPECT_EQ(s.generate().element().editor.popup(), "select equi par|SIZE");
    EXPECT_THAT(s.choose("SIZE").choose("[SV] = 0").editor.popup(), StartsWith(element_menu));
}

TEST(FreeVariable, IsBroughtIntoView) {
    Specifying s(water() + stream({2000, 100}, {4000, 100}, 101));
    // A reference, so the later checks see the view as it is by then and not as it was after the
    // generation.
    const View& view = s.generate().editor.drawing().view;
    EXPECT_EQ(view.centre, (Point{2000, 100}));
    // The middle of the stream, x 3000, is out of sight. The element is proposed at the edge of
    // the window instead.
    EXPECT_NEAR(s.element().newest().label.position.x, view.window.max.x, 0.01);

    Specifying near(pipe);
    // Flashing the stream must not mark the drawing as changed, or the user would be asked to save
    // without having edited anything.
    EXPECT_FALSE(near.generate().choose("flash the free").editor.drawing().drawing_changed);
    EXPECT_EQ(near.choose("I can't see").editor.drawing().view.centre, (Point{100, 100}));
    EXPECT_THAT(near.editor.popup(), StartsWith(element_menu));
}

TEST(FreeVariable, RedoTakesTheElementAwayAndReturningKeepsOnlyThoseThatAreComplete) {
    Specifying s(pipe + stream({100, 200}, {300, 200}, 103));
    s.generate().set("WATER", "1");
    // A copy, because the screen goes on changing while the second element is made and taken back.
    const Screen before = s.editor.screen();
    s.element(Specifying::FREE).label({120, 100}).choose("FLOW").choose("REDO");
    // The element for WATER was complete and stays; REDO removes the one that was being made.
    EXPECT_EQ(s.elements().size(), 1U);
    EXPECT_TRUE(same_pixels(s.editor.screen(), before, {{0, 0}, {1023, 450}}));

    s.choose("return to drawing");
    EXPECT_EQ(s.editor.drawing().attributes.drawing_mode, DrawingMode::PROCESS);
    EXPECT_TRUE(s.editor.screen_matches_repaint());
    Specifying later(s.editor.quit_and_save());
    // The element kept on returning was saved with the drawing, so this generation asks for stream
    // 103 alone and both SET lines come out.
    EXPECT_THAT(later.generate().set("WATER", "2").finish(),
                HasSubstr("\nSET [ 101 FEED WATER ] = 1\nSET [ 103 FEED WATER ] = 2\n"));
}

TEST(FreeVariable, ClosingTheWindowAtAnyStepLeavesNothingHalfMade) {
    // Each step goes on from where the one before it left the dialogue, so their order matters. A
    // new step belongs at the point where the user would reach it.
    const std::vector<std::function<void(Specifying&)>> steps = {
        [](Specifying& s) { s.editor.choose_value(Specifying::FREE); },
        [](Specifying& s) { s.type("P"); },
        [](Specifying& s) {
            s.label({120, 100});
        },
        [](Specifying& s) { s.choose("FLOW"); },
        [](Specifying& s) { s.choose("[SV] = #.#*[ ]"); },
        [](Specifying& s) { s.type("L"); },
        [](Specifying& s) { s.choose("... + [variable]"); },
        [](Specifying& s) {
            s.term({280, 100}, "VFLOW");
        },
    };
    // Runs with no step, then one, up to all eight, so that the window is closed once at every
    // stage.
    for (std::size_t taken = 0; taken <= steps.size(); ++taken) {
        SCOPED_TRACE(taken);
        Specifying s(pipe);
        const std::string untouched = s.editor.items();
        s.generate();
        for (std::size_t i = 0; i < taken; ++i) steps[i](s);
        // Control mode means that the dialogue is still open. Two closes have to be enough from
        // any stage, and the limit keeps a dialogue that won't end from looping forever.
        for (int tries = 0; tries < 2 && s.editor.drawing().attributes.drawing_mode == DrawingMode::CONTROL;
             ++tries)
            s.editor.close_window();
        // Stops the test here, since items and screen mean little while the dialogue is open.
        ASSERT_EQ(s.editor.drawing().attributes.drawing_mode, DrawingMode::PROCESS);
        EXPECT_EQ(s.editor.items(), untouched);
        EXPECT_TRUE(s.editor.screen_matches_repaint());
    }
}

TEST(FreeVariable, ATermOnAStreamWithoutVariablesStopsTheGeneration) {
    Specifying s(pipe + stream({200, 200}, {300, 200}, 103, 31));
    // The element is half made when its second variable is looked for on the stream that has none.
    // The generation ends and the element is removed with it.
    s.generate().element().choose("FLOW").choose("[SV] = [ ]").label({250, 200});
    EXPECT_THAT(s.editor.log(), Contains("2: No variables defined"));
    EXPECT_EQ(s.editor.popup(), "");
    EXPECT_THAT(s.elements(), IsEmpty());
}

TEST(FreeVariable, AnswersThatWereRecordedPlayBackAsAMacro) {
    const std::string pipes = pipe + stream({100, 200}, {300, 200}, 103);
    Specifying recorded(pipes);
    // The same key starts and ends the recording. The generation is started in between, so the
    // macro holds that too and the playing editor needs no call to generate.
    recorded.type("\v")
        .answer("")
        .answer("")
        .generate()
        .element()
        .choose("FLOW")
        .choose("[SV] / [ ]")
        .term({150, 200}, "WATER")
        .answer("3");
    recorded.set("WATER", "9").choose("Return to drawing, no update").type("\v");

    Specifying played(pipes);
    played.editor.macro(recorded.editor.host.folder.read("ALT-K.MAC"));
    // Equal items show that clicks, menu choices and typed answers were all recorded and came back
    // in the same order.
    EXPECT_EQ(played.editor.items(), recorded.editor.items());
    EXPECT_THAT(played.input_file(), HasSubstr("RATIO [ 101 FEED FLOW ]\n / [ 103 FEED WATER ] = 3\nSET"));
}

TEST(FreeVariable, TheTrailOfADeletedSpecificationCanBePickedUp) {
    const auto deleted = [](Point at, const std::string& trail) {
        // An element whose term is marked as deleted, with the lines of its audit trail behind it.
        return element("WATER", at) + term(SpecKind::SPEC_DELETED, "WATER") + trail;
    };
    const std::string drawing =
        deleted({120, 100}, " A first\n") + deleted({160, 100}, " A second\n A more\n") + pipe;
    const std::string question = "pick up the following audit trail from a deleted specification?|";

    Specifying s(drawing);
    EXPECT_THAT(s.generate().set("WATER", "1").editor.popup(), StartsWith(question + "first|yes|"));
    // The trails are offered one at a time in the order of the drawing, and a no goes on to the
    // next.
    EXPECT_THAT(s.choose("no").editor.popup(), StartsWith(question + "second|more|yes|"));
    s.choose("yes").type("\r").answer("third").choose("Quit audit");
    // Three elements would remain if both deleted ones were kept. The one whose trail was taken
    // over is gone, as the count of 3 after a refusal below shows.
    EXPECT_EQ(s.elements().size(), 2U);
    // The lines taken over come first and the new one follows with the SET it explains.
    EXPECT_THAT(s.choose("Delete it").choose("delete audit").finish(),
                testing::ContainsRegex("\n<second\n<more\n<[^\n]* SET 1 third\nSET "));

    Specifying refusing(drawing);
    refusing.generate().set("WATER", "1").choose("do not pick up");
    EXPECT_THAT(refusing.editor.popup(), Not(StartsWith(question)));
    EXPECT_THAT(refusing.newest().audit_lines, IsEmpty());
    EXPECT_EQ(refusing.elements().size(), 3U);
}

TEST(FreeVariable, AnAuditTrailThatWasAskedForIsEditedWhenTheElementIsComplete) {
    Specifying s(pipe);
    // Once the trail has been asked for, that entry can't be chosen again.
    EXPECT_THAT(s.generate().choose("add audit trail").editor.disabled_values(), ElementsAre(6));
    EXPECT_THAT(s.set("WATER", "7").type("\r").answer("by test").choose("Quit audit").finish(),
                HasSubstr(" SET 7 by test\nSET "));
}

TEST(FreeVariable, BubblesAreDrawnAsARepaintDrawsThem) {
    Specifying s(pipe + stream({100, 200}, {300, 200}, 103) + stream({350, 50}, {350, 250}, 105));
    s.generate().element(Specifying::FREE).label({150, 100}).choose("FLOW").choose("[SV] / [ ]").type("L");
    s.move_bubble({150, 200}).type("PTP").choose("VFLOW").type("L").answer("");
    s.editor.choose_value(Specifying::BOTH).type("TP").choose("FLOW").choose("[SV] = #.#").answer("0");
    save_picture(s.editor.screen(), "element_menu");
    s.element()
        .choose("FLOW")
        .choose("[SV] = [ ]")
        .term({350, 220}, "WATER")
        .choose("Return to drawing, no update");
    // The bubbles were drawn and moved step by step. The result has to equal a screen drawn afresh
    // from the stored items, or traces of the dialogue have stayed behind.
    EXPECT_TRUE(s.editor.screen_matches_repaint());
    save_picture(s.editor.screen(), "bubbles");
}

}  // namespace
}  // namespace moxten
