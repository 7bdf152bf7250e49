/*
 * Removes one element, a whole part, one measurement or the contents of a window, as the user
 * picks. The entry function opens the pick mask to every kind, and a loop then aims, picks and
 * branches. A deletion, a refusal or a quit ends the command, while view and zoom keys go round
 * the loop again. The first and second points are references into the drawing, so what the
 * dialogue stores there stays after it ends, except for the window branch, which puts both back.
 */
#include "editor/delete_command.h"

#include "dialogs/view_or_zoom.h"
#include "editor/delete_window.h"
#include "editor/rubber_box.h"
#include "model/deletion.h"
#include "model/parts.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr int measurement_blink_cycle = 5;  // the whole element once, then the measurement alone

class DeleteCommand {
public:
    explicit DeleteCommand(Shell& shell)
        : shell_(shell),
          drawing_(shell.drawing),
          current_(shell.drawing.first_point),
          picked_(shell.drawing.second_point) {}

    void run() {
        pointer_to_world_point(shell_, picked_);
        while (true) {
            shell_.messages.show_status_word("delete");
            shell_.bar.set({{"Window", 'W'}, {"View", 'V'}, {"Zoom", 'Z'}});
            prompt("Select item to delete <middle mouse>        Quit <right mouse>");
            const PickResult pick = pick_second_point(shell_, Feedback::POINTER);
            if (pick.is('S', Button::MIDDLE)) return delete_nearest();
            if (pick.is('W')) return delete_in_window();
            if (pick.is('Q', Button::RIGHT)) return;
            view_zoom_or_beep(shell_, pick.key());
            // Puts the second point back on the first, so the position of a pick that chose
            // nothing to delete is dropped before the next round.
            picked_ = current_;
        }
    }

private:
    void prompt(std::string_view text) { shell_.messages.show_message(3, Align::CENTRED, text); }

    void delete_nearest() {
        // The first point moves to the pick before the search, so it stays there even when nothing
        // is found or the user answers no.
        current_ = picked_;
        const auto target = pick_nearest_item(shell_, picked_);
        if (!target) return complain(shell_, Message::NOTHING_TO_DELETE);

        DrawItem* part = enclosing_part(drawing_.elements.items, *target->item);
        const PickResult answer = confirm(*target, part);
        // The null test guards the dereference when 'P' comes back for an item outside a part. An
        // answer that fits neither branch leaves the drawing as it was.
        if (answer.is('P') && part != nullptr) {
            delete_draw_item(drawing_, shell_.listener(), *part);
        } else if (answer.is('Y', Button::MIDDLE)) {
            delete_target(*target);
        }
    }

    PickResult confirm(const Pick& target, const DrawItem* part) {
        const bool measurement = target.kind == PickKind::MEASUREMENT;
        prompt(measurement ? "delete measurement ?  Yes <middle mouse> / No <right mouse>"
                           : "delete item ?  Yes <middle mouse> / No <right mouse>");
        shell_.bar.clear_command_bar();
        if (part != nullptr) {
            shell_.bar.append({"Part: " + part->as<PartMarker>().body->name + " (delete full part)", 'P'});
        }
        // For a measurement, pass 0 flashes with an empty Piece and passes 1 to 4 with the
        // measurement's own. After pass 4, (4 + 1) % 5 gives 0 and the cycle starts over. Other
        // kinds get the empty Piece on each pass.
        int pass = 0;
        blink_until_event(shell_, [&] {
            flash_item(shell_, *target.item, blink_pause, measurement && pass > 0 ? target.piece : Piece{});
            pass = (pass + 1) % measurement_blink_cycle;
        });
        return pick_second_point(shell_, Feedback::NONE);
    }

    void delete_target(const Pick& target) {
        DrawItem& item = *target.item;
        if (target.kind != PickKind::MEASUREMENT) {
            delete_draw_item(drawing_, shell_.listener(), item);
            return;
        }
        // std::get throws if the variant holds another type, so a pick of kind MEASUREMENT must
        // carry a MeasurementNode pointer. The erase comes while the node is still in the list, so
        // that it covers the measurement too; the repaint then shows what is left.
        const MeasurementNode* doomed = std::get<MeasurementNode*>(target.piece);
        shell_.renderer.erase_element(item);
        // Nodes are compared by address, because two measurements may hold equal values and just
        // the picked one may go. The pointer dangles after this call.
        item.as<ControlElement>().measurements.remove_if(
            [doomed](const MeasurementNode& measurement) { return &measurement == doomed; });
        shell_.renderer.repaint_item(item);
    }

    void delete_in_window() {
        // Both points get their values back on return, whatever the window dialogue does to them.
        const ScopedValue keep_current(current_);
        const ScopedValue keep_picked(picked_);
        const auto window = pick_window(
            shell_, "delete window:  Move/Toggle <left/right mouse>       Delete <middle mouse>", 'D');
        if (window) delete_window_contents(drawing_, shell_.listener(), *window);
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    Point& current_;
    Point& picked_;
};

}  // namespace

void delete_command(Shell& shell) {
    if (shell.drawing.elements.items.empty()) return complain(shell, Message::NOTHING_TO_DELETE);
    // The old mask returns when the function ends, which is after load_mode_settings() has run.
    const ScopedValue every_kind(shell.state.pick_mask, ITEM_ANY);
    DeleteCommand(shell).run();
    shell.drawing.attributes.load_mode_settings();
}

}  // namespace moxten
