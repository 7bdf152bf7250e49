/*
 * Runs a prompt loop until the user points at a piece, quits or finishes a window, and hands the
 * piece pointed at to the editor for texts or the one for lines. read_choice turns one key or
 * button into a Choice, and NONE_YET sends the loop round again. The picked place travels in
 * drawing.second_point, from which inspect_nearest_item searches.
 */
#include "editor/adjust/adjust_command.h"

#include "dialogs/view_or_zoom.h"
#include "editor/adjust/point_items.h"
#include "editor/adjust/text_items.h"
#include "editor/window/window_command.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// NONE_YET keeps the loop in adjust_command going and the other values end it. SELECT goes on to
// the nearest item, and COPY_MADE is passed on to the caller.
enum class Choice { NONE_YET, SELECT, QUIT, COPY_MADE };

void show_prompt_and_words(Shell& shell, AdjustMode mode) {
    const bool adjusting = mode == AdjustMode::ADJUST;
    shell.messages.show_status_word(adjusting ? "adjust" : "what");
    shell.messages.show_message(3, Align::CENTRED,
                                adjusting ? "Select item to adjust <middle mouse>        Quit <right mouse>"
                                          : "Select item in question <middle mouse>      Quit <right mouse>");
    shell.bar.set({{"View", 'V'}, {"Zoom", 'Z'}});
    if (adjusting) shell.bar.append({"Window", 'W'});
}

// A flat window counts as pointing at one item and becomes SELECT, while a window without an
// operation returns to the prompt.
Choice after_window(WindowEnd end) {
    switch (end) {
        case WindowEnd::COPY_MADE: return Choice::COPY_MADE;
        case WindowEnd::FLAT_WINDOW: return Choice::SELECT;
        case WindowEnd::NO_OPERATION: return Choice::NONE_YET;
        default: return Choice::QUIT;
    }
}

Choice read_choice(Shell& shell, AdjustMode mode) {
    DrawingGlobals& drawing = shell.drawing;
    show_prompt_and_words(shell, mode);
    const PickResult pick = pick_second_point(shell, Feedback::POINTER);
    if (pick.is('Q', Button::RIGHT)) return Choice::QUIT;
    if (pick.is('S', Button::MIDDLE)) {
        drawing.first_point = drawing.second_point;
        return Choice::SELECT;
    }
    // In "What" the W key misses this test and goes on to view_zoom_or_beep.
    if (pick.is('W') && mode == AdjustMode::ADJUST) return after_window(adjust_window_group(shell));

    view_zoom_or_beep(shell, pick.key());
    // A zoom may have changed the second point but not the first, so it is restored before
    // adjust_command passes it to pointer_to_world_point.
    drawing.second_point = drawing.first_point;
    return Choice::NONE_YET;
}

void inspect_nearest_item(Shell& shell, AdjustMode mode) {
    DrawingGlobals& drawing = shell.drawing;
    const auto pick = pick_nearest_item(shell, drawing.second_point);
    if (!pick) return complain(shell, Message::NOTHING_FOUND);

    // Nonprocess graphics can be picked while they are switched off, and blinking puts them on the screen.
    const bool hidden = !drawing.nonprocess_visible &&
                        includes(ITEM_PLAIN_LINE | ITEM_POLYLINE | ITEM_ARC, pick->item->kind());
    switch (pick->kind) {
        case PickKind::TEXT:
        case PickKind::CONTROL_LABEL:
        case PickKind::SPECIFICATION:
        case PickKind::MEASUREMENT: adjust_text_item(shell, mode, *pick); break;
        default: adjust_point_item(shell, mode, *pick);
    }
    // The flag was worked out before the edit because expanding a line pattern deletes the item,
    // and pick->item cannot be read after that.
    if (hidden) repaint_drawing(shell);
}

}  // namespace

AdjustEnd adjust_command(Shell& shell, AdjustMode mode) {
    DrawingGlobals& drawing = shell.drawing;
    if (drawing.elements.items.empty()) {
        complain(shell, Message::NOTHING_FOUND);
        return AdjustEnd::DONE;
    }

    const ScopedValue any_kind(shell.state.pick_mask, ITEM_ANY);
    pointer_to_world_point(shell, drawing.second_point);
    Choice choice = Choice::NONE_YET;
    while (choice == Choice::NONE_YET) {
        choice = read_choice(shell, mode);
        pointer_to_world_point(shell, drawing.second_point);
    }
    if (choice == Choice::SELECT) inspect_nearest_item(shell, mode);
    drawing.attributes.load_mode_settings();
    return choice == Choice::COPY_MADE ? AdjustEnd::COPY_MADE : AdjustEnd::DONE;
}

}  // namespace moxten
