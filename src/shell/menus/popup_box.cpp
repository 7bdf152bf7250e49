/*
 * Lays out a popup, paints it and translates between pointer positions and menu rows. The
 * constructor fixes the box and saves the pixels beneath it, and the destructor puts them back.
 * Heights are counted upward from the bottom of the display, so later rows have smaller y values.
 * Scrolling changes first_ alone, and row positions are derived from it, so a draw() must follow
 * before the picture and the hit tests agree again.
 */
#include "shell/menus/popup_box.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/view.h"
#include "render/text/text.h"
#include "shell/screen/screen_layout.h"

namespace moxten {
namespace {

constexpr std::size_t default_save_buffer = 43000;  // bytes

constexpr int row_height = 16;
constexpr int foot = 8;
constexpr int border = 4;  // also the width of the scroll bar
constexpr int band_indent = 9;
constexpr int text_indent = 10;
constexpr int sub_heading_indent = 18;

int text_colour(const MenuItem& item) {
    // A disabled heading takes the message colour instead of turning grey like a disabled choice.
    if (item.is_heading()) return item.disabled ? ui_colour::message : ui_colour::heading;
    return item.disabled || item.style == MenuStyle::LIBRARY ? ui_colour::grey : ui_colour::frame;
}

}  // namespace

PopupBox::PopupBox(Device& device, const Menu& menu, Pixel corner, int preview_rows)
    : device_(device), menu_(menu) {
    const int top = device.height() - std::max(corner.y, message_area_height + 1);
    list_top_ = top - preview_rows * row_height;
    // With the top at 400 and two preview rows the list starts at 368, and (368 - 8 - 1) / 16
    // gives 22 rows. A menu of 30 then scrolls, and the box ends at 368 - 352 - 8 = 8. The lower
    // bound of 1 requires a menu that is not empty.
    rows_ = std::clamp((list_top_ - foot - 1) / row_height, 1, menu.size());
    box_ = {{corner.x, list_top_ - rows_ * row_height - foot},
            {std::min(corner.x + widest_item(), device.width() - 1), top}};

    const std::size_t buffer = device.fonts.popup_buffer_size().value_or(default_save_buffer);
    // Gives up rows from the bottom until the picture fits the save buffer, but keeps one row in
    // any case.
    while (rows_ > 1 && screen_box_size(box_) > buffer) {
        box_.min.y += row_height;
        --rows_;
    }
    // Needs the final size of the box and must happen before the first draw(), or the popup itself
    // would be saved.
    beneath_ = device.save_screen_box(box_);
}

PopupBox::~PopupBox() {
    device_.restore_screen_box(beneath_);
}

int PopupBox::widest_item() const {
    int widest = 0;
    // Measures the whole menu, not just the shown rows, so the width stays the same while
    // scrolling.
    for (const MenuItem& item : menu_.items) {
        const int width = item.style == MenuStyle::SUB_HEADING ? static_cast<int>(item.text.size()) * 6 + 16
                                                               : text_width(item) + 2 * text_indent;
        widest = std::max(widest, width);
    }
    return widest;
}

int PopupBox::text_width(const MenuItem& item) const {
    return static_cast<int>(item.text.size()) * device_.fonts.character_width(UiFont::LARGE);
}

int PopupBox::band_end(const MenuItem& item) const {
    return std::min(box_.min.x + band_indent - 1 + text_width(item), device_.width() - 3);
}

int PopupBox::text_line(int item) const {
    // With the list top at 368 the first shown row has its text at 348 and the next at 332,
    // whichever item first_ is.
    return list_top_ - border - (item - first_ + 1) * row_height;
}

PixelBox PopupBox::preview_strip() const {
    return {{box_.min.x + border, list_top_ - 2}, {box_.max.x - border, box_.max.y - border}};
}

PixelBox PopupBox::pointer_limits() const {
    // Leaves as much room to the right of the box's left edge as the box's right edge measures, so
    // the pointer can leave the list to cancel. Without a preview the resting place lies one pixel
    // above the border, hence the maximum.
    return {{0, box_.min.y}, {box_.min.x + box_.max.x, std::max(box_.max.y - border, resting_place().y)}};
}

std::optional<int> PopupBox::item_at(Pixel pointer) const {
    // With the list top at 368, a pointer at 350 gives the first row at height 2. At 362 it gives
    // the same row at height 14, which is in the gap and counts as no item.
    const int item = first_ + (list_top_ - border - pointer.y) / row_height;
    const int height = pointer.y - text_line(item);
    const bool on_row = height >= -1 && height <= 12;
    const bool across = pointer.x >= box_.min.x && pointer.x <= box_.max.x - border;
    return shows(item) && on_row && across ? std::optional(item) : std::nullopt;
}

bool PopupBox::on_scroll_bar(Pixel pointer) const {
    // There is no limit to the right, so a pointer beyond the box counts as on the bar when the
    // menu scrolls.
    return !fits() && pointer.x > box_.max.x - border;
}

Pixel PopupBox::resting_place() const {
    return {(box_.min.x + box_.max.x) / 2, list_top_ - 3};
}

Pixel PopupBox::place_on(int item) const {
    // Stands just right of the band but no further than item_at() accepts, so that looking up this
    // place yields the same item.
    return {std::min(band_end(menu_.items[item]) + 2, box_.max.x - border), text_line(item) + 3};
}

void PopupBox::scroll_to(int first) {
    // Keeps the last page full: 30 items in 22 rows can start at 8 at most. The upper bound is not
    // negative, as rows_ does not exceed the menu's size.
    first_ = std::clamp(first, 0, menu_.size() - rows_);
}

void PopupBox::scroll_to_item(int item) {
    scroll_to(item - rows_ / 2);
}

void PopupBox::scroll_to_mark() {
    // Marks within the first rows_ items are visible without scrolling, so the search stops there.
    // With 60 items in 22 rows, a mark on 25 makes the list start at 15 and end at 36.
    for (int item = menu_.size() - 1; item >= rows_; --item) {
        if (menu_.items[item].marked) return scroll_to(item + rows_ / 2 - rows_ + 1);
    }
}

void PopupBox::scroll_to_height(int y) {
    // Uses the same scale as the scroll bar, the full height of the box for the whole menu. In a
    // box from 8 to 400 with 30 items, a click at 200 gives 30 * 200 / 392 = 15, and item 14 moves
    // to the middle.
    const int position = menu_.size() * (box_.max.y - y) / (box_.max.y - box_.min.y);
    scroll_to_item(position - 1);
}

void PopupBox::draw() {
    const auto clip = device_.with_clip_window(box_);
    device_.fill_box(box_, ui_colour::frame);
    device_.fill_box(box_.widened(-1), ui_colour::background);
    device_.fill_box(box_.widened(-2), ui_colour::grey);
    // Drawn by XOR, so it needs the fresh fill beneath it.
    if (!fits()) draw_scroll_bar();
    for (int item = first_; shows(item); ++item) draw_item(menu_.items[item], text_line(item));
}

void PopupBox::draw_scroll_bar() {
    const auto height_of = [this](int items) {
        const double share = static_cast<double>(items) * (box_.max.y - box_.min.y) / menu_.size();
        return truncate_to_int(box_.max.y - share);
    };
    device_.set_highlight_colour(ui_colour::highlight);
    device_.xor_fill_box({{box_.max.x - border, height_of(first_ + rows_)}, {box_.max.x, height_of(first_)}});
}

void PopupBox::draw_item(const MenuItem& item, int y) {
    const int x = box_.min.x;
    if (!item.is_heading()) {
        device_.fill_box({{x + band_indent, y - 1}, {band_end(item), y + 13}},
                         item.disabled ? ui_colour::disabled_band : ui_colour::band);
    }
    const int colour = text_on_band(device_, text_colour(item));
    if (item.style == MenuStyle::PICTURE) {
        draw_picture_row(device_, x + text_indent, y, colour, item.text);
    } else if (item.style == MenuStyle::SUB_HEADING) {
        draw_ui_text(device_, x + sub_heading_indent, y, {UiFont::SMALL, colour}, item.text);
    } else {
        draw_ui_text(device_, x + text_indent, y, {UiFont::LARGE, colour}, item.text);
    }
}

void PopupBox::toggle_highlight(int item) {
    const auto clip = device_.with_clip_window(box_);
    const Pixel start{box_.min.x + band_indent, text_line(item) + 1};
    device_.set_highlight_colour(ui_colour::highlight);
    // Both calls must cover the same pixels, so the list must not scroll between them without a
    // draw().
    device_.xor_fill_box({start, start + Pixel{text_width(menu_.items[item]), 11}});
}

}  // namespace moxten
