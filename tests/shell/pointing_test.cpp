/*
 * Checks how mouse, keyboard, window and macro events turn into picks. Each test queues its events
 * on the host and then calls pick_point once for each expected answer, so the order of the calls
 * has to match the order of the events. A pick may hold a button, a point or a typed key, while
 * the kind of click is left in the shell's pointing state. The first point, the snap spacing and
 * the feedback passed to a call change the point that comes back.
 */
#include "shell/input/pointing.h"

#include "shell_fixture.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using Pointing = ShellTest;
using enum Feedback;

constexpr Button left = Button::LEFT;
constexpr Button middle = Button::MIDDLE;
constexpr Button right = Button::RIGHT;

TEST_F(Pointing, EachButtonSequenceIsOnePick) {
    // 'v' presses, '^' releases, and '.' lets the window pass.
    for (const auto& [sequence, kind] :
         std::vector<std::pair<std::string, ClickKind>>{{"v^.", ClickKind::CLICK},
                                                        {"v.^.", ClickKind::HELD},
                                                        {"v^v.^.", ClickKind::CLICK_THEN_HELD},
                                                        {"v^v^.", ClickKind::DOUBLE_CLICK},
                                                        {"v^v^v.^.", ClickKind::DOUBLE_CLICK_THEN_HELD}}) {
        host.move_mouse({100, 50});
        for (const char step : sequence) {
            if (step == 'v') host.press(middle);
            if (step == '^') host.release(middle);
            if (step == '.') host.wait(600ms);
        }
        host.type("x");
        const PickResult pick = pick_second_point(shell, POINTER);
        EXPECT_TRUE(pick.is(middle)) << sequence;
        // A pixel stands for two units of the drawing both ways, so {100, 50} gives {200, 100}.
        // The points in the other tests follow the same scale.
        EXPECT_EQ(shell.drawing.second_point, (Point{200, 100}));
        EXPECT_EQ(shell.state.pointing.pick_modifier, kind) << sequence;
        // The x has to come as the very next pick, which shows that no press or release of the
        // sequence was left over.
        EXPECT_TRUE(pick_point(shell, POINTER).is('X')) << sequence;
    }
}

TEST_F(Pointing, AClickIsOverAsSoonAsTheUserGoesOn) {
    host.move_mouse({100, 50}).press(left).release(left);
    // The first click is ended by the move, the second by another button and the third by a key.
    // None of them waits for a possible double click, hence the small limit on the time.
    host.move_mouse({200, 50}).press(left).release(left).press(right).release(right).type("k");
    EXPECT_EQ(pick_point(shell, POINTER).point, (Point{200, 100}));
    const PickResult second = pick_point(shell, POINTER);
    EXPECT_TRUE(second.is(left));
    EXPECT_EQ(second.point, (Point{400, 100}));
    EXPECT_TRUE(pick_point(shell, POINTER).is(right));
    EXPECT_EQ(pick_point(shell, POINTER).typed, 'k');
    EXPECT_LT(host.time.elapsed(), 50ms);
}

TEST_F(Pointing, ACommandWordGivesItsKeyAndNoPoint) {
    shell.bar.set({{"Name", 'N'}, {"Norvake", 'K'}});
    // The bar reads "Quit  Name  Norvake" at 7 pixels a character. Of the two spaces between
    // words, the first belongs to the word before and the second to the word after: x 34 is in
    // character 4 and gives Q, x 35 is in character 5 and gives N. Beyond the last word the bar
    // still answers K.
    for (const auto& [x, key] : {std::pair{0, 'Q'}, {34, 'Q'}, {35, 'N'}, {76, 'N'}, {95, 'K'}, {639, 'K'}}) {
        host.click({x, 450}, middle);
        const PickResult pick = pick_point(shell, RUBBER_LINE);
        EXPECT_EQ(pick.key(), key) << x;
        EXPECT_FALSE(pick.point || pick.button);
    }
}

TEST_F(Pointing, ClosingTheWindowIsQuit) {
    host.close_window().close_window().click({10, 450});
    EXPECT_EQ(pick_point(shell, RUBBER_LINE).typed, 'Q');
    // While text is typed, closing the window and a click on "Quit" both count as Enter, not as Q.
    EXPECT_EQ(pick_point(shell, TYPING).typed, '\r');
    EXPECT_EQ(pick_point(shell, TYPING).typed, '\r');
}

