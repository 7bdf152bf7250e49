/*
 * Builds an optimisation as a list of terms: the first carries the chosen algorithm as its value,
 * and those behind it are limits on other variables. The constraint menu comes back until the user
 * wants no more, both for a new objective and for one that is resumed. Code here relies on the
 * first term staying in front.
 */
#include "process/dialogs/specify/objective.h"

#include <iterator>

#include "process/dialogs/control_lines.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

enum ConstraintChoice { LIMIT_MAXIMUM = 12, LIMIT_MINIMUM = 13, NO_MORE = 14, DELETE_CONSTRAINT = 19 };

bool has_constraints(const ControlElement& element) {
    // The first term is the objective itself and does not count.
    return element.specifications.size() > 1;
}

void add_constraint(SpecificationDraft& draft, SpecKind kind, const std::string& prompt) {
    // The term goes in with a provisional 1.0, because the prompt needs the name that the user
    // picks while it is added.
    draft.add_term(1.0, kind);
    draft.last().value = stored(draft.ask(prompt + draft.last().name, example_value));
}

void delete_constraints(SpecificationDraft& draft) {
    Shell& shell = draft.shell;
    std::list<SpecNode>& terms = draft.element.specifications;
    shell.bar.clear_command_bar();
    shell.messages.show_message(3, Align::LEFT,
                                "Next constraint <left mouse>   Delete <middle mouse>   Quit <right mouse>");

    for (auto next = terms.end(); has_constraints(draft.element);) {
        if (next == terms.end()) next = std::next(terms.begin());
        // The iterator moves on before the constraint can be removed, which keeps it valid. With
        // terms O, A and B the offer runs A, B, A again; O is skipped at the wrap, and the loop
        // ends once O is alone.
        SpecNode& constraint = *next++;
        blink_until_event(shell, [&] { flash_specification(shell, draft.element, constraint, blink_pause); });
        const PickResult pick = pick_point(shell, Feedback::POINTER);
        if (pick.is('D', Button::MIDDLE)) {
            draft.remove(constraint);
        } else if (!pick.is('N', Button::LEFT)) {
            return;
        }
    }
}

// False when the user wants no more.
bool offer_constraint_menu(SpecificationDraft& draft) {
    std::vector<int> refused;
    if (!has_constraints(draft.element)) refused.push_back(DELETE_CONSTRAINT);
    const int choice = draft.choose(&Menus::constraint_menu, refused);
    if (choice == LIMIT_MAXIMUM) add_constraint(draft, SpecKind::LIMITLT, "maximum value for ");
    if (choice == LIMIT_MINIMUM) add_constraint(draft, SpecKind::LIMITGT, "minimum value for ");
    if (choice == DELETE_CONSTRAINT) delete_constraints(draft);
    return choice != NO_MORE;
}

}  // namespace

void build_objective(SpecificationDraft& draft) {
    const int algorithm = draft.choose(&Menus::optimization_algorithm_menu);
    draft.append(draft.own_term("OPTIMIZE"), SpecKind::OPTIMIZE, algorithm);
    edit_constraints(draft);
}

void edit_constraints(SpecificationDraft& draft) {
    while (true) {
        try {
            if (!offer_constraint_menu(draft)) return;
        } catch (const DraftAbandoned& abandoned) {
            // A label given up has added no term, so the menu simply returns. A closed window has
            // to reach the dialogue.
            if (abandoned.next == DraftAbandoned::RETURN_TO_DRAWING) throw;
        }
    }
}

}  // namespace moxten
