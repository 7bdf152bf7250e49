/*
 * Checks the questions that the shell asks: for a text, for a number and for a displacement. The
 * answers are queued on the host before the question is asked, and whatever a question does not
 * use up goes to the next one. ask_real repeats its question until the answer will do, and
 * digitize_position combines typed numbers, picked points and drags. The last test runs a long
 * dialogue of all these twice, the second time from a recording.
 */
#include "shell/input/prompts.h"

#include "shell/input/digitize.h"
#include "shell/menus/popup.h"
#include "shell_fixture.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Prompts = ShellTest;

TEST_F(Prompts, AnAnswerIsEditedAndEndsByEnterOrByItsLength) {
    struct Case {
        std::string keys;
        TextEntry entry;
        std::string answer;
    };
    const std::string full(80, 'a');
    // The fourth backspace finds nothing left to delete. An initial text is edited from its end,
    // and an answer that is full ends without Enter: at 3 characters if so limited, otherwise at
    // 80. Line feed and 0x1A are dropped.
    for (const Case& c : {Case{"abc\b\b\b\bde\r", {}, "de"}, Case{"\bw\r", {.initial = "old"}, "olw"},
                          Case{"abc", {.max_length = 3}, "abc"}, Case{full, {}, full},
                          Case{"b", {.initial = full}, full}, Case{"a\n\x1A b\r", {}, "a b"}}) {
        host.type(c.keys);
        EXPECT_EQ(ask_text(shell, 3, "say: ", c.entry), c.answer);
        // No key may be left over, so even the b typed at a full answer has been used up.
        EXPECT_TRUE(host.script_finished());
    }
}

TEST_F(Prompts, OnlyCharactersReachAnAnswerAndNothingLeavesItsLine) {
    const Screen before = screen;
    host.type("a").press_extended(scan_code::up).press_extended(scan_code::del).press_alt('K');
    // The answer has 79 characters, one short of the length that would end it without the Enter.
    host.click({50, 50}).close_window().type(std::string(78, 'b') + "\r");
    EXPECT_EQ(ask_text(shell, 2, "Enter the new drawing file name: "), "a" + std::string(78, 'b'));
    shell.messages.clear_message(2);
    EXPECT_TRUE(same_pixels(screen, before));
}

TEST_F(Prompts, TheCursorBlinksBehindTheAnswer) {
    // The prompt and the x take three cells of 6 pixels from x 3, so the cursor begins at 3 + 18 =
    // 21. Its cell has 6 * 10 = 60 pixels.
    constexpr PixelBox cell{{21, 458}, {26, 467}};
    host.type("x");
    then([&] { EXPECT_EQ(count_colour(screen, 13, cell), 60); });
    host.wait(500ms).then([&] { EXPECT_EQ(count_ink(screen, cell), 0); }).type("\r");
    ask_text(shell, 3, "? ");
}

TEST_F(Prompts, ANumberIsAskedForUntilItIsInRange) {
    // "-x", "." and "+1" are refused, each with a bell. 1e5 is a number but out of range, and the
    // Enter after it closes the popup. The letters after -.5 are ignored.
    host.type("-x\r.\r+1\r1e5\r\r-.5mm\r");
    EXPECT_EQ(ask_real(shell, "width", 2.5, -1.0, 100.0), -0.5);
    EXPECT_EQ(host.bells, 3);
    EXPECT_THAT(std::span(said).last(5),
                ElementsAre("1: keyin entry must be numeric", "3: enter width (2.5) = ",
                            "popup: entered                width=100000 is not in the range -1 to 100",
                            "3: enter width (2.5) = ", "2: width = -0.5"));

    host.type("\r0x10\r1e999\r\r100\r");
    // Enter alone accepts the offered value, even though 250 is outside the range. Of "0x10" the 0
    // alone is read, and the limit 100 itself is allowed.
    EXPECT_EQ(ask_real(shell, "width", 250.0, 0.0, 100.0), 250.0);
    EXPECT_EQ(ask_real(shell, "width", 1.0, 0.0, 100.0), 0.0);
    EXPECT_EQ(ask_real(shell, "width", 1.0, 0.0, 100.0), 100.0);
}

struct Digitize : ShellTest {
    std::optional<Point> by_key(char key, Locate locate = Locate::RELATIVE_OR_ABSOLUTE) {
        return digitize_position(shell, {key}, {.current = {100, 60}, .locate = locate});
    }

    // In pixels.
    double drag(int pixels, double x = 600.0) {
        shell.pointer.set_pointer_position({300 + pixels, 100});
        return digitize_position(shell, {}, {{x, 200}, {300, 100}, 2.0}).value_or(Point{}).x / 2.0;
    }
};

