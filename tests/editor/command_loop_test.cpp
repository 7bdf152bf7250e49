/*
 * Drives the running editor with scripted mouse picks, typed keys and menu words, then compares
 * the drawing's records, the screen, the log and the popups with what is expected. Calls on
 * TestEditor mostly return the editor itself, so a chain reads as one session in which order
 * matters: a pick starts from the point that the picks before it left behind. The macro cases send
 * the same input through a recording and back, which works when both editors begin in the same
 * state.
 */
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::IsSupersetOf;
using testing::StartsWith;

// Sets the view of a drawing that is about to enter the command loop.
void enter_with_scale(TestEditor& editor, double scale) {
    editor.drawing().view.drawing_scale = scale;
    // The view has to work out its transform again after the scale is written, before the loop
    // starts using it.
    editor.drawing().view.update_view_transform();
    editor.run_main_loop();
}

TEST(CommandLoop, TheMiddleButtonDrawsAChainOfStreamsAndTheLeftOneBreaksIt) {
    TestEditor editor;
    editor.left({10, 10});
    EXPECT_FALSE(editor.drawing().drawing_changed);
    // The small slants are straightened: 10.5 becomes 10 and 50.5 becomes 50. The second stream
    // starts at point 102, where the first one ended, while the left pick breaks the chain, so the
    // third gets new points, 104 and 105.
    editor.middle({50, 10.5}).middle({50.5, 40}).left({100, 100}).move_to({120, 130}).type("l");
    EXPECT_EQ(editor.items(),
              "L 10 10 50 10 1 6 1 0.1 3 101 102\n"
              "L 50 10 50 40 1 6 1 0.1 3 102 103\n"
              "L 100 100 120 130 1 6 1 0.1 3 104 105\n");
    EXPECT_TRUE(editor.drawing().drawing_changed);
    EXPECT_EQ(editor.colour_at({30, 10}), 6);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(CommandLoop, TheBarAndTheKindOfLineFollowTheModeAndTheName) {
    TestEditor editor;
    EXPECT_EQ(editor.bar(), "Quit  Polygon  Insert  Text  Redraw  Set  View  Zoom  What  Adjust  Delete");
    editor.drawing().attributes.current.layer = 131;
    // Neither letter is on the bar in process mode with no part name, hence two beeps. The status
    // shows the tens digit of the layer, 3 for 131.
    editor.clear_log().type("CO");
    EXPECT_EQ(editor.beeps(), 2);
    EXPECT_EQ(editor.status(), "process 3");
    EXPECT_FALSE(editor.drawing().drawing_changed);

    TestEditor part("", "pump.par");
    part.drawing().attributes.switch_mode(DrawingMode::NONPROCESS);
    part.middle({20, 30});
    EXPECT_EQ(part.bar(),
              "Quit  Circle  Insert  Text  Redraw  Set  View  Zoom  What  Adjust  Delete  Orientation");
    EXPECT_EQ(part.status(), "nonprocess");
    EXPECT_EQ(part.items(), "LN 0 0 20 30 1 4 5 0.1 3\n");
}

TEST(CommandLoop, ALineThatIsTooShortOnceStraightenedIsRefused) {
    TestEditor editor;
    editor.left({10, 10}).clear_log().middle({10.5, 11});
    EXPECT_THAT(editor.log(), IsSupersetOf({"beep", "2: Line too short"}));
    EXPECT_EQ(editor.pointer(), (Point{10, 10}));
    EXPECT_EQ(editor.items(), "");
    EXPECT_FALSE(editor.drawing().drawing_changed);
}

TEST(CommandLoop, APickRightAfterASnapGetsTheExactCrossing) {
    TestEditor editor;
    editor.drawing().guide_spacing = 10.1;
    // With guides 10.1 apart, 12 18 snaps to 10.1 20.2 and 52 22 to 50.5 20.2. A click straight
    // after the snap takes those exact values.
    editor.right({12, 18}).click(Button::LEFT).right({52, 22}).click(Button::MIDDLE);
    editor.right({50, 50}).middle({70, 69});
    EXPECT_THAT(editor.items(), StartsWith("L 10.1 20.2 50.5 20.2 1 6 1 0.1 3 101 102\nL 50.5 20.2 70 69 "));

    editor.drawing().guide_spacing = 0.9;
    // The nearest crossing would be 200.7, yet with guides this dense the pointer stays where it
    // was.
    EXPECT_EQ(editor.right({200.5, 200.5}).pointer(), (Point{200.5, 200.5}));
}

TEST(CommandLoop, AScaleOffTheGridIsQueriedOnEntryAndAfterAZoom) {
    TestEditor editor;
    enter_with_scale(editor, 1.0);
    EXPECT_THAT(editor.popup(), StartsWith("Drawing scale is not grid compatible"));
    editor.move_to_pixel({0, 700}).click(Button::LEFT).choose("Leave with").type("VQ");
    EXPECT_EQ(editor.popup(), "");
    EXPECT_EQ(editor.drawing().view.drawing_scale, 1.0);
    editor.type("ZQ").choose("Fine zoom");
    EXPECT_DOUBLE_EQ(editor.drawing().view.pixel_size(), 0.25);

    // So close to a scale that fits, the view is brought to a pixel size of 0.5 without a
    // question.
    enter_with_scale(editor, 10.00004 / 5.2);
    EXPECT_EQ(editor.popup(), "");
    EXPECT_DOUBLE_EQ(editor.drawing().view.pixel_size(), 0.5);
}

TEST(CommandLoop, LowMemoryIsReportedAndTheLineIsDrawnAllTheSame) {
    TestEditor editor;
    editor.left({10, 10}).host.memory = 1023;
    editor.left({20, 10}).middle({50, 10});
    EXPECT_EQ(editor.popup(), "Please acknowledge:|Insufficient Memory");
    EXPECT_THAT(editor.acknowledge().items(), StartsWith("L 20 10 50 10 "));
}

TEST(CommandLoop, RedrawRemovesWhatDoesNotBelongAndChangesNothing) {
    TestEditor editor("L 10 10 50 10 1 6 1 0.1 3 101 102\n");
    editor.screen().dot({300, 300}, {5});
    EXPECT_FALSE(editor.screen_matches_repaint());
    EXPECT_TRUE(editor.word("Redraw").screen_matches_repaint(0));
    EXPECT_FALSE(editor.drawing().drawing_changed);
}

TEST(CommandLoop, WhatWasRecordedPlaysBackToTheSameDrawing) {
    // Spacings and the starting point are set before recording begins, so the macro does not hold
    // them and both editors need them.
    const auto prepare = [](TestEditor& editor) {
        editor.drawing().guide_spacing = 10;
        editor.drawing().snap_spacing = 2;
        editor.left({21, 33});
    };
    TestEditor recording;
    prepare(recording);
    recording.type("\v").answer("a").answer("y");
    recording.middle({61, 33}).right({83, 77}).click(Button::MIDDLE).word("Redraw").middle({131, 45});
    recording.word("Zoom").word("Scale").answer("1").word("Quit").choose("Medium").left({200, 200});
    recording.type("9").press(scan_code::right, 4).press(scan_code::f1 + 1);
    recording.type("V").press(scan_code::up).middle({300, 200}).type("Q").middle({251, 120});
    recording.word("Quit").move_to_pixel({40, 684}).click(Button::LEFT).middle({280, 150}).type("\v");
    // One item for each middle pick; without this check two empty drawings would compare equal.
    ASSERT_EQ(recording.drawing().elements.items.size(), 6U);

    TestEditor playing;
    playing.file("ALT-A.MAC", recording.host.folder.read("ALT-A.MAC"));
    prepare(playing);
    EXPECT_EQ(playing.alt('A').records(), recording.records());
    EXPECT_EQ(playing.popup(), "");
}

TEST(CommandLoop, ARecordingKeepsALockingKeyAndLeavesOutTheAnswersToAnotherMacro) {
    TestEditor editor;
    // The empty answers leave the recording with the name ALT-K.MAC. The number and the point
    // given to macro B are not written to it, just the key that started the macro.
    editor.file("ALT-B.MAC", "[ASKNUMBER 1 width][ASKPOINT 2 3 corner]").type("\v").answer("").answer("");
    editor.alt('B').answer("12").left({30, 40}).alt('C').acknowledge();
    editor.press(scan_code::alt_f1).type("\v");
    EXPECT_EQ(editor.host.folder.read("ALT-K.MAC"), "[AltB]\n[AltC]\n[DoubleLMB]\n");
}

}  // namespace
}  // namespace moxten
