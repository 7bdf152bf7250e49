// The control elements of a drawing by the stream or unit that they stand on.
#pragma once

#include <string_view>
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
    // What the search asks of an element, kept together so that it does not have to visit the element.
    struct Listed {
        DrawItem* element;
        const DrawItem* owner;
        std::string_view name;
        SpecKind kind;
    };

    struct Owned {
        std::size_t first = 0;
        std::size_t count = 0;
    };

    bool stands_for(const Listed& listed, std::string_view name) const;

    const Flowsheet& flowsheet_;

    // The elements of each owner, one after the other in the order of the items; found by the owner's serial.
    std::vector<Listed> listed_;
    std::vector<Owned> by_owner_serial_;
};

}  // namespace moxten
