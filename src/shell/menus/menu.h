// The lists that popups offer. A menu remembers the item that was chosen last, so that the next popup opens
// with the pointer on it.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace moxten {

enum class MenuStyle {
    CHOICE,
    LIBRARY,  // a choice that leads to another menu
    PICTURE,  // a choice that is a row of control symbols
    HEADING,
    SUB_HEADING,
};

// One line of a menu's table.
struct MenuRow {
    std::string_view text;
    int value = 0;
    MenuStyle style = MenuStyle::CHOICE;
};

constexpr MenuRow heading(std::string_view text) {
    return {text, 0, MenuStyle::HEADING};
}
constexpr MenuRow sub_heading(std::string_view text) {
    return {text, 0, MenuStyle::SUB_HEADING};
}

struct MenuItem {
    std::string text;
    int value = 0;
    MenuStyle style = MenuStyle::CHOICE;
    bool disabled = false;
    bool marked = false;

    bool is_heading() const { return style == MenuStyle::HEADING || style == MenuStyle::SUB_HEADING; }
    bool choosable() const { return !is_heading() && !disabled; }
};

// Items are counted from 0, headings included. A menu owns its texts.
struct Menu {
    std::vector<MenuItem> items;

    int size() const { return static_cast<int>(items.size()); }

    void append_menu_item(const MenuRow& row);
    void prepend_menu_item(const MenuRow& row);

    // Behind item n: first when n is negative, last when it is past the end.
    void insert_menu_item(int n, const MenuRow& row);

    // Past the end, the last item goes. The only item stays.
    void delete_menu_item(int n);

    // Does nothing past the end.
    void disable_menu_item(int n);

    void number_menu_items(int first_value);

    // Marks item n and no other.
    void select_menu_item(int n);
};

Menu build_menu(std::span<const MenuRow> rows);

}  // namespace moxten