TEST_F(Digitize, TakesTypedAndPointedDisplacements) {
    host.type("3\r-4\r150\r\r");
    // Typed displacements are used as they are, while 'A' takes a position: 150 - 100 = 50. The
    // empty answer for y keeps the current 60 and gives 0.
    EXPECT_EQ(by_key('r'), (Point{3, -4}));
    EXPECT_EQ(by_key('A'), (Point{50, 0}));
    EXPECT_EQ(by_key('X'), std::nullopt);

    shell.bar.set({{"Radius", 'R'}});
    host.click({10, 20}, Button::MIDDLE);
    // The click is at {20, 40} in the drawing, and less the current {100, 60} that is {-80, -20}.
    EXPECT_EQ(by_key('L'), (Point{-80, -20}));
    host.click({5, 5}, Button::MIDDLE).click({10, 20}).click({15, 10});
    // Here the first click gives no answer. The displacement goes from the second click to the
    // third, from {20, 40} to {30, 20}.
    EXPECT_EQ(by_key('L', Locate::RELATIVE_ONLY), (Point{10, -20}));
    host.type("q").click({10, 20}).type("q");
    // Quitting before the first point or between the two gives a displacement of zero, not an
    // empty answer.
    EXPECT_EQ(by_key('L'), Point{});
    EXPECT_EQ(by_key('L'), Point{});
    EXPECT_EQ(shell.bar.text(), "Quit  Radius");
    EXPECT_EQ(shell.drawing.second_point, (Point{100, 60}));
}

TEST_F(Digitize, ADragGathersSpeedUntilItTurnsOrRests) {
    // The speed is carried from call to call, and the braces guarantee that the calls run from
    // left to right. From rest a drag moves by 1; the next adds its 5 to that and gives 6, and the
    // third stops at 10, twice its own 5. A turn gives the plain -7.
    EXPECT_THAT((std::array{drag(5), drag(5), drag(5), drag(-7), drag(0), drag(90)}),
                ElementsAre(1, 6, 10, -7, 0, 1));
    // After the 1 above come 1 + 90 = 91 and then the limit of 100. From 1270 just 4 pixels of 2
    // units are left to the last column, 639.
    EXPECT_THAT((std::array{drag(90), drag(90), drag(90, 1270.0)}), ElementsAre(91, 100, 4));
}

// Everything that a user can answer, made once by hand and once by the recording of that.
TEST_F(Prompts, ARecordingGivesTheSameAnswersAgain) {
    const auto dialogue = [this] {
        std::string log;
        const auto note = [&log](Point point) { append_formatted(log, "%g,%g ", point.x, point.y); };
        shell.bar.set({{"Name", 'N'}, {"Norvake", 'K'}});
        shell.drawing.snap_spacing = 10.0;
        for (int n = 0; n < 5; ++n) {
            const PickResult pick = pick_point(shell, Feedback::RUBBER_LINE);
            log += pick.button ? '#' : pick.key();
            note(pick.point.value_or(Point{}));
        }
        log += static_cast<char>(choose(shell, shell.state.menus.exit_menu));
        // Without this the menu would open on the choice of the first run, and the second would
        // start from a different state.
        shell.state.menus.exit_menu.select_menu_item(-1);
        log += ask_text(shell, 3, "text: ");
        for (PickResult pick; !pick.is('Q');) {
            shell.pointer.set_pointer_position({300, 100});
            pick = pick_point(shell, Feedback::COMMAND_BAR);
            if (const auto step = digitize_position(shell, pick, {{600, 200}, {300, 100}, 2.0})) note(*step);
        }
        return log;
    };
    // The click is at {66, 94} and snaps to {70, 90}. One pixel up from there is y 92, which snaps
    // back to 90, so the first two picks are alike.
    host.type("\v\r\r").click({33, 47}).press_extended(scan_code::up).press_extended(scan_code::f1);
    host.click({100, 450}).click({50, 450}).move_mouse({201, 99}).type("l");
    // The place is row 1 of the exit menu, 442 - 15 - 16 = 411. The bracket is in the text because
    // macros write their commands in brackets.
    host.click({25, 411}).type("a[\xE9\r");
    // The moves give 1 and 6 pixels, logged as 2 and 12 units. After the rest the speed starts
    // again at 1.
    host.move_mouse({305, 100}).move_mouse({305, 100}).wait(200ms).move_mouse({305, 100}).type("q");
    const std::string by_hand = dialogue();
    EXPECT_EQ(by_hand,
              "#70,90 #70,90 K0,0 N0,0 L400,200 Pa[\xE9"
              "2,0 12,0 2,0 ");

    // Alt-K alone has to answer the whole dialogue, as the script holds nothing else for it.
    host.type("\v").move_mouse({0, 0}).press_alt('K');
    EXPECT_EQ(dialogue(), by_hand);
}

}  // namespace
}  // namespace moxten
