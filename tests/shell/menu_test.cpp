/*
 * Checks how a menu's items change as they are inserted, deleted, disabled and numbered, and which
 * presets the settings put into the line menu, by comparing each menu as one string.
 */
#include "shell/menus/menu.h"

#include <gtest/gtest.h>

#include "shell/menus/menus.h"
#include "shell/settings_file.h"

namespace moxten {
namespace {

std::string listed(const Menu& menu) {
    std::string text;
    for (const MenuItem& item : menu.items) {
        text += item.text + (item.choosable() ? "=" + std::to_string(item.value) : "") + "|";
    }
    return text;
}

TEST(Menu, ItemsGoInAndOutAtTheEndsWhenTheirPlaceIsBeyondThem) {
    Menu menu = build_menu(std::array{heading("H"), MenuRow{"a", 1}});
    // An item goes in behind the one at the given index, so index 0 puts b after H, while a
    // negative index puts d in front of everything.
    menu.insert_menu_item(0, {"b", 2});
    menu.insert_menu_item(99, {"c", 3});
    menu.insert_menu_item(-5, {"d", 4});
    EXPECT_EQ(listed(menu), "d=4|H|b=2|a=1|c=3|");

    menu.delete_menu_item(0);
    menu.delete_menu_item(99);
    menu.disable_menu_item(1);
    menu.disable_menu_item(3);
    // The value is 10 plus the index, with the heading and the disabled item counted: a is at
    // index 2 and gets 12.
    menu.number_menu_items(10);
    EXPECT_EQ(listed(menu), "H|b|a=12|");

    for (int n = 0; n < 5; ++n) menu.delete_menu_item(1);
    EXPECT_EQ(listed(menu), "H|");
}

TEST(Menus, StartWithTheLinePresetsAndWithoutTheSplitRatio) {
    const Menus menus(parse_settings("LINE_MENU thin 1 2 3 0.1 0\nLINE_MENU thick 1 2 3 1 3\n"));
    EXPECT_EQ(listed(menus.line_menu_items), "standard lines:|thin=1|thick=2|cancel=0|");
    EXPECT_NE(listed(menus.spec_kind_menu).find("[SV] = [ ]=2|split ratio|[SV] = #.# % of total|ratio|"),
              std::string::npos);
}

}  // namespace
}  // namespace moxten
