// The control elements of a drawing by the stream or unit that they stand on.
#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "process/generator/free_variable.h"

namespace moxten {

class SpecIndex {
public:
    explicit SpecIndex(const Flowsheet& flowsheet) : flowsheet_(flowsheet) { rebuild(); }

    // Needed whenever control elements may have been made or deleted.
    void rebuild();

    // On a unit, or on a stream line and those that follow it through elbows.
    VariableSpecs find_variable_specs(std::string_view name, DrawItem& entity) const;

private:
    bool stands_for(const ControlElement& control, std::string_view name) const;

    const Flowsheet& flowsheet_;
    std::unordered_map<const DrawItem*, std::vector<DrawItem*>> by_owner_;
};

}  // namespace moxten