TEST(KeyboardPointing, ArrowsMoveByTheStepAndFunctionKeysAreButtons) {
    ShellRig rig("VGA12", ShellRig::Fonts::BITMAP, {.pointing = PointingDevice::KEYBOARD});
    // The mouse click has no effect with this device. One step right and, after the 5, five steps
    // up lead to pixel {1, 5}, which is the point {2, 10}.
    rig.host.click({300, 300}).press_extended(scan_code::right).type("5").press_extended(scan_code::up);
    rig.host.press_extended(scan_code::page_up).press_extended(scan_code::shift_f1 + 2);
    const PickResult pick = pick_point(rig.shell, CROSS_HAIR);
    EXPECT_TRUE(pick.is(right));
    EXPECT_EQ(pick.point, (Point{2, 10}));
    EXPECT_EQ(rig.shell.state.pointing.pick_modifier, PickModifier::CLICK_THEN_HELD);
    EXPECT_EQ(rig.host.bells, 1);

    // The step of 5 outlives the pick: the arrow goes from pixel row 5 to 10, which is y 20.
    rig.host.type("m").press_extended(scan_code::up).type("l");
    EXPECT_EQ(pick_point(rig.shell, POINTER).point, std::nullopt);
    EXPECT_EQ(pick_point(rig.shell, POINTER).point, (Point{2, 20}));

    // Without a pointer on the screen the arrows come through as codes and the 7 as a digit,
    // instead of moving the pointer or setting the step.
    rig.host.press_extended(scan_code::up).press_extended(scan_code::left).type("7");
    EXPECT_EQ(pick_point(rig.shell, NONE).typed, 31);
    EXPECT_EQ(pick_point(rig.shell, TYPING).typed, 29);
    EXPECT_EQ(pick_point(rig.shell, NONE).digit(), 7);
}

TEST_F(Pointing, FeedbackFollowsThePointerAndLeavesNothingBehind) {
    shell.drawing.first_point = {200, 200};
    const Screen before = screen;
    // The pointer is 40 pixels right of and 20 above the first point, so the sides are 41 and 21
    // pixels long. Where two lines meet, the pixel drops out of the count altogether: 2 less for
    // each meeting point, 8 for the four corners of the box.
    for (const auto& [feedback, pixels] : {std::pair{POINTER, 0},
                                           {CROSS_HAIR, 640 + 443 - 2},
                                           {RIGHT_ANGLE, 41 + 21 - 2},
                                           {RUBBER_LINE, 41},
                                           {RUBBER_BOX, 2 * (41 + 21) - 8}}) {
        // The first move makes the feedback appear elsewhere, so that the count also fails if
        // anything stays behind there.
        host.move_mouse({20, 300}).move_mouse({140, 120});
        then([this, expected = pixels] { EXPECT_EQ(count_colour(screen, 6), expected); });
        host.type("x");
        pick_point(shell, feedback);
        EXPECT_TRUE(same_pixels(screen, before));
    }
}

TEST_F(Pointing, TheRightButtonTurnsTheAngleAndExchangesTheCornersOfTheBox) {
    // Odd coordinates lie between pixels, so getting 21 and 41 back shows that they are taken from
    // the first point itself and not worked out from a pixel.
    shell.drawing.first_point = {21, 41};
    host.click({100, 150}).click({100, 150}, right).click({100, 150});
    EXPECT_EQ(pick_point(shell, RIGHT_ANGLE).point, (Point{200, 41}));
    EXPECT_EQ(pick_point(shell, RIGHT_ANGLE).point, (Point{21, 300}));

    shell.drawing.first_point = {20, 40};
    // The right button is no pick here. It makes {200, 300} the first point and sends the pointer
    // to the old one, where the function key then picks.
    host.click({100, 150}, right).press_extended(scan_code::f1 + 1);
    EXPECT_EQ(pick_point(shell, RUBBER_BOX).point, (Point{20, 40}));
    EXPECT_EQ(shell.drawing.first_point, (Point{200, 300}));
}

