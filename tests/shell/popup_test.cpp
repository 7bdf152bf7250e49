/*
 * Checks popup menus by playing clicks and keys into them. The host's steps are queued before
 * popup_menu or choose is called, since these return only when the menu is over. popup_menu gives
 * the value of the chosen item or nothing, and the menu remembers the choice for its next opening.
 * Several tests also look at the screen, the pointer or the next pick, to see that the menu leaves
 * no trace.
 */
#include "shell/menus/popup.h"

#include "shell/input/pointing.h"
#include "shell_fixture.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;
using Popups = ShellTest;

// On a display of 480 rows the box begins at 442.
constexpr Pixel row(int n, int preview_rows = 0) {
    // Rows count y upwards and items go down, 16 pixels each: row(2) is 442 - 15 - 32 = 395.
    // Preview rows stand above the items and push them down.
    return {25, 442 - 15 - 16 * (n + preview_rows)};
}

Menu numbered_menu(int count, int width = 7) {
    Menu menu;
    for (int n = 1; n <= count; ++n) menu.append_menu_item({formatted("%*d", width, n), n});
    return menu;
}

TEST_F(Popups, AClickChoosesAndLeavesTheScreenAndThePointerAsTheyWere) {
    // The line runs through the place of the box, so the comparison fails unless the covered
    // pixels are put back.
    shell.device.draw_line({0, 442}, {200, 300});
    shell.pointer.set_pointer_position({300, 200});
    const Screen before = screen;
    host.click(row(2));
    EXPECT_EQ(popup_menu(shell, shell.state.menus.exit_menu), 'R');
    EXPECT_TRUE(same_pixels(screen, before));
    EXPECT_EQ(shell.pointer.position(), (Pixel{300, 200}));
    EXPECT_LT(host.time.elapsed(), 20ms);

    host.type("\r");
    EXPECT_EQ(popup_menu(shell, shell.state.menus.exit_menu), 'R') << "it opens on the last choice";
}

TEST_F(Popups, HeadingsDisabledItemsAndTheOutsideGiveNothing) {
    Menu& menu = shell.state.menus.spec_kind_menu;
    // The last two places are level with row(2), one to the left of the box and one to the right.
    for (const Pixel place : {row(0), row(1), row(8), Pixel{3, row(2).y}, Pixel{600, row(2).y}}) {
        host.click(place);
        EXPECT_EQ(popup_menu(shell, menu), std::nullopt) << place.x << ' ' << place.y;
    }
    host.click(row(0)).close_window().click(row(2));
    EXPECT_EQ(choose(shell, menu), 0);
    EXPECT_EQ(said.size(), 8U);

    host.type("\r");
    EXPECT_EQ(choose(shell, shell.state.menus.format_menu), 0) << "there is nothing to wait for";
    host.close_window();
    EXPECT_EQ(choose(shell, shell.state.menus.exit_menu, {.on_close = 'E'}), 'E');
}

TEST_F(Popups, KeysFindItemsByTheirFirstLetterAndArrowsMove) {
    // In "rz" the z finds no item, and the mark stays where the r put it.
    for (const auto& [keys, value] : std::vector<std::pair<std::string, int>>{
             {"p\r", 's'}, {"PP\r", 5}, {"ppppm\r", 16}, {"rz\r", 'R'}, {"rp\r", 's'}}) {
        host.type(keys);
        EXPECT_EQ(popup_menu(shell, shell.state.menus.printer_menu), value) << keys;
    }
    for (int n = 0; n < 4; ++n) host.press_extended(scan_code::down);
    host.press_extended(scan_code::home).press_extended(scan_code::f1 + 1);
    EXPECT_EQ(popup_menu(shell, shell.state.menus.exit_menu), 'P');
    EXPECT_EQ(host.bells, 1);
}

