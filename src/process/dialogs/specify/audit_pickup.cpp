/*
 * Offers a new element the audit trails left by deleted ones at the free variable's places, one
 * after another. An element without lines is passed over and a "no" goes on to the next, while
 * "none at all" or closing the menu ends the search.
 */
#include "process/dialogs/specify/audit_pickup.h"

#include <utility>

#include "model/deletion.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

enum PickupChoice { YES = 1, NO, NONE_AT_ALL };

int offer_trail(Shell& shell, const ControlElement& deleted) {
    // A copy, so that the lines inserted below do not stay in the shared menu. Three lines take
    // the positions 0, 1 and 2, in the order of the trail and ahead of the menu's own items.
    Menu menu = shell.state.menus.audit_pickup_menu;
    int behind = 0;
    for (const AuditLineNode line : deleted.audit_lines) {
        const std::optional<std::string> text = shell.audit_lines.read_audit_line(line.record);
        if (!text) {
            acknowledge_message(shell, "CANNOT read the audit trail of " + deleted.name);
            return NO;
        }
        menu.insert_menu_item(behind++, sub_heading(*text));
    }
    return choose(shell, menu, {.on_close = NONE_AT_ALL});
}

// An objective may have a trail of its own already, and keeps that too.
void take_over(Shell& shell, DrawItem& deleted, DrawItem& element) {
    // Emptied before the deletion, because an element may be kept for the sake of its trail.
    const std::vector<AuditLineNode> lines = std::exchange(deleted.as<ControlElement>().audit_lines, {});
    std::vector<AuditLineNode>& trail = element.as<ControlElement>().audit_lines;
    trail.insert(trail.begin(), lines.begin(), lines.end());

    // Read now, as `deleted` must not be used once it has been deleted.
    DrawItem* stood_on = deleted.as<ControlElement>().owner;
    delete_draw_item(shell.drawing, shell.listener(), deleted);
    if (stood_on != nullptr) shell.renderer.draw_element(*stood_on);
    shell.renderer.draw_element(element);
}

}  // namespace

bool pick_up_audit_trail(Shell& shell, const FreeVariable& free, DrawItem& element) {
    for (const SpecPlace& place : free.places) {
        for (DrawItem* deleted : place.specs.deleted) {
            const auto& control = deleted->as<ControlElement>();
            const int choice = control.audit_lines.empty() ? NO : offer_trail(shell, control);
            if (choice == YES) take_over(shell, *deleted, element);
            if (choice != NO) return choice == YES;
        }
    }
    return false;
}

}  // namespace moxten