TEST_F(Pointing, PointsSnapToTheGridUnlessThePickBeforeWasShiftedOrDouble) {
    shell.drawing.snap_spacing = 20.0;
    host.move_mouse({100, 100});
    // Six steps lead to pixel 106, which is x 212; the nearest multiple of 20 is 220, and the
    // pointer is moved onto it, to pixel 110.
    for (int n = 0; n < 6; ++n) host.press_extended(scan_code::right);
    host.press_extended(scan_code::alt_f1).click({53, 58}).click({53, 58}).click({53, 58});
    EXPECT_EQ(pick_point(shell, RUBBER_LINE).point, (Point{220, 200}));
    EXPECT_EQ(shell.pointer.position(), (Pixel{110, 100}));
    // The pick before was made with Alt held, so {106, 116} is kept. The same place snaps to {100,
    // 120} in the next pick, and with POINTER it is kept again.
    EXPECT_EQ(pick_point(shell, RUBBER_LINE).point, (Point{106, 116}));
    EXPECT_EQ(pick_point(shell, CROSS_HAIR).point, (Point{100, 120}));
    EXPECT_EQ(pick_point(shell, POINTER).point, (Point{106, 116}));
}

TEST_F(Pointing, HoldingTakesTheNearestElementAndADoubleClickItsMiddle) {
    read("L 100 100 300 100 1 6 1 0.1 3 101 102\n");
    // The pointer is at {180, 140}, above the line. With Control held the pick drops to the
    // nearest place on it, {180, 100}, and takes the pointer along; the double click gives the
    // middle, x 200.
    host.move_mouse({90, 70}).press_extended(scan_code::control_f1).double_click({90, 70});
    EXPECT_EQ(pick_point(shell, POINTER).point, (Point{180, 100}));
    EXPECT_EQ(shell.pointer.position(), (Pixel{90, 50}));
    EXPECT_EQ(pick_point(shell, POINTER).point, (Point{200, 100}));
}

TEST_F(Pointing, ARestingPointerShowsWhereItIs) {
    shell.drawing.first_point = {50, 500};
    host.memory = 300 * 1024;
    host.move_mouse({100, 50}).wait(500ms).type("x");
    pick_point(shell, POINTER);
    EXPECT_THAT(said, testing::ElementsAre("1: 300K dx 150.0 dy -400.0  x 200.0 y 100.0"));
}

TEST_F(Pointing, TheCommandBarAloneEndsWhenThePointerMovesOrRestsInTheDrawing) {
    EXPECT_TRUE(pick_point(shell, COMMAND_BAR).nothing());
    EXPECT_EQ(host.idle_passes, 99);
    // Moving by the arrow key ends a pick with nothing, but resting over the bar does not, so the
    // last pick goes on until the click on "Quit".
    host.type("4").press_extended(scan_code::up).move_mouse({300, 450}).wait(200ms).click({10, 450});
    EXPECT_EQ(pick_point(shell, COMMAND_BAR).digit(), 4);
    EXPECT_TRUE(pick_point(shell, COMMAND_BAR).nothing());
    EXPECT_EQ(shell.pointer.position(), (Pixel{0, 1}));
    EXPECT_TRUE(pick_point(shell, COMMAND_BAR).is('Q'));
}

TEST_F(Pointing, AMacroAnswersWithoutRestingAndShutsOutTheUser) {
    shell.bar.set({{"View", 'V'}});
    // The macro goes to pixel {30, 40} and one up, which gives {60, 82}.
    play("\v[AbsMove 30 40 0][Up][DoubleRMB]\n[MenubarV 0][MMB]");
    host.type_ahead("typed");
    const PickResult pick = pick_point(shell, POINTER);
    EXPECT_TRUE(pick.is(right));
    EXPECT_EQ(pick.point, (Point{60, 82}));
    EXPECT_TRUE(pick_point(shell, POINTER).is('V'));
    EXPECT_EQ(host.idle_passes, 0);
    EXPECT_FALSE(shell.recorder.recording());

    // The z is answered at once, so the text typed ahead during the macro has been thrown away and
    // not merely put off.
    host.type("z");
    EXPECT_TRUE(pick_point(shell, POINTER).is('Z'));
}

TEST_F(Pointing, AnAccentedLetterIsNoAltKey) {
    // 0xE9 is the code of 'i' with the top bit set, and therefore a likely mix-up with Alt-I. The
    // Enter closes the popup about the macro file before the x is picked.
    host.type("\xE9").press_alt('I').type("\rx");
    EXPECT_EQ(pick_point(shell, TYPING).typed, '\xE9');
    EXPECT_TRUE(pick_point(shell, POINTER).is('X'));
    EXPECT_THAT(said, Contains("popup: Could not find keyboard macro file ALT-I.MAC"));
}

}  // namespace
}  // namespace moxten
