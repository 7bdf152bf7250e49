/*
 * Runs a modal popup over the drawing and returns the value of the chosen item. popup_menu()
 * creates a Popup, whose loop looks at the next event, updates the highlight and preview for the
 * pointer, and then acts on the event. PopupBox owns the geometry and the pixels, while Popup owns
 * the hovered item and the result. Keyboard use goes through the pointer too: a letter moves it
 * onto an item and Enter counts as a click there. choose() repeats this until there is an answer.
 */
#include "shell/menus/popup.h"

#include <algorithm>
#include <utility>

#include "common/text.h"
#include "render/preview.h"
#include "shell/menus/popup_box.h"
#include "shell/observer.h"
#include "shell/screen/screen_layout.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// Counted in list rows of 16 pixels, so a part file gets 64 pixels above the list and a line
// preset 32.
constexpr int preview_rows(Preview preview) {
    if (preview == Preview::NONE) return 0;
    return preview == Preview::PART_FILE ? 4 : 2;
}

// Directory and name are joined as they are, without a separator in between. A file that cannot be
// read leaves the strip blank, as draw_preview() has already cleared it.
void preview_part(Shell& shell, const std::string& name, PixelBox strip) {
    const auto text = shell.host.files().read_text(shell.state.part_directory + name);
    if (!text) return;
    const View& view = shell.drawing.view;
    const PixelBox inside = strip.widened(-1);
    draw_part_preview(shell.pen, *text,
                      {view.to_world(inside.min.x, inside.min.y), view.to_world(inside.max.x, inside.max.y)});
}

// Half as large again as on the glass, whatever the zoom.
void preview_line(Shell& shell, const LineMenuEntry& preset, PixelBox strip) {
    const View& view = shell.drawing.view;
    // A width in world units shrinks on the glass as the scale grows. Multiplying by the scale
    // cancels that, which leaves the factor 1.5.
    const double enlargement = 1.5 * view.drawing_scale;
    // The middle of the strip for two preview rows: it reaches from 2 pixels below its base to 28
    // above, and 28 - 15 = 13 lies halfway.
    const int y = strip.max.y - 15;
    const Segment stroke{view.to_world(strip.min.x + 1, y), view.to_world(strip.max.x + 1, y)};

    LineAttributes line = preset.line;
    line.width = stored(line.width * enlargement);
    shell.pen.set_stroke(line);
    shell.pen.world_line(stroke);
    if (preset.arrowhead_size > 0.0F) {
        shell.pen.draw_arrow_head(stroke, preset.arrowhead_size * enlargement,
                                  shell.drawing.attributes.arrowhead_length);
    }
}

// Good for one run, because nothing sets open_ back to true. It keeps references to the menu and
// the options, so both must outlive it.
class Popup {
public:
    Popup(Shell& shell, Menu& menu, const PopupOptions& options)
        : shell_(shell),
          menu_(menu),
          options_(options),
          box_(shell.device, menu, options.corner, preview_rows(options.preview)) {}

    std::optional<int> run() {
        const auto limits = shell_.pointer.with_limits(box_.pointer_limits());
        const auto look = shell_.pointer.with_look({PointerShape::POPUP});
        // Has to precede draw(), which shows the new position and clears the marks of the rows it
        // shows.
        if (options_.scroll_to_mark) box_.scroll_to_mark();
        draw();
        while (open_) {
            const InputEvent event = shell_.input.next_event_with_keys(ClickTiming::AT_RELEASE);
            // click() relies on hovered_ instead of looking up the pointer again, so this must
            // come before handle().
            hover();
            shell_.input.take_event();
            handle(event);
        }
        return result_;
    }

private:
    void draw() {
        box_.draw();
        // The box has just been painted without a highlight. Keeping the old item here would make
        // the next hover() toggle one onto it instead of off.
        hovered_.reset();
        Pixel start = box_.resting_place();
        for (int item = 0; item < menu_.size(); ++item) {
            // A mark is used up once its row is shown; marks on rows outside the list stay for
            // later. If several shown rows are marked, the pointer goes to the last.
            if (box_.shows(item) && std::exchange(menu_.items[item].marked, false)) {
                start = box_.place_on(item);
            }
        }
        shell_.pointer.set_pointer_position(start);
    }

    void hover() {
        const Pixel pointer = shell_.pointer.position();
        shell_.pointer.set_pointer_shape(box_.on_scroll_bar(pointer) ? PointerShape::ARROW
                                                                     : PointerShape::POPUP);

        const std::optional<int> item = box_.item_at(pointer);
        // The highlight is a toggle, so repeating it for the same item would remove it.
        if (item == hovered_) return;
        // on_choice() reads hovered_, so this call concerns the item being left, and the one after
        // the assignment concerns the item being entered.
        if (on_choice()) box_.toggle_highlight(*hovered_);
        hovered_ = item;
        if (options_.preview != Preview::NONE) draw_preview();
        if (on_choice()) box_.toggle_highlight(*hovered_);
    }

