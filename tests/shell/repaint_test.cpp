/*
 * Checks what a repaint draws, when it works out its region anew, and how keys and other events
 * break into it or into a blink. The fixture reads lines of equal length, so counting the pixels
 * of one colour tells how many lines are on the screen. Counters and messages of the shell live on
 * from one repaint to the next, and so the tests depend on the exact number of repaints made
 * before.
 */
#include "shell/screen/repaint.h"

#include "shell/input/pointing.h"
#include "shell_fixture.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct Repaint : ShellTest {
    // Each is 11 pixels long.
    void read_lines(int count) {
        std::string text;
        for (int n = 1; n <= count; ++n)
            append_formatted(text, "L 20 %d 40 %d 1 6 1 0.1 0 0 0\n", 10 * n, 10 * n);
        read(text);
    }

    int lines_shown() const { return count_colour(screen, 6) / 11; }

    void pan(Point by) {
        shell.drawing.view.centre += by;
        // The new centre does not count until the transform has been worked out from it.
        shell.drawing.view.update_view_transform();
    }

    // The number of repaints up to the next one that optimises.
    int repaints_to_optimise() {
        for (int count = 1; count <= 40; ++count) {
            repaint_drawing(shell);
            if (shell.messages.message(1) == "optimizing region") return count;
        }
        return 0;
    }
};

TEST_F(Repaint, GuideLinesLieAtTheMultiplesOfTheSpacingWhenTheyAreFarEnoughApart) {
    pan({-100, 0});
    // Spacing 16 is 8 pixels and too close to be drawn, while 40 is 20 pixels.
    shell.drawing.guide_spacing = 16.0;
    repaint_drawing(shell);
    EXPECT_EQ(count_ink(screen, shell.device.drawing_area_bounds()), 0);

    shell.drawing.guide_spacing = 40.0;
    repaint_drawing(shell);
    const int origin = screen_point(shell, {0, 0}).x;
    // Rows 1 to 19 lie between two horizontal guide lines, so what is counted belongs to a
    // vertical one. The line through the origin and the tenth from it, at 200 pixels, have colour
    // 10, and the one next to the origin has 9.
    const auto column = [&](int x, int colour) { return count_colour(screen, colour, {{x, 1}, {x, 19}}); };
    EXPECT_GT(column(origin, 10), 2);
    EXPECT_GT(column(origin - 20, 9), 2);
    EXPECT_GT(column(origin + 200, 10), 2);
    EXPECT_EQ(count_ink(screen, {{origin + 1, 1}, {origin + 19, 19}}), 0);

    // In a double, adding 40 to 1e30 changes nothing, so stepping from line to line out there
    // would never come to an end.
    pan({1e30, -1e30});
    EXPECT_EQ(repaint_drawing(shell), RepaintEnd::COMPLETE);
}

TEST_F(Repaint, TheRegionIsRenewedAfterSixteenUnsuitedViewsAndHidesNothing) {
    read_lines(3);
    pan({9000, 0});
    EXPECT_EQ(repaints_to_optimise(), 13);
    EXPECT_EQ(repaints_to_optimise(), 16) << "the first radius was measured from the origin";
    EXPECT_EQ(repaints_to_optimise(), 0);

    pan({-9000, 0});
    repaint_drawing(shell);
    EXPECT_EQ(lines_shown(), 3);
    // The repaint just before counts as well: 1 + 15 = 16.
    EXPECT_EQ(repaints_to_optimise(), 15);
    force_optimisation(shell);
    EXPECT_EQ(repaints_to_optimise(), 1);
}

TEST_F(Repaint, KeysAreLookedAtAfterEverySixthItem) {
    read_lines(20);
    // The x is read after 6 lines and changes nothing; the i is read after 12 and stops the
    // repaint there.
    host.type_ahead("xi");
    EXPECT_EQ(repaint_drawing(shell), RepaintEnd::INTERRUPTED);
    EXPECT_EQ(lines_shown(), 12);

    // The scan code of Page Up is the code of 'I'.
    host.type_ahead(std::string{'\0', static_cast<char>(scan_code::page_up), 'q'});
    shell.drawing.attributes.current.line_colour = 2;
    EXPECT_EQ(repaint_drawing(shell), RepaintEnd::QUIT);
    EXPECT_EQ(lines_shown(), 20);
    EXPECT_EQ(shell.drawing.attributes.current.line_colour, 6);
    EXPECT_EQ(shell.messages.message(3), "hit I to Interrupt repaint");

    // While a macro plays, neither its own i nor the one typed by the user interrupts the repaint.
    play("i");
    host.type_ahead("i");
    EXPECT_EQ(repaint_drawing(shell), RepaintEnd::COMPLETE);
    EXPECT_EQ(shell.messages.message(3), "");
    EXPECT_EQ(host.idle_passes, 0);
}

TEST_F(Repaint, TheEventThatEndsABlinkAnswersTheNextPickOnce) {
    read_lines(1);
    std::vector<int> seen;
    host.time.on_sleep = [&](Milliseconds) {
        // Just the changes are noted, so the list shows the line going and coming back however
        // many sleeps each phase takes.
        if (seen.empty() || seen.back() != lines_shown()) seen.push_back(lines_shown());
    };
    host.press_extended(scan_code::up).click({50, 50}, Button::MIDDLE).type("n");
    blink_until_event(shell, [&] { flash_item(shell, *shell.drawing.elements.items.first(), 100); });
    EXPECT_THAT(std::span(seen).first(4), ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(lines_shown(), 1);
    // The arrow key yields no pick. The click that ended the blink is kept for one pick, and the
    // second pick already gets the n.
    EXPECT_TRUE(pick_point(shell, Feedback::NONE).is(Button::MIDDLE));
    EXPECT_TRUE(pick_point(shell, Feedback::NONE).is('N'));
}

}  // namespace
}  // namespace moxten
