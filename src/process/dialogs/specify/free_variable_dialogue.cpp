/*
 * Takes one free variable from the walk to a finished control element: it finds a place, then
 * either resumes the objective there or lets the user choose a kind, a site and the terms, and
 * last deals with the audit trail. Giving up inside a draft is an exception, which draft() turns
 * into a value that tells make_element whether to show the element menu again or to leave. The
 * walk is shared with the menu and the placing, which may move it, so the owner is read from it
 * only once the site is known.
 */
#include "process/dialogs/specify/free_variable_dialogue.h"

#include "model/constructors.h"
#include "model/deletion.h"
#include "process/dialogs/audit_trail.h"
#include "process/dialogs/specify/audit_pickup.h"
#include "process/dialogs/specify/element_placement.h"
#include "process/dialogs/specify/objective.h"
#include "process/dialogs/specify/spec_builders.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// An objective has its first term only once it has its algorithm, and needs no other.
bool is_complete_objective(const DrawItem& element) {
    return element.as<ControlElement>().spec_kind() == SpecKind::OPTIMIZE;
}

// So that the labels of further terms match those that the element has.
void take_on_look(Attributes& attributes, const ControlElement& element) {
    ModeSettings& settings = attributes.current;
    settings.text_height = element.label.height;
    settings.text_width = element.label.width;
    settings.text_angle = element.label.angle;
    settings.text_colour = element.colour;
    settings.text_layer = element.layer;
    attributes.store_mode_settings();
}

class FreeVariableDialogue {
public:
    FreeVariableDialogue(Shell& shell, const FreeVariable& free, const PlacingIndex& index)
        : shell_(shell), free_(free), index_(index), walk_(shell, free), menu_(shell, free, walk_) {}

    DrawItem* run() {
        shell_.messages.show_status_word("control");
        if (!walk_.find_free_stream()) {
            complain(shell_, Message::NO_VARIABLES);
            return nullptr;
        }
        // Read after the walk has stopped, since it stops by preference at a place that already
        // has an objective.
        DrawItem* objective = existing_objective(free_, walk_.place());
        DrawItem* element = objective != nullptr ? resume(*objective) : make_element();
        if (element == nullptr) return nullptr;

        const bool picked_up = pick_up_audit_trail(shell_, free_, *element);
        // After a resume the element menu was never shown, so only a picked-up trail opens the
        // editor then.
        if (picked_up || menu_.audit_trail_wanted()) {
            edit_audit_trail(shell_, element->as<ControlElement>(), TrailEntry::NEW);
        }
        return element;
    }

private:
    DrawItem* make_element() {
        while (const std::optional<ControlKind> kind = menu_.choose_kind()) {
            const std::optional<ElementSite> site = place_element(shell_, free_, index_.ties, walk_, *kind);
            if (!site) break;
            DrawItem& element = create(*kind, site->label);
            const std::optional<DraftAbandoned> abandoned =
                draft(element, site->segment, build_specification);
            if (!abandoned) return &element;
            // An objective that has its algorithm stays in the drawing, though the caller still
            // gets null. It can only come here with RETURN_TO_DRAWING, because edit_constraints
            // handles the other case itself. The test has to come before the deletion, as it reads
            // the element.
            if (!is_complete_objective(element)) discard(element);
            if (abandoned->next == DraftAbandoned::RETURN_TO_DRAWING) break;
            // Placing may have moved the walk or the view, so the segment is shown again before
            // the next menu.
            walk_.bring_into_view();
        }
        return nullptr;
    }

    std::optional<DraftAbandoned> draft(DrawItem& element, Segment segment,
                                        void (*build)(SpecificationDraft&)) {
        // The draft lives inside the try block, so it is destroyed, with any label still pending,
        // before the caller deletes the element it refers to.
        try {
            SpecificationDraft draft(shell_, free_, index_, element.as<ControlElement>(), segment);
            build(draft);
            return std::nullopt;
        } catch (const DraftAbandoned& abandoned) {
            return abandoned;
        }
    }

    DrawItem& create(ControlKind kind, const Label& label) {
        const ModeSettings& settings = shell_.drawing.attributes.current;
        DrawItem& element = create_control_element(shell_.drawing.elements, kind, walk_.place().name, label,
                                                   settings.text_colour, settings.text_layer);
        // The terms read the owner to find their variables, so it must be set before the draft
        // starts.
        element.as<ControlElement>().owner = walk_.place().entity;
        shell_.renderer.draw_element(element);
        return element;
    }

    void discard(DrawItem& element) {
        // The element is gone after this, so its owner is taken from the walk.
        delete_draw_item(shell_.drawing, shell_.listener(), element);
        shell_.renderer.draw_element(*walk_.place().entity);
    }

    // The element is made anew, at the end of the drawing, with all that the old one had.
    DrawItem* resume(DrawItem& old) {
        // From here on only the returned element may be used, not the old one.
        DrawItem& element = move_control_element_to_end(shell_.drawing, shell_.listener(), old);
        shell_.drawing.drawing_changed = true;
        take_on_look(shell_.drawing.attributes, element.as<ControlElement>());
        // Null only means that the user left through a closed window or menu: the moved element
        // stays in the drawing with its constraints.
        return draft(element, walk_.segment(), edit_constraints) ? nullptr : &element;
    }

    Shell& shell_;
    const FreeVariable& free_;
    const PlacingIndex& index_;
    // Must stay declared before menu_, which is built with a reference to it.
    FreeStreamWalk walk_;
    ElementMenu menu_;
};

}  // namespace

DrawItem* specify_free_variable(Shell& shell, const FreeVariable& free, const PlacingIndex& index) {
    const ScopedDrawingMode mode(shell.drawing.attributes, DrawingMode::CONTROL);
    DrawItem* element = FreeVariableDialogue(shell, free, index).run();
    // The scoped mode ends at the return, so the settings are stored while CONTROL is still in
    // force.
    shell.drawing.attributes.store_mode_settings();
    shell.bar.clear_command_bar();
    return element;
}

}  // namespace moxten
