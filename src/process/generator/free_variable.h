// A variable that lacks a specification, as the generator describes it to whoever is to supply one.
#pragma once

#include <string>
#include <vector>

#include "process/flowsheet.h"
#include "process/unit_classes.h"

namespace moxten {

enum class VariableKind { FLOW, PHASE, COMPONENT, TEMPERATURE, PRESSURE, NAMED };

// The unit, the part or the node whose variables are being checked.
struct CheckedBlock {
    // SOURCE and GENUNIT for such units too, and FLASH for an ejector. NONE for the variables of a group file
    // and for VARIABLE tags.
    UnitType unit_class = UnitType::NONE;

    // At most one of `unit` and `point` is set; a limiter is checked at its outlet point. A part also has the
    // unit at which it was met.
    DrawItem* unit = nullptr;
    const PartInstance* part = nullptr;
    const ConnectionPoint* point = nullptr;
};

struct CheckedVariable {
    VariableKind kind = VariableKind::NAMED;
    std::string name;
    Category category = Category::FLOW;  // of a component; FLOW for every other kind
    bool per_phase = false;              // the block splits whole phases, and a component stands for its own
};

// The control elements that stand for one variable on one stream or unit, in order.
struct VariableSpecs {
    std::vector<DrawItem*> counted;
    std::vector<DrawItem*> deleted;  // kept only for their audit trails
};

// A stream or a unit on which the variable can be specified.
struct SpecPlace {
    DrawItem* entity = nullptr;
    std::string name;  // the variable's; on a stream of two phases it may be the vapour's instead
    VariableSpecs specs;
};

// It describes the drawing at the moment of asking.
struct FreeVariable {
    const Flowsheet& flowsheet;
    const Fluid& fluid;  // the current one
    CheckedBlock block;
    CheckedVariable variable;

    // The outlet streams by port; or the unit, or all units of the part, for a named variable of theirs.
    // Never empty.
    std::vector<SpecPlace> places;

    int missing = 1;                   // counting the one that is asked for now
    DrawItem* last_element = nullptr;  // the answer before, when this variable needs several

    // The objective of an optimisation is asked for in every run, also when a place has its element already.
    bool is_objective = false;

    // Whether the element may be a "free variable" one, which specifies some other variable instead.
    bool may_be_free(const SpecPlace& place) const {
        const bool is_amount =
            variable.kind == VariableKind::FLOW || variable.kind == VariableKind::COMPONENT;
        return is_amount || place.name != variable.name;
    }

    // Of a unit that has a type, and so written inside its block.
    bool is_unit_parameter() const {
        return variable.kind == VariableKind::NAMED && block.unit_class != UnitType::NONE;
    }

    bool is_stoichiometry() const {
        return block.unit_class == UnitType::REACTOR && variable.name == "STOICHIOMETRY";
    }

    // A header cannot have a phase of "Mixed or Saturated".
    bool may_be_mixed() const { return block.unit_class != UnitType::HEADER; }
};

}  // namespace moxten
