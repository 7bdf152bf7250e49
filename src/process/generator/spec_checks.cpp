/*
 * Holds the specifications found for a variable against the degrees of freedom it has. Both public
 * checks end in `check_variable_specs`, which gets a `Check` naming the block, the streams or
 * units to search and the variable. It collects the elements through `index_`, has a surplus
 * deleted, has statements written for those that remain and then asks for what is missing. The
 * index is shared by these steps, so a deletion or a new element must reach it by `remove`, `add`
 * or `rebuild` before the next search. `GenerationStopped` is thrown from within when the user
 * does not settle a surplus or a lack.
 */
#include "process/generator/spec_checks.h"

#include <unordered_map>

#include "common/text.h"
#include "model/network/walks.h"
#include "process/generator/control_statements.h"

namespace moxten {
namespace {

// A block without a point must have a unit that is a `UnitPolygon`, since its outlets are then
// taken from that.
std::vector<DrawItem*> streams_leaving(const CheckedBlock& block) {
    return block.point != nullptr ? streams_in(block.point->out_list)
                                  : outlet_streams(block.unit->as<UnitPolygon>());
}

// For a part, the units are searched together and share the one degree of `check_named_parameter`:
// a specification on one unit is enough, and one on each of two units leaves a surplus of one.
std::vector<DrawItem*> named_variable_entities(const CheckedBlock& block) {
    if (block.point != nullptr) return streams_leaving(block);
    return block.part != nullptr ? block.part->units : std::vector{block.unit};
}

bool is_group_variable(const CheckedBlock& block, const CheckedVariable& variable) {
    return variable.kind == VariableKind::NAMED && block.unit_class == UnitType::NONE;
}

// The objective is never taken as given, so that the user can change its constraints before each run.
bool is_always_asked(const CheckedBlock& block, const CheckedVariable& variable) {
    return is_group_variable(block, variable) && abbreviates_objective(variable.name);
}

}  // namespace

// The index is built here at once, and it passes over elements without an owner. Owners set after
// this are not seen until the next rebuild.
SpecChecks::SpecChecks(Generation& generation, const Targets& targets)
    : generation_(generation), targets_(targets), index_(generation.flowsheet) {}

void SpecChecks::check_all_variables(const CheckedBlock& block, const Degrees& degrees) {
    generation_.user.show_status_word("checking");
    const std::vector<DrawItem*> streams = streams_leaving(block);
    const auto check = [&](VariableKind kind, const char* name, int count) {
        check_variable_specs({block, streams, {kind, name, Category::FLOW, degrees.per_phase}}, count);
    };
    // The order matters: `has_phase` reads the PHASE elements to choose the names and degrees of
    // the components and the temperature, so the phase has to be settled before them.
    check(VariableKind::FLOW, "FLOW", degrees.flow);
    check(VariableKind::PHASE, "PHASE", degrees.phase);
    check_components(block, streams, degrees);
    check(VariableKind::TEMPERATURE, "TEMPERATURE", degrees.temperature);
    check(VariableKind::PRESSURE, "PRESSURE", degrees.pressure);
    generation_.user.show_status_word("searching");
}

void SpecChecks::check_named_parameter(const CheckedBlock& block, std::string_view name) {
    generation_.user.show_status_word("checking");
    // `Check` only refers to the block and the vector of entities. The temporary vector lasts
    // until this call returns, so a `Check` must not be kept beyond it.
    check_variable_specs({block, named_variable_entities(block), {VariableKind::NAMED, std::string(name)}},
                         1);
    generation_.user.show_status_word("searching");
}

void SpecChecks::check_components(const CheckedBlock& block, const std::vector<DrawItem*>& streams,
                                  const Degrees& degrees) {
    const Fluid& fluid = generation_.fluid();
    for (const StreamVariable& component : fluid.components) {
        // Compared by address, so the loop has to take the components by reference; a copy would
        // never be found to lead its phase.
        const bool leads_its_phase = &component == fluid.first_component(component.category);
        const bool is_twin = fluid.two_phase && leads_its_phase && component.category != Category::INSOLUBLE;
        // With degrees per phase, the first component speaks for its whole phase and the others
        // are passed over. The leading vapour component of a two-phase fluid is passed over too,
        // because the check of its liquid twin looks under the vapour name on streams that are all
        // vapour.
        if ((degrees.per_phase && !leads_its_phase) || (is_twin && component.category == Category::VAPOUR)) {
            continue;
        }

        const std::string name =
            degrees.per_phase ? std::string(phase_word(component.category)) : component.name;
        check_variable_specs(
            {block, streams, {VariableKind::COMPONENT, name, component.category, degrees.per_phase}, is_twin},
            degrees.components);
    }
}

// Nothing is written before the surplus is settled, so that a return to the drawing leaves no statement of
// the variable behind.
void SpecChecks::check_variable_specs(const Check& check, int degrees) {
    // The count of `degrees` is final only after the loop: with 1 degree and two outlet streams of
    // phase LIQ, an evaporator's temperature ends with 3. That is why surplus and lack are not
    // judged stream by stream.
    const bool may_subcool =
        check.block.unit_class == UnitType::EVAPORATOR && check.variable.kind == VariableKind::TEMPERATURE;
    std::vector<DrawItem*> counted;
    for (DrawItem* entity : check.entities) {
        if (may_subcool && has_phase(*entity, SpecKind::LIQ)) ++degrees;

        const SpecPlace place = find_place(check, *entity);
        report_doubles(place);
        // With `counted` left empty, the user is asked for all the degrees, even where the drawing
        // already has specifications.
        if (is_always_asked(check.block, check.variable)) continue;
        counted.insert(counted.end(), place.specs.counted.begin(), place.specs.counted.end());
    }

    // The last in the list goes first. With 2 degrees and 3 specifications, the third is offered
    // for deletion, two are written and nothing is asked; with 2 degrees and 1 specification, one
    // is written and one is asked for.
    while (std::ssize(counted) > degrees) {
        DrawItem* surplus = counted.back();
        delete_surplus(*surplus);
        // Takes out every occurrence, so an element found through two entities leaves no pointer
        // to a deleted item for the loop below.
        std::erase(counted, surplus);
    }
    degrees -= static_cast<int>(counted.size());
    for (DrawItem* element : counted) {
        write_control_statements(generation_, targets_, check.block.unit_class, check.variable.kind,
                                 *element);
    }
    if (degrees > 0) satisfy_free_variables(check, degrees);
}

// The name is kept with the place because it may differ from that of the variable, from one stream
// to the next.
SpecPlace SpecChecks::find_place(const Check& check, DrawItem& entity) const {
    SpecPlace place{&entity, name_on(check, entity), {}};
    place.specs = index_.find_variable_specs(place.name, entity);
    return place;
}

// A stream that is all vapour has no liquid to specify, and the temperature of a saturated one is not free.
std::string SpecChecks::name_on(const Check& check, DrawItem& entity) const {
    const Fluid& fluid = generation_.fluid();
    const StreamVariable* vapour = fluid.two_phase ? fluid.first_component(Category::VAPOUR) : nullptr;
    if (vapour == nullptr) return check.variable.name;

    // For the temperature of a SOURCE or GENUNIT, a stream of phase MIX is searched under the name
    // of the first vapour component, so a specification of that component takes up the degree
    // instead of one of the temperature.
    const bool may_saturate =
        check.variable.kind == VariableKind::TEMPERATURE &&
        (check.block.unit_class == UnitType::SOURCE || check.block.unit_class == UnitType::GENUNIT);
    const bool is_vapour = (check.has_vapour_twin && has_phase(entity, SpecKind::VAP)) ||
                           (may_saturate && has_phase(entity, SpecKind::MIX));
    return is_vapour ? vapour->name : check.variable.name;
}

// Only the first PHASE element found decides; a stream without one has no phase here, and the
// answer is false for each kind.
bool SpecChecks::has_phase(DrawItem& stream, SpecKind phase) const {
    const std::vector<DrawItem*> elements = index_.find_variable_specs("PHASE", stream).counted;
    return !elements.empty() && elements.front()->as<ControlElement>().spec_kind() == phase;
}

// Only tells the user. The doubles stay in the count, where they may go on to be a surplus. The
// position shown is that of the last one.
void SpecChecks::report_doubles(const SpecPlace& place) const {
    const std::vector<DrawItem*>& counted = place.specs.counted;
    if (counted.size() < 2) return;
    const StoredPoint last = counted.back()->as<ControlElement>().label.position;
    generation_.user.acknowledge(
        formatted("Free variable %s has more than one (%zu) specs for same entity: at (%.1f,%.1f)",
                  place.name.c_str(), counted.size(), last.x, last.y));
}

void SpecChecks::delete_surplus(DrawItem& element) {
    const ItemList& items = generation_.flowsheet.drawing().elements.items;
    const std::size_t items_before = items.size();
    // Read before the user is asked, since the element may be gone afterwards.
    const DrawItem* owner = element.as<ControlElement>().owner;
    if (generation_.user.offer_to_delete(element, " is an overspecification", Flashing::SLOW) !=
        ElementVerdict::DELETED) {
        throw GenerationStopped();
    }
    // The quick removal holds only if exactly one item went and it had an owner. From then on the
    // address of the element serves for comparison only.
    if (owner != nullptr && items.size() + 1 == items_before) {
        index_.remove(&element, *owner);
    } else {
        index_.rebuild();
    }
}

// The user makes one element and may delete others. When nothing but the one was made, only the places on
// which it may stand are looked at again.
void SpecChecks::satisfy_free_variables(const Check& check, int missing) {
    FreeVariable free{generation_.flowsheet, generation_.fluid(), check.block, check.variable, {}};
    free.is_objective =
        is_always_asked(check.block, check.variable) || (is_group_variable(check.block, check.variable) &&
                                                         has_prefix_nocase("OPTIMIZE", check.variable.name));
    const ItemList& items = generation_.flowsheet.drawing().elements.items;
    // A multimap, because an entity that is listed twice has two places, and both must be brought
    // up to date.
    std::unordered_multimap<const DrawItem*, std::size_t> place_of;
    for (DrawItem* entity : check.entities) {
        place_of.emplace(entity, free.places.size());
        free.places.push_back(find_place(check, *entity));
    }
    // `free.missing` counts down with each element made, so with 2 missing the user is asked
    // twice, first with 2 and then with 1 outstanding.
    for (free.missing = missing; free.missing > 0; --free.missing) {
        const std::size_t items_before = items.size();
        free.last_element = generation_.user.satisfy_free_variable(free);
        if (free.last_element == nullptr) throw GenerationStopped();
        const bool is_only_change = items.size() == items_before + 1 && items.last() == free.last_element;
        // An owner that is not among the entities, or a null one, gives an empty range, and the
        // whole index is then rebuilt.
        const auto [first, last] = place_of.equal_range(free.last_element->as<ControlElement>().owner);
        if (is_only_change && first != last) {
            // It counts for the place that it stands on alone.
            index_.add(*free.last_element);
            for (auto place = first; place != last; ++place) {
                free.places[place->second] = find_place(check, *free.places[place->second].entity);
            }
        } else {
            // After other changes the elements held in the places may be gone, so each place is
            // searched afresh, and only after the rebuild.
            index_.rebuild();
            for (SpecPlace& place : free.places) place = find_place(check, *place.entity);
        }
        write_control_statements(generation_, targets_, check.block.unit_class, check.variable.kind,
                                 *free.last_element);
    }
}

}  // namespace moxten
