// Choosing the kind of a new control element, and putting it on its stream or its edge.
#pragma once

#include <optional>
#include <vector>

#include "process/dialogs/specify/free_stream.h"
#include "process/generator/ties.h"

namespace moxten {

class ElementMenu {
public:
    ElementMenu(Shell& shell, const FreeVariable& free, FreeStreamWalk& walk)
        : shell_(shell), free_(free), walk_(walk) {}

    // Nothing when the user returns to the drawing.
    std::optional<ControlKind> choose_kind();

    bool audit_trail_wanted() const { return audit_trail_wanted_; }

private:
    std::vector<int> refused_choices() const;

    Shell& shell_;
    const FreeVariable& free_;
    FreeStreamWalk& walk_;
    bool audit_trail_wanted_ = false;
};

struct ElementSite {
    Label label;
    Segment segment;  // the walk's, or one beyond its elbows
};

// The user may move the walk on to another stream. Nothing when the window is closed. The ties are those of
// the drawing as it is.
std::optional<ElementSite> place_element(Shell& shell, const FreeVariable& free, const Ties& ties,
                                         FreeStreamWalk& walk, ControlKind kind);

}  // namespace moxten
