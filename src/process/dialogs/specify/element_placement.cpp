/*
 * Asks which kind of control element shall satisfy a free variable, and lets the user place its
 * bubble. Both parts take the current place from a walk over the free streams. The menu returns
 * until a kind is chosen or the user goes back to the drawing; the placing handles one pick after
 * another until the bubble is put down or the window is closed. The resulting site also holds the
 * segment on which the bubble stands.
 */
#include "process/dialogs/specify/element_placement.h"

#include "process/dialogs/bubble.h"
#include "process/dialogs/specify/choices.h"
#include "process/streams.h"
#include "render/control_symbols.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// The order matters: the three kinds come first, as 1 to 3, and `choose_kind` marks the drawing as
// changed for every choice up to BOTH_IN_ONE.
enum ElementChoice {
    FREE_VARIABLE = 1,
    SPECIFIED_VARIABLE,
    BOTH_IN_ONE,
    FLASH_AGAIN,
    CANNOT_SEE,
    ADD_AUDIT_TRAIL,
    RETURN_TO_DRAWING
};

// `entity_`, `segment_` and the bubble's lock have to change together, since the tie is made to
// the entity while the segment is handed back. Both ways of moving on therefore set `entity_` and
// then call `stand_on`.
class ElementPlacement {
public:
    ElementPlacement(Shell& shell, const FreeVariable& free, const Ties& ties, FreeStreamWalk& walk,
                     ControlKind kind)
        : shell_(shell),
          free_(free),
          ties_(ties),
          walk_(walk),
          kind_(kind),
          bubble_(shell, "", shell.state.step_factors.control_elements) {}

    std::optional<ElementSite> run() {
        // Has to come before the prompts, which look for an elbow through `entity_`; that is null
        // until now.
        start_on_free_stream();
        show_prompts();
        while (true) {
            const PickResult pick = bubble_.pick();
            if (pick.closes_window) return std::nullopt;
            // The tie is tried first for both keys. If it fails, the middle button goes round
            // again so that another spot can be found, whereas 'Q' accepts this one.
            if (pick.is('Q') || pick.is('P', Button::MIDDLE)) {
                // An element that will not be found again still serves for this one input file.
                if (bubble_.keep_tied_to(ties_, *entity_, Tied::ELEMENT) || pick.is('Q')) {
                    return ElementSite{bubble_.put_down(), segment_};
                }
            } else {
                obey(pick);
            }
            if (!pick.nothing()) show_prompts();
        }
    }

private:
    void show_prompts() {
        shell_.bar.set({{"Set", 'S'}, {"Relocate", 'R'}});
        if (line_beyond_elbow() != nullptr) shell_.bar.append({"Jump over elbow", 'J'});
        MessageArea& messages = shell_.messages;
        messages.show_status_word("free");
        messages.show_message(1, Align::LEFT, "satisfying free variable: " + walk_.place().name);
        messages.show_message(2, Align::LEFT, "Place free variable control element");
        messages.show_message(3, Align::LEFT,
                              "Next-stream<left mouse>   Place<middle mouse>   Toggle-side<right mouse>");
    }

    void obey(const PickResult& pick) {
        // Tested before the steering, which gets only the picks that no command here has claimed.
        if (pick.is('N', Button::LEFT)) {
            walk_.next_free_stream();
            start_on_free_stream();
        } else if (pick.is('J') && line_beyond_elbow() != nullptr) {
            // The walk does not move along, so the name stays the same and the next free stream is
            // counted from the one where the jumps began.
            entity_ = line_beyond_elbow();
            stand_on(entity_->as<StreamLine>().segment());
        } else if (pick.is('S')) {
            run_side_command(shell_, pick.key());
            pointer_to_world_point(shell_, bubble_.position());
        } else {
            bubble_.steer(pick);
        }
    }

    void start_on_free_stream() {
        const SpecPlace& place = walk_.place();
        entity_ = place.entity;
        // The glyph comes from a temporary element with just the name and the kind. It is set anew
        // for each place, as the name may differ from one to the next.
        bubble_.set_symbol(name_symbol(ControlElement{.name = place.name, .control_kind = kind_}));
        stand_on(walk_.segment());
    }

    void stand_on(Segment segment) {
        segment_ = segment;
        bubble_.lock_on(segment, show_segment(shell_, segment));
    }

    // Looks only at the downstream end, so jumps go with the flow. Gives null for a unit, and for
    // a line that does not end in an elbow.
    DrawItem* line_beyond_elbow() const {
        if (!entity_->is<StreamLine>()) return nullptr;
        const ConnectionPoint& end = *entity_->as<StreamLine>().end;
        return is_elbow(free_.flowsheet, end) ? end.out_list.front() : nullptr;
    }

    Shell& shell_;
    const FreeVariable& free_;
    const Ties& ties_;
    FreeStreamWalk& walk_;
    ControlKind kind_;
    Bubble bubble_;
    DrawItem* entity_ = nullptr;  // the stream line or the unit that the bubble stands on
    Segment segment_;
};

}  // namespace

std::optional<ControlKind> ElementMenu::choose_kind() {
    while (true) {
        // The refusals are worked out afresh in every round, because they depend on the walk's
        // current place and on whether an audit trail has been asked for.
        const int choice =
            choose_except(shell_, shell_.state.menus.control_menu, refused_choices(), RETURN_TO_DRAWING);
        if (choice <= BOTH_IN_ONE) shell_.drawing.drawing_changed = true;
        switch (choice) {
            case FREE_VARIABLE: return ControlKind::FREE;
            case SPECIFIED_VARIABLE: return ControlKind::SPECIFIED;
            case BOTH_IN_ONE: return ControlKind::BOTH;
            case FLASH_AGAIN: break;
            case CANNOT_SEE: walk_.centre_view(); break;
            case ADD_AUDIT_TRAIL: audit_trail_wanted_ = true; break;
            default: return std::nullopt;
        }
        // Reached only by the choices that settle no kind; the others have returned.
        walk_.find_free_stream();
    }
}

// At least one kind always remains, because the two later refusals exclude each other. An
// interchange without stoichiometry loses FREE and SPECIFIED and keeps BOTH; a stoichiometry whose
// place may not be free loses FREE and BOTH and keeps SPECIFIED. The audit trail is refused once
// it has been asked for.
std::vector<int> ElementMenu::refused_choices() const {
    const bool is_interchange = free_.block.unit_class == UnitType::INTERCHANGE;
    std::vector<int> refused;
    if (!free_.may_be_free(walk_.place()) || is_interchange) refused.push_back(FREE_VARIABLE);
    if (free_.is_stoichiometry()) {
        refused.push_back(BOTH_IN_ONE);
    } else if (free_.variable.kind == VariableKind::PHASE || free_.is_unit_parameter() || is_interchange ||
               free_.is_objective) {
        refused.push_back(SPECIFIED_VARIABLE);
    }
    if (audit_trail_wanted_) refused.push_back(ADD_AUDIT_TRAIL);
    return refused;
}

std::optional<ElementSite> place_element(Shell& shell, const FreeVariable& free, const Ties& ties,
                                         FreeStreamWalk& walk, ControlKind kind) {
    return ElementPlacement(shell, free, ties, walk, kind).run();
}

}  // namespace moxten
