// The picture of an open popup: its frame, the rows that it shows, its scroll bar and its highlight.
// What lay beneath it is back when it is destroyed.
#pragma once

#include <optional>

#include "render/device/device.h"
#include "shell/menus/menu.h"

namespace moxten {

class PopupBox {
public:
    // The corner is counted from the top left. It has as many rows as the screen and the save buffer hold.
    PopupBox(Device& device, const Menu& menu, Pixel corner, int preview_rows);
    PopupBox(const PopupBox&) = delete;
    PopupBox& operator=(const PopupBox&) = delete;
    ~PopupBox();

    PixelBox preview_strip() const;
    PixelBox pointer_limits() const;

    bool shows(int item) const { return item >= first_ && item < first_ + rows_; }
    std::optional<int> item_at(Pixel pointer) const;
    bool on_scroll_bar(Pixel pointer) const;

    // Where the pointer starts, and where it stands on an item that is shown.
    Pixel resting_place() const;
    Pixel place_on(int item) const;

    // These take effect with the next draw.
    void scroll_to_item(int item);
    void scroll_to_mark();
    void scroll_to_height(int y);

    void draw();

    // A second call takes the highlight off again.
    void toggle_highlight(int item);

private:
    void scroll_to(int first);
    bool fits() const { return rows_ == menu_.size(); }
    int text_line(int item) const;
    int text_width(const MenuItem& item) const;
    int band_end(const MenuItem& item) const;
    int widest_item() const;
    void draw_scroll_bar();
    void draw_item(const MenuItem& item, int y);

    Device& device_;
    const Menu& menu_;
    PixelBox box_;
    int list_top_ = 0;
    int rows_ = 0;
    int first_ = 0;
    SavedBox beneath_;
};

}  // namespace moxten
