/*
 * Puts the generator's remarks and questions on the screen. Status words and progress are held
 * back, a newer one replacing the older, until the interval has passed or a question is due;
 * notices go to the message area at once. Questions bring the held remarks up to date first, so
 * that the user does not answer beside a stale line. The placing index is built at the first free
 * variable and used again for the later ones.
 */
#include "process/dialogs/screen_user.h"

#include "model/deletion.h"
#include "process/dialogs/format_names_display.h"
#include "process/dialogs/specify/free_variable_dialogue.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// Nobody reads faster, and drawing every message would take longer than the work that it tells of.
constexpr Milliseconds progress_interval{40};

constexpr std::size_t complaint_row = 1;

enum OverspecificationChoice { DELETE_IT = 1, FLASH_AGAIN, CANNOT_SEE, RETURN_FOR_ADJUSTMENT };

}  // namespace

// Presents even when nothing is held. The next showing is reckoned from after the drawing, so slow
// drawing does not use up the interval: if it ends at 100 ms, remarks wait until 140 ms.
void ScreenUser::catch_up() {
    if (status_word_) shell_.messages.show_status_word(*status_word_);
    if (progress_) shell_.messages.show_message(3, Align::LEFT, *progress_);
    status_word_.reset();
    progress_.reset();
    shell_.host.present();
    next_showing_ = shell_.host.clock().elapsed() + progress_interval;
}

// No timer stands behind this; it runs only when a remark comes in. After a showing that ended at
// 100 ms, remarks at 110 and 120 ms are only stored, and one at 145 ms is shown in their place.
// The last of a run therefore needs an explicit `catch_up`.
void ScreenUser::catch_up_when_due() {
    if (shell_.host.clock().elapsed() >= next_showing_) catch_up();
}

void ScreenUser::show_status_word(std::string_view word) {
    status_word_ = word;
    catch_up_when_due();
}

void ScreenUser::show_progress(std::string_view text) {
    progress_ = text;
    catch_up_when_due();
}

void ScreenUser::show_notice(std::string_view text) {
    shell_.messages.show_message(2, Align::LEFT, text);
}

void ScreenUser::note_no_formats() {
    show_numbered_message(shell_, 2, Align::LEFT, Message::NO_FORMATS);
}

void ScreenUser::acknowledge(std::string_view text) {
    catch_up();
    acknowledge_message(shell_, text);
}

void ScreenUser::repaint() {
    force_optimisation(shell_);
    repaint_drawing(shell_);
}

void ScreenUser::mark_terminal(const StreamLine& stream, Terminal terminal) {
    if (!shell_.drawing.layers.visible(stream.line.layer)) return;
    shell_.pen.set_stroke(stream.line);
    shell_.pen.draw_direction_mark(stream.segment(),
                                   terminal == Terminal::SOURCE ? MarkPlace::NEAR_START : MarkPlace::AT_END);
}

DataFileType ScreenUser::ask_data_file_type() {
    catch_up();
    // Closing the window counts as choosing normal specifications. The cast relies on the menu's
    // values being those of DataFileType.
    const PopupOptions options = {.on_close = static_cast<int>(DataFileType::NORMAL_SPECIFICATIONS)};
    return static_cast<DataFileType>(choose(shell_, shell_.state.menus.data_file_type_menu, options));
}

int ScreenUser::ask_results_layer() {
    catch_up();
    return ask_layer_for(shell_, "results");
}

// Each round flashes the element before asking, so FLASH_AGAIN has only to leave the switch.
// CANNOT_SEE first moves the view to the element's label, which requires a control element.
// Closing the menu ends in the default case and leaves the element in place.
ElementVerdict ScreenUser::offer_to_delete(DrawItem& element, std::string_view complaint, Flashing flashing) {
    catch_up();
    Menu& menu = shell_.state.menus.overspecification_menu;
    const ScopedValue heading(menu.items.at(complaint_row).text, std::string(complaint));
    while (true) {
        flash_item(shell_, element, static_cast<int>(flashing));
        switch (choose(shell_, menu, {.on_close = RETURN_FOR_ADJUSTMENT})) {
            case DELETE_IT:
                delete_draw_item(shell_.drawing, shell_.listener(), element);
                shell_.drawing.drawing_changed = true;
                return ElementVerdict::DELETED;
            case FLASH_AGAIN: break;
            case CANNOT_SEE:
                shell_.drawing.view.centre = element.as<ControlElement>().label.position;
                shell_.drawing.view.update_view_transform();
                repaint_drawing(shell_);
                break;
            default: return ElementVerdict::RETURN_TO_DRAWING;
        }
    }
}

DrawItem* ScreenUser::satisfy_free_variable(const FreeVariable& free) {
    catch_up();
    if (!index_) index_.emplace(shell_.drawing.elements.items);
    return specify_free_variable(shell_, free, *index_);
}

}  // namespace moxten