TEST_F(Popups, ALongListScrolls) {
    // 27 rows fit; the box is 62 pixels wide and ends at row 2 of the screen.
    Menu menu = numbered_menu(60);
    // At the foot of the scroll bar the list shows its last 27 items, 34 to 60, so row(26) is 60.
    host.click({71, 4}).click(row(26));
    EXPECT_EQ(popup_menu(shell, menu), 60);

    // Height 222 is the middle of the bar, from 442 to 2. It brings item 30 to the middle row,
    // with 13 rows above it, so row(0) is 17.
    host.click({71, 222}).click(row(0));
    EXPECT_EQ(popup_menu(shell, menu), 30 - 13);

    // The index 39 is item 40. With scroll_to_mark it comes to the middle row, and the rows run
    // from 27 to 53.
    menu.select_menu_item(39);
    host.click(row(0));
    EXPECT_EQ(popup_menu(shell, menu, {.scroll_to_mark = true}), 40 + 13 - 26);

    menu.items[50].text = "far";
    host.type("F\r");
    EXPECT_EQ(popup_menu(shell, menu), 51);
}

TEST_F(Popups, AWideOneIsShortenedToFitTheSaveBuffer) {
    // 49904 bytes hold 191 rows of 521 pixels, which is 11 items.
    Menu menu = numbered_menu(20, 83);
    // Eleven items take 11 * 16 = 176 of the 191 rows, and a twelfth would need 192. So row(10) is
    // the last item, and row(11) is already outside the box.
    host.click(row(10));
    EXPECT_EQ(popup_menu(shell, menu), 11);
    host.click(row(11));
    EXPECT_EQ(popup_menu(shell, menu), std::nullopt);
}

TEST_F(Popups, ADoubleClickChoosesOnceAndAQuickClickElsewhereStillCounts) {
    // The second press belongs to the choice already made and must not reach the drawing. The
    // click elsewhere does not belong to it and has to be there for the next pick.
    host.move_mouse(row(1)).press(Button::LEFT).release(Button::LEFT);
    host.press(Button::LEFT).release(Button::LEFT);
    host.click({400, 100}, Button::LEFT);
    EXPECT_EQ(popup_menu(shell, shell.state.menus.exit_menu), 'P');
    EXPECT_EQ(pick_point(shell, Feedback::POINTER).point, (Point{800, 200}));
}

TEST(Previews, ShowThePartOrTheLineUnderThePointer) {
    ShellRig rig("VGA12", ShellRig::Fonts::BITMAP, {parse_settings("LINE_MENU heavy 1 3 1 1.0 0\n")});
    Shell& shell = rig.shell;
    rig.host.move_mouse(row(1, 2));
    rig.then([&] { EXPECT_EQ(count_colour(rig.screen, 3, {{60, 0}, {60, 442}}), 7); });
    // This is the cancel item, which has no line to show, so the preview of "heavy" has to vanish.
    // Enter then takes the item under the pointer, with the value 0.
    rig.host.move_mouse(row(2, 2));
    rig.then([&] { EXPECT_EQ(count_colour(rig.screen, 3), 0); });
    rig.host.type("\r");
    EXPECT_EQ(popup_menu(shell, shell.state.menus.line_menu_items, {.preview = Preview::LINE_PRESET}), 0);

    // The directory and the item's text are joined as they are, "LIB" and "PUMP.PAR", with no
    // separator between them.
    ASSERT_EQ(rig.host.files().write("LIBPUMP.PAR", "LN 0 0 90 50 1 2 5 0.1 0\n"), WriteResult::WRITTEN);
    shell.state.part_directory = "LIB";
    Menu parts = build_menu(std::array{MenuRow{"PUMP.PAR", 1}, MenuRow{"GONE.PAR", 2}});
    rig.host.move_mouse(row(0, 4));
    rig.then([&] {
        EXPECT_GT(count_colour(rig.screen, 2), 20);
        EXPECT_EQ(count_colour(rig.screen, 2), count_colour(rig.screen, 2, {{14, 376}, {74, 438}}));
    });
    rig.host.move_mouse(row(1, 4));
    rig.then([&] { EXPECT_EQ(count_colour(rig.screen, 2), 0); });
    // An item whose file does not exist has an empty preview but can still be chosen.
    rig.host.type("\r");
    EXPECT_EQ(popup_menu(shell, parts, {.preview = Preview::PART_FILE}), 2);
    // The previewed part must not end up in the drawing, neither among its elements nor in its
    // extents.
    EXPECT_TRUE(shell.drawing.elements.items.empty());
    EXPECT_EQ(shell.drawing.extents, Box{});
}

}  // namespace
}  // namespace moxten
