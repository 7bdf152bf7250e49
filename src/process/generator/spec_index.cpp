/*
 * Groups the control elements by owner, so that a search visits only those of one unit or of the
 * lines in a stream's run. `rebuild` lays them out in `listed_` as one unbroken run per owner, and
 * `by_owner_serial_` tells where each run begins and how long it is. `add` and `remove` adjust
 * this for a single change. `find_variable_specs` reads the run, or the sorted names of a long
 * one, and then the elements added later. Within an owner the results keep the order of the items.
 * The lists hold pointers and views of names, so they must be brought up to date before a search
 * that follows a change.
 */
#include "process/generator/spec_index.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "common/text.h"
#include "process/parameters.h"
#include "process/spec_keywords.h"
#include "process/streams.h"

namespace moxten {
namespace {

// An owner with this many elements or more has them sorted by name as well, and a fluid with this many
// variables has their names in a set.
constexpr std::size_t first_indexed_count = 16;

// An element keeps only the beginning of a long name.
std::string_view as_element_name(std::string_view variable) {
    // Trimmed after the cut, since the cut may fall just behind a space inside the name.
    return trimmed(variable.substr(0, max_name_length));
}

// Shared by `rebuild` and `add`, so that an element added singly is listed under the same
// conditions as in a full rebuild.
bool is_listed(const DrawingGlobals& drawing, const ControlElement& control) {
    return !drawing.layers.dormant[control.layer] && control.owner != nullptr;
}

}  // namespace

// `name` must be in the shortened form that elements have, because the variables are shortened
// before they are compared with it.
bool SpecIndex::is_variable_of(const DrawItem& entity, std::string_view name) const {
    const auto has_name = [name](const auto& variable) { return as_element_name(variable.name) == name; };
    const auto is_name = [name](std::string_view word) { return word == name; };
    if (entity.is<StreamLine>()) {
        if (name == "PHASE" || std::ranges::any_of(ComponentPhaseTable, is_name)) return true;
        const Fluid& fluid = flowsheet_.fluid_of(entity);
        if (fluid.variables.size() < first_indexed_count)
            return std::ranges::any_of(fluid.variables, has_name);
        // Filled at the first question about the fluid, from 16 variables on; 15 are still scanned
        // directly. The set holds views of the variables' names and outlasts a rebuild, so it
        // relies on those names staying as they are.
        const auto [known, is_new] = fluid_names_.try_emplace(&fluid);
        if (is_new) {
            for (const StreamVariable& variable : fluid.variables) {
                known->second.insert(as_element_name(variable.name));
            }
        }
        return known->second.contains(name);
    }
    const Flowsheet& flowsheet = flowsheet_;
    return std::ranges::any_of(equipment_parameters(flowsheet, entity), has_name) ||
           std::ranges::any_of(group_variables(flowsheet.group_of(entity)), has_name) ||
           (get_unit_class(entity) == UnitType::REACTOR && std::ranges::any_of(reaction_variables, is_name));
}

void SpecIndex::rebuild() {
    listed_.clear();
    by_owner_serial_.clear();
    later_.clear();
    by_name_.clear();
    const DrawingGlobals& drawing = flowsheet_.drawing();
    for (DrawItem* item : drawing.elements.items.of_kind(ITEM_CONTROL_ELEMENT)) {
        const auto& control = item->as<ControlElement>();
        if (!is_listed(drawing, control)) continue;
        listed_.push_back({item, control.owner, control.name, control.spec_kind()});
        const Serial owner = control.owner->serial();
        // The table reaches up to the highest serial that owns an element. Serials in between that
        // own none keep a count of 0.
        if (owner >= by_owner_serial_.size()) by_owner_serial_.resize(owner + 1);
        ++by_owner_serial_[owner].count;
    }

    // A counting sort by owner. If serial 2 owns three elements and serial 5 two, their runs begin
    // at 0 and 3. `next_place` moves on as a run fills, while `owned.first` stays, and going
    // through the elements in item order keeps that order within each run.
    std::vector<std::size_t> next_place;
    std::uint32_t place = 0;
    for (Owned& owned : by_owner_serial_) {
        next_place.push_back(owned.first = place);
        place += owned.count;
    }
    std::vector<Listed> in_order(listed_.size());
    for (const Listed& listed : listed_) in_order[next_place[listed.owner->serial()]++] = listed;
    listed_ = std::move(in_order);
    for (Owned& owned : by_owner_serial_) {
        if (owned.count >= first_indexed_count) set_aside_names(owned);
    }
}

// Sorted only when first searched: a run that stops early searches few of them.
void SpecIndex::set_aside_names(Owned& owned) {
    by_name_.emplace_back();
    // Taken after the list is appended, so it is the index plus 1 and 0 can mean that there is no
    // list.
    owned.names = static_cast<std::uint32_t>(by_name_.size());
}

const std::vector<SpecIndex::Named>& SpecIndex::names_of(const Owned& owned) const {
    std::vector<Named>& names = by_name_[owned.names - 1];
    // An empty list means not yet sorted, either since the rebuild or because `remove` cleared it.
    if (names.empty()) {
        for (std::size_t place = owned.first; place < owned.first + owned.count; ++place) {
            names.push_back({listed_[place].name, place});
        }
        std::ranges::stable_sort(names, {}, &Named::name);
    }
    return names;
}

// A new element goes to a list of its owner's own, as a place in `listed_` would shift the runs
// behind it. Being the newest item, it belongs after the whole run, so the order of the items
// still holds.
void SpecIndex::add(DrawItem& element) {
    const auto& control = element.as<ControlElement>();
    if (!is_listed(flowsheet_.drawing(), control)) return;
    const Serial owner = control.owner->serial();
    // The table grows before the reference below is taken, as growing may move its elements.
    if (owner >= by_owner_serial_.size()) by_owner_serial_.resize(owner + 1);
    Owned& owned = by_owner_serial_[owner];
    if (owned.later == 0) {
        later_.emplace_back();
        owned.later = static_cast<std::uint32_t>(later_.size());
    }
    later_[owned.later - 1].push_back({&element, control.owner, control.name, control.spec_kind()});
}

// The owner's run closes up behind it; the place left over at its end is never looked at again.
void SpecIndex::remove(const DrawItem* element, const DrawItem& owner) {
    // An owner beyond the table has nothing listed, so there is nothing to remove.
    if (owner.serial() >= by_owner_serial_.size()) return;
    Owned& owned = by_owner_serial_[owner.serial()];
    const auto run = std::span(listed_).subspan(owned.first, owned.count);
    if (const auto found = std::ranges::find(run, element, &Listed::element); found != run.end()) {
        // For a run of 4 from place 10, removing place 11 moves 12 and 13 down by one and leaves a
        // count of 3. The other runs keep their beginnings.
        std::move(found + 1, run.end(), found);
        --owned.count;
        // The places noted with the names are out of step after the move, so the list is emptied
        // and made again at the next search.
        if (owned.names != 0) by_name_[owned.names - 1].clear();
    }
    if (owned.later != 0)
        std::erase_if(later_[owned.later - 1],
                      [&](const Listed& listed) { return listed.element == element; });
}

// The results follow the lines of the stream's run and, within a line, the order of the items.
// Callers depend on this when they take the first PHASE element or offer the last one as surplus.
VariableSpecs SpecIndex::find_variable_specs(std::string_view name, DrawItem& entity) const {
    VariableSpecs specs;
    const std::string_view element_name = as_element_name(name);
    for (const DrawItem* owner :
         entity.is<StreamLine>() ? stream_run(flowsheet_, entity) : std::vector{&entity}) {
        if (owner->serial() >= by_owner_serial_.size()) continue;
        const Owned& owned = by_owner_serial_[owner->serial()];
        if (owned.names != 0) {
            find_by_name(owned, element_name, specs);
        } else {
            for (const Listed& listed : std::span(listed_).subspan(owned.first, owned.count)) {
                if (!stands_for(listed, element_name)) continue;
                if (listed.kind == SpecKind::SPEC_DELETED) specs.deleted.push_back(listed.element);
                // A kind without a keyword takes up no degree of freedom and is left out of the
                // count.
                if (!spec_keyword(listed.kind).empty()) specs.counted.push_back(listed.element);
            }
        }
        // Elements added since the rebuild are in neither the run nor its sorted names, so they
        // are looked through in both cases.
        if (owned.later != 0) {
            for (const Listed& listed : later_[owned.later - 1]) add_found(listed, element_name, specs);
        }
    }
    return specs;
}

// Only an element whose name begins with the one sought can stand for it.
void SpecIndex::find_by_name(const Owned& owned, std::string_view name, VariableSpecs& specs) const {
    // Every name begins with an empty one, so the walk below would gather the owner's whole list.
    if (name.empty()) return;
    const std::vector<Named>& names = names_of(owned);
    std::vector<std::size_t> places;
    // Names with the same beginning lie together in sorted order. Among FEED, FLOW, FLOWRATE and
    // HEAT, a search for FLOW starts at the second and stops at HEAT.
    for (auto named = std::ranges::lower_bound(names, name, {}, &Named::name);
         named != names.end() && named->name.starts_with(name); ++named) {
        places.push_back(named->place);
    }
    // Back from the order of names to that of the items, so that the result is the same as from a
    // plain scan of the run.
    std::ranges::sort(places);
    for (const std::size_t place : places) add_found(listed_[place], name, specs);
}

void SpecIndex::add_found(const Listed& listed, std::string_view name, VariableSpecs& specs) const {
    if (!stands_for(listed, name)) return;
    if (listed.kind == SpecKind::SPEC_DELETED) specs.deleted.push_back(listed.element);
    if (!spec_keyword(listed.kind).empty()) specs.counted.push_back(listed.element);
}

// A longer name counts too, unless it is that of another variable.
bool SpecIndex::stands_for(const Listed& listed, std::string_view name) const {
    // The equal name is tried first, which spares the costlier look through the owner's variables.
    // In a search for PHASE on a stream, an element named PHASE2 counts unless the stream's fluid
    // has a variable of that name.
    return has_prefix(name, listed.name) &&
           (listed.name == name || !is_variable_of(*listed.owner, listed.name));
}

}  // namespace moxten