    bool on_choice() const { return hovered_ && menu_.items[*hovered_].choosable(); }

    void draw_preview() {
        const PixelBox strip = box_.preview_strip();
        const auto clip = shell_.device.with_clip_window(strip);
        // Clearing comes before the early returns, so that moving onto a heading or a row such as
        // cancel wipes the previous preview.
        shell_.device.fill_box(strip, ui_colour::background);
        if (!on_choice()) return;
        const MenuItem& item = menu_.items[*hovered_];
        if (item.value < 1) return;

        const auto output = shell_.pen.output_to(OUTPUT_SCREEN);
        const auto pen = shell_.device.keep_pen();
        // Restores the extents of the drawing afterwards, so that what the preview draws does not
        // count as part of them.
        const ScopedValue extents(shell_.drawing.extents);
        const std::vector<LineMenuEntry>& presets = shell_.state.settings.line_presets;
        if (options_.preview == Preview::PART_FILE) {
            preview_part(shell_, item.text, strip);
        } else if (item.value <= std::ssize(presets)) {
            preview_line(shell_, presets[item.value - 1], strip);
        }
    }

    void handle(const InputEvent& event) {
        const auto* key = std::get_if<TypedKey>(&event);
        if (std::holds_alternative<Click>(event) || (key != nullptr && key->character == enter_key)) {
            click();
        } else if (key != nullptr) {
            go_to_initial(key->character);
        } else if (std::holds_alternative<CloseRequest>(event)) {
            close(options_.on_close);
        } else {
            shell_.input.idle();
        }
    }

    void click() {
        const Pixel pointer = shell_.pointer.position();
        if (on_choice()) {
            MenuItem& item = menu_.items[*hovered_];
            // Makes the next popup of this menu start with the pointer on the same item.
            item.marked = true;
            close(item.value);
        } else if (box_.on_scroll_bar(pointer)) {
            box_.scroll_to_height(pointer.y);
            draw();
        } else {
            close(std::nullopt);
        }
    }

    void go_to_initial(char letter) {
        for (int step = 1; step <= menu_.size(); ++step) {
            // Starts after the last hit and wraps around, so repeating a letter walks through all
            // matches. Row 0 is tried last at first: with five rows the order is 1, 2, 3, 4, 0.
            const int n = (last_found_ + step) % menu_.size();
            const MenuItem& item = menu_.items[n];
            if (!item.choosable() || item.style == MenuStyle::PICTURE) continue;
            if (has_prefix_nocase({&letter, 1}, item.text)) return go_to(n);
        }
    }

    void go_to(int item) {
        last_found_ = item;
        if (!box_.shows(item)) {
            box_.scroll_to_item(item);
            draw();
        }
        // Must follow draw(), which moves the pointer to a place of its own.
        shell_.pointer.set_pointer_position(box_.place_on(item));
    }

    void close(std::optional<int> result) {
        result_ = result;
        open_ = false;
    }

    Shell& shell_;
    Menu& menu_;
    const PopupOptions& options_;
    PopupBox box_;

    std::optional<int> hovered_;
    int last_found_ = 0;
    bool open_ = true;
    std::optional<int> result_;
};

}  // namespace

std::optional<int> popup_menu(Shell& shell, Menu& menu, const PopupOptions& options) {
    // An empty menu has to stop here, because PopupBox needs at least one row to lay out.
    if (menu.items.empty()) return std::nullopt;
    if (shell.observer != nullptr) shell.observer->popup_opened(menu);

    const Pixel before = shell.pointer.position();
    const auto mode = shell.device.with_write_mode(WriteMode::REPLACE);
    // The temporary Popup is destroyed at the end of this statement. That restores the screen and
    // lifts the pointer limits before the pointer returns to its old place, which may lie outside
    // them.
    const std::optional<int> result = Popup(shell, menu, options).run();
    shell.pointer.set_pointer_position(before);
    if (shell.observer != nullptr) shell.observer->popup_closed();
    return result;
}

int choose(Shell& shell, Menu& menu, const PopupOptions& options) {
    while (true) {
        if (const auto choice = popup_menu(shell, menu, options)) return *choice;
        // Checked after the popup has been shown, so a menu of headings still appears once. An
        // empty menu also passes this test and gives 0.
        if (std::ranges::none_of(menu.items, &MenuItem::choosable)) return 0;
    }
}

}  // namespace moxten
