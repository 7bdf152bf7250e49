// What a control element stands on, and what each of its terms refers to. Both follow from where they lie.
#pragma once

#include <string>
#include <unordered_map>

#include "process/generator/generation.h"
#include "process/generator/ties.h"

namespace moxten {

struct SpecTarget {
    DrawItem* stream = nullptr;  // null for a variable of a unit
    std::string reference;       // the stream with its origin, or the block of the variable
    std::string variable;        // quoted
};

class Targets {
public:
    explicit Targets(Generation& generation);

    // Gives each control element the unit or else the stream at its position as its owner.
    void attach_control_elements() const;

    // When there is no such variable, the user is shown the element and the generation stops.
    SpecTarget resolve_spec_target(DrawItem& element, const SpecNode& term) const;
    SpecTarget resolve_spec_target(DrawItem& element, const MeasurementNode& measurement) const;

private:
    SpecTarget variable_of(DrawItem* entity, const std::string& name, DrawItem& element, Point label) const;
    const std::string& reference_of(DrawItem& stream) const;

    Generation& generation_;
    Ties ties_;

    // A stream is named in several statements, and its name stays as it is through a generation.
    mutable std::unordered_map<const DrawItem*, std::string> stream_references_;
};

// A variable of a group with such a name stands for the objective itself, or is the one to be minimised.
bool abbreviates_objective(std::string_view name);
bool abbreviates_minimised(std::string_view name);

}  // namespace moxten
