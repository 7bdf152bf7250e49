/*
 * Checks what the message rows and the command bar put on the screen, by counting and comparing
 * pixels. The message checks call the shell and look at the screen at once. Those for the bar in
 * use first queue steps on the host and then call pick_point, which plays them, so a check queued
 * with then runs while the pick is still waiting.
 */
#include "shell/input/pointing.h"
#include "shell/screen/screen_layout.h"
#include "shell_fixture.h"

namespace moxten {
namespace {

using Messages = ShellTest;

constexpr PixelBox top_row{{1, 469}, {558, 478}};
constexpr Pixel separator{279, 475};

TEST_F(Messages, AreAlignedInTheirFieldsAndCutAtTheirEnds) {
    struct Case {
        int line;
        Align align;
        std::string text;
        PixelBox cells;
    };
    for (const Case& c : {Case{1, Align::LEFT, "WW", {{3, 469}, {14, 478}}},
                          Case{1, Align::RIGHT, "WW", {{267, 469}, {278, 478}}},
                          Case{2, Align::CENTRED, "WWW", {{408, 469}, {425, 478}}},
                          Case{1, Align::LEFT, std::string(46, 'W'), {{3, 469}, {278, 478}}},
                          Case{2, Align::LEFT, std::string(47, 'W'), {{3, 469}, {284, 478}}},
                          Case{3, Align::CENTRED, std::string(200, 'W'), {{3, 458}, {554, 467}}}}) {
        draw_message_area(shell);
        shell.messages.show_message(c.line, c.align, c.text);
        // The first letter is the measure for the others, so the check does not depend on the
        // shape of a W.
        const int per_letter = count_colour(screen, 7, {c.cells.min, {c.cells.min.x + 5, c.cells.max.y}});
        EXPECT_GT(per_letter, 0) << c.text;
        EXPECT_EQ(count_colour(screen, 7), per_letter * c.cells.width() / 6) << c.text;
        EXPECT_EQ(count_colour(screen, 7, c.cells), count_colour(screen, 7)) << c.text;
    }
}

TEST_F(Messages, AShortOneAfterALongOnePartsTheTopRowAgain) {
    shell.messages.show_message(2, Align::LEFT, "short");
    const Screen parted = screen;
    shell.messages.show_message(1, Align::LEFT, "left");
    EXPECT_EQ(shell.messages.message(2), "short");

    shell.messages.show_message(1, Align::RIGHT, std::string(50, 'W'));
    EXPECT_NE(screen.pixel(separator), 13);
    EXPECT_EQ(shell.messages.message(2), "");

    shell.messages.show_message(2, Align::LEFT, "short");
    EXPECT_TRUE(same_pixels(screen, parted, top_row.widened(2)));
}

TEST_F(Messages, OnlyTheFieldsAndTheBarOutliveAClearing) {
    shell.messages.show_window_title("PLANT.DRA");
    shell.messages.show_status_word("process 0");
    const Screen before = screen;
    shell.messages.show_message(3, Align::LEFT, "gone");
    draw_message_area(shell);
    EXPECT_TRUE(same_pixels(screen, before));
}

TEST(CommandBar, GetsSmallerLettersAsItGrows) {
    using enum ShellRig::Fonts;
    // A text of 78 * 8 = 624 pixels keeps its letters, while 90 * 7 = 630 brings the next smaller
    // ones. Stroked letters stay at 6 even for 200 characters.
    const std::vector<std::tuple<ShellRig::Fonts, int, int>> cases = {
        {BITMAP, 89, 7},  {BITMAP, 90, 6},  {BITMAP, 104, 6},  {BITMAP, 105, 5},
        {STROKED, 78, 8}, {STROKED, 79, 6}, {STROKED, 200, 6},
    };
    for (const auto& [fonts, length, pitch] : cases) {
        ShellRig rig("VGA12", fonts);
        // "Quit" and two spaces stand before the word, so six characters are taken off to make the
        // whole text as long as length.
        rig.shell.bar.set({{std::string(length - 6, 'x'), 'X'}});
        EXPECT_EQ(rig.shell.bar.pitch(), pitch) << length;
    }
}

TEST_F(Messages, TheWordUnderThePointerIsHighlightedUntilThePointerLeaves) {
    shell.bar.set({{"View", 'V'}, {"Zoom", 'Z'}});
    shell.bar.redraw_command_bar();
    const Screen plain = screen;
    host.move_mouse({60, 450});
    then([&] {
        // "View" is the characters 6 to 9, seven pixels each.
        EXPECT_EQ(count_colour(screen, 13 ^ 12, {{0, 443}, {639, 443}}), 29);
        EXPECT_EQ(screen.pixel({48, 443}), 13 ^ 12);
    });
    host.move_mouse({60, 100}).type("x");
    pick_point(shell, Feedback::POINTER);
    EXPECT_TRUE(same_pixels(screen, plain));
}

TEST_F(Messages, TheBarIsNotDrawnWhileKeysWait) {
    const Screen before = screen;
    shell.bar.set({{"View", 'V'}});
    // A key typed ahead is there before the pick begins, so the pick ends without drawing the bar;
    // one from type arrives while the pick waits.
    host.type_ahead("a");
    pick_point(shell, Feedback::NONE);
    EXPECT_TRUE(same_pixels(screen, before));

    host.type("b");
    pick_point(shell, Feedback::NONE);
    EXPECT_GT(count_colour(screen, ui_colour::band), count_colour(before, ui_colour::band));
}

}  // namespace
}  // namespace moxten
