/*
 * Builds and edits menus by item position, with all insertion going through insert_menu_item,
 * which also copies the row's text.
 */
#include "shell/menus/menu.h"

#include <algorithm>

namespace moxten {

void Menu::append_menu_item(const MenuRow& row) {
    insert_menu_item(size(), row);
}

void Menu::prepend_menu_item(const MenuRow& row) {
    insert_menu_item(-1, row);
}

void Menu::insert_menu_item(int n, const MenuRow& row) {
    // With three items, n = 1 gives place 2, n = 9 gives 3 and n = -5 gives 0. An empty menu
    // always gives 0.
    const int place = std::clamp(n, -1, size() - 1) + 1;
    items.insert(items.begin() + place, {std::string(row.text), row.value, row.style});
}

void Menu::delete_menu_item(int n) {
    if (size() > 1) items.erase(items.begin() + std::clamp(n, 0, size() - 1));
}

void Menu::disable_menu_item(int n) {
    if (n >= 0 && n < size()) items[n].disabled = true;
}

void Menu::number_menu_items(int first_value) {
    // Headings use up numbers too, so an item's value less first_value is its position.
    for (int n = 0; n < size(); ++n) items[n].value = first_value + n;
}

void Menu::select_menu_item(int n) {
    for (int i = 0; i < size(); ++i) items[i].marked = i == n;
}

Menu build_menu(std::span<const MenuRow> rows) {
    Menu menu;
    for (const MenuRow& row : rows) menu.append_menu_item(row);
    return menu;
}

}  // namespace moxten
