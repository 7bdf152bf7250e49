// A control element while it gets its terms. A term joins the element only once it has its place, its
// variable and its kind, and the screen follows every change.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/quantities.h"
#include "process/dialogs/bubble.h"
#include "process/dialogs/label_placement.h"
#include "process/generator/free_variable.h"
#include "shell/input/prompts.h"
#include "shell/menus/menus.h"

namespace moxten {

// Thrown by any step that the user does not complete.
struct DraftAbandoned {
    enum Next { ELEMENT_MENU, RETURN_TO_DRAWING };
    Next next = ELEMENT_MENU;
};

// A variable, and where its label stands.
struct Term {
    PlacedLabel placed;
    std::string name;
};

class SpecificationDraft {
public:
    // The segment is the one that the element stands on. The index is that of the drawing as it is.
    SpecificationDraft(Shell& editor, const FreeVariable& variable, const PlacingIndex& drawing_index,
                       ControlElement& control, Segment segment);

    // The next term's label is placed, unless it shares the element's bubble, and its variable is chosen.
    Term locate_term();

    // The same for a term that is a component of one particular stream.
    Term locate_component(DrawItem& stream, std::span<const std::string> used = {});

    // For a first term that shares the element's bubble and whose name is known.
    Term own_term(std::string_view name) const;

    void append(const Term& term, SpecKind kind, double value = 0.0);
    void draw_control_lines();

    // All three steps for a term after the first, which is of the element's kind unless another is given.
    void add_term(double value = 1.0, std::optional<SpecKind> kind = std::nullopt);

    SpecNode& last() { return element.specifications.back(); }

    void set_kind(SpecKind kind);
    void remove(const SpecNode& term);

    int choose(Menu Menus::*menu, const std::vector<int>& refused = {});
    double ask(std::string_view name, double current, double minimum = -largest_value,
               double maximum = largest_value);
    RealAnswer ask_answer(std::string_view name, double current, double minimum, double maximum);

    Shell& shell;
    const FreeVariable& free;
    const PlacingIndex& index;
    ControlElement& element;

private:
    PlacedLabel place_label(Segment along, DrawItem* held_on);

    Segment segment_;
    std::optional<ShownSymbol> pending_;  // from the placing of a label until its term is appended
};

}  // namespace moxten
