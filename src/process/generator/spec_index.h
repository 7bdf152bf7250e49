// The control elements of a drawing by the stream or unit that they stand on.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "process/generator/free_variable.h"

namespace moxten {

class SpecIndex {
public:
    explicit SpecIndex(const Flowsheet& flowsheet) : flowsheet_(flowsheet) { rebuild(); }

    // Needed whenever control elements may have been made or deleted, apart from the two changes below.
    void rebuild();

    // The element has just been made, the newest of all items.
    void add(DrawItem& element);

    // The element, which stood on the owner, has been deleted and was the only item to go.
    void remove(const DrawItem* element, const DrawItem& owner);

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

    // An owner's elements in the order of the items: those of the last rebuild, then those made since.
    struct Owned {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        std::uint32_t later = 0;  // 1 + the index of its list in `later_`; 0 while there is none
        std::uint32_t names = 0;  // 1 + the index of its list in `by_name_`, for an owner with many elements
    };

    // The place of one of an owner's elements in `listed_`, for a search by the beginning of its name.
    struct Named {
        std::string_view name;
        std::size_t place;
    };

    void set_aside_names(Owned& owned);
    const std::vector<Named>& names_of(const Owned& owned) const;
    void find_by_name(const Owned& owned, std::string_view name, VariableSpecs& specs) const;
    void add_found(const Listed& listed, std::string_view name, VariableSpecs& specs) const;
    bool stands_for(const Listed& listed, std::string_view name) const;
    bool is_variable_of(const DrawItem& entity, std::string_view name) const;

    const Flowsheet& flowsheet_;

    // The elements of each owner, one after the other in the order of the items; found by the owner's serial.
    std::vector<Listed> listed_;
    std::vector<Owned> by_owner_serial_;
    std::vector<std::vector<Listed>> later_;
    mutable std::vector<std::vector<Named>> by_name_;  // sorted by name

    // The names of the variables of a fluid that has many, as elements give them.
    mutable std::unordered_map<const Fluid*, std::unordered_set<std::string_view>> fluid_names_;
};

}  // namespace moxten
