/*
 * Attaches typed texts to an element that the user picks or to a new text group, or goes over to
 * the result formats. The tag type is confirmed first; then an item is chosen, checked against the
 * drawing mode and given texts in a loop that lasts until the user quits. The drawing's first
 * point is where the next line of text begins, so steps that choose a place copy the second point
 * to it. Steps that choose none put the second point back on the first.
 */
#include "editor/tag_command.h"

#include "common/scoped_value.h"
#include "dialogs/line_editor.h"
#include "dialogs/settings.h"
#include "dialogs/view_or_zoom.h"
#include "editor/text_entry.h"
#include "model/constructors.h"
#include "process/dialogs/format_command.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// These two sets decide what each mode tags without asking. Together they are what can be picked.
constexpr ItemKind process_kinds = ITEM_STREAM_LINE | ITEM_UNIT_POLYGON | ITEM_PART_MARKER;
constexpr ItemKind nonprocess_kinds = ITEM_PLAIN_LINE | ITEM_POLYLINE | ITEM_TEXT_GROUP;

// Values of the two warning menus.
constexpr int carry_on = 1;
constexpr int return_to_drawing = 2;

class TagCommand {
public:
    explicit TagCommand(Shell& shell)
        : shell_(shell),
          drawing_(shell.drawing),
          pick_mask_(shell.state.pick_mask, process_kinds | nonprocess_kinds) {}

    void run() {
        // With nothing drawn, process mode has no element to tag, whereas the other mode can still
        // start a solitary text.
        if (process_mode() && drawing_.elements.items.empty()) return report_nothing_to_tag();
        pointer_to_world_point(shell_, drawing_.second_point);
        confirm_tag_type();
        DrawItem* item = choose_item();
        if (item == nullptr) return;
        flash_item(shell_, *item, flash_pause);
        if (accepted_in_this_mode(*item)) type_tags(*item);
    }

private:
    bool process_mode() const { return drawing_.attributes.drawing_mode == DrawingMode::PROCESS; }

    void report_nothing_to_tag() { show_numbered_message(shell_, 2, Align::LEFT, Message::NOTHING_TO_TAG); }

    std::string tag_type_text() const {
        return "tags currently set to " + std::string(tag_type_word(shell_.state.current_tag_type)) + " type";
    }

    void show_tag_type() { shell_.messages.show_message(2, Align::CENTRED, tag_type_text()); }

    void confirm_tag_type() {
        show_tag_type();
        if (shell_.state.current_tag_type == TagType::NAME) return;
        Menu& menu = shell_.state.menus.tag_type_warning_menu;
        // The menu belongs to the shell's state, so its text is brought up to date before it is
        // shown.
        menu.items[0].text = tag_type_text();
        // Closing the menu counts as carrying on. A different choice is used directly as the
        // number of a tag type, so the menu's values have to match `TagType`, and 1 cannot select
        // a type.
        const int choice = choose(shell_, menu, {.on_close = carry_on});
        if (choice == carry_on) return;
        shell_.state.current_tag_type = static_cast<TagType>(choice);
        show_tag_type();
    }

    void show_choosing_words() {
        shell_.messages.show_status_word("tagging");
        shell_.bar.set(
            {{"View", 'V'},
             {"Zoom", 'Z'},
             process_mode() ? CommandWord{"Format results", 'F'} : CommandWord{"Text (solitary)", 'T'}});
        if (drawing_.elements.items.empty()) return;
        shell_.messages.show_message(
            3, Align::CENTRED, "Format? or tag what?:      Select <middle mouse>       Quit <right mouse>");
    }

    // Null when the command is over.
    DrawItem* choose_item() {
        while (true) {
            show_choosing_words();
            const PickResult pick = pick_second_point(shell_, Feedback::CROSS_HAIR);
            if (pick.is('Q', Button::RIGHT)) return nullptr;
            // A miss gives null too, so it ends the command and does not ask again.
            if (pick.is('S', Button::MIDDLE)) return item_at_second_point();
            if (pick.is('T')) {
                drawing_.first_point = drawing_.second_point;
                return &create_text_group(drawing_.elements);
            }
            if (pick.is('F')) {
                // Tagging does not resume after the formats.
                results_format_command(shell_);
                return nullptr;
            }
            act_on_other_key(pick.key());
        }
    }

    DrawItem* item_at_second_point() {
        drawing_.first_point = drawing_.second_point;
        const auto nearest = pick_nearest_item(shell_, drawing_.second_point);
        if (nearest) return nearest->item;
        report_nothing_to_tag();
        return nullptr;
    }

    void act_on_other_key(char key) {
        view_zoom_or_beep(shell_, key);
        drawing_.second_point = drawing_.first_point;
    }

    bool accepted_in_this_mode(const DrawItem& item) {
        // The pick mask lets through the items of both modes, so a mismatch is caught here.
        if (includes(process_mode() ? process_kinds : nonprocess_kinds, item.kind())) return true;
        Menu& menu = shell_.state.menus.mode_warning_menu;
        menu.items[1].text = process_mode() ? "tagging nonproc. element in process mode"
                                            : "tagging process element in nonproc. mode";
        // Closing this menu counts as a refusal, unlike closing the one for the tag type.
        return choose(shell_, menu, {.on_close = return_to_drawing}) == carry_on;
    }

    void show_typing_words(const DrawItem& item) {
        shell_.messages.show_status_word("tagging");
        shell_.bar.set({{"View", 'V'}, {"Zoom", 'Z'}, {"Set", 'S'}});
        show_tag_type();
        shell_.messages.show_message(
            3, Align::CENTRED,
            item.texts.empty() ? "new tag:  Move <left mouse>      Text entry mode <middle mouse>"
                               : "appending to tag:  Move <left mouse>      Text entry mode <middle mouse>");
    }

    void type_tags(DrawItem& item) {
        show_typing_words(item);
        // A made-up 'T' opens text entry at once. The user's own picks are acted on from the
        // second pass on.
        PickResult pick = {.typed = 'T'};
        while (!pick.is('Q', Button::RIGHT)) {
            act_on_typing_pick(pick, item);
            pointer_to_world_point(shell_, drawing_.second_point);
            // Text entry clears the bar and replaces the prompt, and a first tag turns "new" into
            // "appending", so the words are shown again after every action.
            show_typing_words(item);
            pick = pick_with_text_frame(shell_);
        }
    }

    void act_on_typing_pick(const PickResult& pick, DrawItem& item) {
        if (pick.is('M', Button::LEFT)) {
            drawing_.first_point = drawing_.second_point;
        } else if (pick.is('S')) {
            drawing_.second_point = drawing_.first_point;
            // Puts the pick mask back once the settings are done, so that this command can rely on
            // its own mask afterwards.
            const ScopedValue whatever_the_mode(shell_.state.pick_mask);
            settings_command(shell_);
        } else if (pick.is('T', Button::MIDDLE)) {
            enter_text_lines(shell_, item, shell_.state.current_tag_type);
        } else {
            act_on_other_key(pick.key());
        }
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    // Widens the shell's pick mask to both sets for as long as the command lives.
    ScopedValue<ItemKind> pick_mask_;
};

}  // namespace

void tag_command(Shell& shell) {
    TagCommand(shell).run();
}

}  // namespace moxten
