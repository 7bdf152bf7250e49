/*
 * Decides from its tags, its numbers of inlet and outlet streams and its fluid what kind of
 * equipment each unit is. classify_units counts the streams and hands each unit to classify_unit,
 * which looks up every NAME and MOXTEN tag in the table of rules and stores type, class and
 * parameters in the unit's classification. The getters read that record, so they tell something
 * only after classify_units has run. For some classes the names of the connected streams must fit
 * as well.
 */
#include "process/unit_classes.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

#include "common/text.h"
#include "model/network/walks.h"
#include "process/tags.h"

namespace moxten {
namespace {

using enum UnitType;

// Both ends belong to the range.
struct Range {
    int least;
    int most;

    constexpr bool contains(int count) const { return count >= least && count <= most; }
};

constexpr Range one{1, 1};
constexpr Range two{2, 2};
constexpr Range any{1, std::numeric_limits<int>::max()};
constexpr Range several{2, any.most};

// What the fluid of the unit must have.
enum class Needs { NOTHING, TEMPERATURE, PRESSURE, BOTH };

// A run of the EquipmentParameterTable.
struct Parameters {
    int first = 0;
    int count = 0;
    int required = 0;
};

constexpr Parameters heater_parameters{1, 3, 1};
constexpr Parameters exchanger_parameters{4, 1, 1};
// Begins at the same entry as the plain exchanger and goes on to entry 7, where the plain one has
// entry 4 alone.
constexpr Parameters exchanger_ua_parameters{4, 4, 2};
constexpr Parameters general_parameters{8, 2, 2};
constexpr Parameters pump_parameters{10, 3, 3};
constexpr Parameters turbine_parameters{13, 3, 3};
constexpr Parameters flash_parameters{16, 1, 0};
constexpr Parameters evaporator_parameters{17, 4, 2};
constexpr Parameters heated_evaporator_parameters{21, 8, 3};
constexpr Parameters compressor_parameters{29, 3, 3};
constexpr Parameters fan_parameters{32, 3, 3};
constexpr Parameters ejector_parameters{35, 1, 1};
// Covers entries 36 and 37; a burner without temperature has just the second of them, and none is
// required.
constexpr Parameters hot_burner_parameters{36, 2, 1};
constexpr Parameters burner_parameters{37, 1, 0};
constexpr Parameters reactor_parameters{38, 1, 1};

// A rule applies when the tag holds the keyword of `type`, the stream counts lie in both ranges
// and the fluid meets `needs`. Several types may share one unit_class. As the first such row wins,
// the order of the rows matters: with one inlet, one outlet and a fluid with pressure, a tag that
// holds the keywords of both PUMP and VALVE makes a PUMP.
struct Rule {
    UnitType type;  // its keyword is what a tag must hold
    UnitType unit_class;
    Needs needs;
    Range inlets;
    Range outlets;
    Parameters parameters{};
};

// The first rule that applies to a tag is taken.
constexpr auto rules = std::to_array<Rule>({
    {ADDER, ADDER, Needs::NOTHING, any, one},
    {MIXER, ADDER, Needs::NOTHING, any, one},
    {DIVIDER, DIVIDER, Needs::NOTHING, one, any},
    {SPLITTER, DIVIDER, Needs::NOTHING, one, any},
    {SEPARATOR, SEPARATOR, Needs::NOTHING, any, several},
    {REACTOR, REACTOR, Needs::NOTHING, one, one, reactor_parameters},
    {CONVERTER, REACTOR, Needs::NOTHING, one, one, reactor_parameters},
    {INTERCHANGE, INTERCHANGE, Needs::NOTHING, any, any},
    {HEATER, HEATER, Needs::TEMPERATURE, one, one, heater_parameters},
    {COOLER, HEATER, Needs::TEMPERATURE, one, one, heater_parameters},
    {BOILER, HEATER, Needs::TEMPERATURE, one, one, heater_parameters},
    {CONDENSER, HEATER, Needs::TEMPERATURE, one, one, heater_parameters},
    {TLIMITER, TLIMITER, Needs::TEMPERATURE, one, one},
    {EXCHANGER_UA, EXCHANGER, Needs::TEMPERATURE, {2, 3}, {2, 3}, exchanger_ua_parameters},
    {EXCHANGER, EXCHANGER, Needs::TEMPERATURE, {2, 3}, {2, 3}, exchanger_parameters},
    {HEADER, HEADER, Needs::NOTHING, any, any},
    {TANK, HEADER, Needs::NOTHING, any, any},
    {GENUNIT, NONE, Needs::NOTHING, any, any},
    {PUMP, PUMP, Needs::PRESSURE, one, one, pump_parameters},
    {TURBINE, TURBINE, Needs::PRESSURE, one, one, turbine_parameters},
    {EXPANDER, TURBINE, Needs::PRESSURE, one, one, turbine_parameters},
    {COMPRESSOR, COMPRESSOR, Needs::PRESSURE, one, one, compressor_parameters},
    {FAN, FAN, Needs::PRESSURE, one, one, fan_parameters},
    {BLOWER, FAN, Needs::PRESSURE, one, one, fan_parameters},
    {EJECTOR, EJECTOR, Needs::PRESSURE, two, one, ejector_parameters},
    {VALVE, VALVE, Needs::PRESSURE, one, one},
    {FLASH, FLASH, Needs::BOTH, one, two, flash_parameters},
    {FLIMITER, FLIMITER, Needs::NOTHING, one, two},
    {CLIMITER, CLIMITER, Needs::NOTHING, one, two},
    {TRANSFER, TRANSFER, Needs::NOTHING, two, two},
    {CASCADE, TRANSFER, Needs::NOTHING, two, two},
    {BURNER, BURNER, Needs::NOTHING, two, one, burner_parameters},
    {COMBUSTER, BURNER, Needs::NOTHING, two, one, burner_parameters},
    {EVAPORATOR, EVAPORATOR, Needs::BOTH, {2, 5}, {3, 5}, evaporator_parameters},
});

bool provides(const Fluid& fluid, Needs needs) {
    // Each half reads as "has it, or does not need it", so Needs::NOTHING passes for every fluid
    // and BOTH asks for the two together.
    return (fluid.temperature || (needs != Needs::TEMPERATURE && needs != Needs::BOTH)) &&
           (fluid.pressure || (needs != Needs::PRESSURE && needs != Needs::BOTH));
}

// The NAME tags of the streams on one side of a unit.
class PortNames {
public:
    // Streams and names are counted apart, since a stream may have no NAME tag or several. The
    // names are views of the streams' tags and don't depend on the list that is passed in.
    explicit PortNames(const std::vector<DrawItem*>& streams) : stream_count_(std::ssize(streams)) {
        for (const DrawItem* stream : streams) {
            for (const std::string_view name : tag_texts(*stream, TagType::NAME)) names_.push_back(name);
        }
    }

    std::ptrdiff_t stream_count() const { return stream_count_; }
    std::ptrdiff_t equal_to(std::string_view role) const { return std::ranges::count(names_, role); }
    // Takes any ending behind the role, so VENT1 and VENT2 both count for VENT; equal_to wants the
    // exact name.
    std::ptrdiff_t beginning(std::string_view role) const {
        return std::ranges::count_if(names_,
                                     [role](std::string_view name) { return name.starts_with(role); });
    }

private:
    std::ptrdiff_t stream_count_;
    std::vector<std::string_view> names_;
};

std::ptrdiff_t count_outlet_role_tags(const UnitPolygon& unit, std::string_view first,
                                      std::string_view second) {
    const PortNames outlets(outlet_streams(unit));
    return outlets.equal_to(first) + outlets.equal_to(second);
}

bool ports_fit(const UnitPolygon& unit, UnitType unit_class) {
    switch (unit_class) {
        case EXCHANGER: return check_exchanger_ports(unit).fit;
        case EVAPORATOR: return check_evaporator_ports(unit).fit;
        case FLASH: return count_outlet_role_tags(unit, "VAP", "LIQ") == 2;
        case FLIMITER:
        case CLIMITER: return count_outlet_role_tags(unit, "OUT", "EXCESS") == 2;
        default: return true;
    }
}

// Null when the tag says nothing about this unit.
const Rule* rule_for(std::string_view tag, const UnitPolygon& unit, const Fluid& fluid) {
    const int inlets = unit.classification.inlet_count;
    const int outlets = unit.classification.outlet_count;
    const std::string text = upper_case(tag);
    const auto* rule = std::ranges::find_if(rules, [&](const Rule& candidate) {
        return candidate.inlets.contains(inlets) && candidate.outlets.contains(outlets) &&
               (candidate.type != INTERCHANGE || inlets == outlets) && provides(fluid, candidate.needs) &&
               text.find(unit_keyword(candidate.type)) != std::string::npos;
    });
    // The ports are checked only for the row that was found. If they don't fit, the tag counts for
    // nothing and no later row is tried.
    return rule != rules.end() && ports_fit(unit, rule->unit_class) ? rule : nullptr;
}

Parameters parameters_of(const Rule& rule, const UnitPolygon& unit, const Fluid& fluid) {
    // These two classes have a choice of runs that the table can't hold: a burner by its fluid, an
    // evaporator by whether streams for a heater are connected.
    if (rule.unit_class == BURNER && fluid.temperature) return hot_burner_parameters;
    if (rule.unit_class == EVAPORATOR && check_evaporator_ports(unit).heater) {
        return heated_evaporator_parameters;
    }
    return rule.parameters;
}

void give_parameters(UnitClassification& found, Parameters parameters) {
    if (parameters.count == 0) return;
    found.first_parameter = parameters.first;
    found.parameter_count = parameters.count;
    found.required_specs = parameters.required;
}

bool is_stream(const DrawItem* item) {
    return item->is<StreamLine>();
}

// With the numbers of streams that enter and leave the unit.
void classify_unit(DrawItem& unit, const Fluids& fluids, int inlet_count, int outlet_count) {
    auto& polygon = unit.as<UnitPolygon>();
    UnitClassification& found = polygon.classification;
    // The whole record is replaced, so nothing of an earlier classification stays. The counts go
    // in first because rule_for reads them.
    found = {.inlet_count = inlet_count, .outlet_count = outlet_count};
    // A unit that has no stream on one of its sides keeps no type, class or parameters.
    if (found.inlet_count == 0 || found.outlet_count == 0) return;

    const Fluid& fluid = fluids.select_fluid_class(fluid_class(unit));
    // There is no early end: when several tags apply, the type and class of the last one stand.
    for (const TextRecord& tag : unit.texts) {
        if (tag.tag_type != TagType::NAME && tag.tag_type != TagType::MOXTEN) continue;
        const Rule* rule = rule_for(tag.text, polygon, fluid);
        if (rule == nullptr) continue;
        // A rule without a class, that of GENUNIT, stores NONE as the type too, and so takes back
        // what an earlier tag had set.
        found.unit_type_code = static_cast<int>(rule->unit_class == NONE ? NONE : rule->type);
        found.unit_class_code = static_cast<int>(rule->unit_class);
        give_parameters(found, parameters_of(*rule, polygon, fluid));
    }
    // Comes after the loop because it depends on the class that is left at its end. A unit without
    // a class still gets the general run, entries 8 and 9, if its fluid has a temperature.
    if (fluid.temperature && get_unit_class(unit) == NONE) give_parameters(found, general_parameters);
}

}  // namespace

UnitType get_unit_type(const DrawItem& unit) {
    return static_cast<UnitType>(unit.as<UnitPolygon>().classification.unit_type_code);
}

UnitType get_unit_class(const DrawItem& unit) {
    return static_cast<UnitType>(unit.as<UnitPolygon>().classification.unit_class_code);
}

std::span<const std::string_view> unit_parameters(const DrawItem& unit) {
    const UnitClassification& found = unit.as<UnitPolygon>().classification;
    // For a heater, with first 1 and count 3, these are the entries 1 to 3.
    return std::span(EquipmentParameterTable).subspan(found.first_parameter, found.parameter_count);
}

void classify_units(ItemList& items, const Fluids& fluids) {
    // Units drawn over each other share their points, so each point's streams are counted once.
    std::unordered_map<const std::vector<DrawItem*>*, int> counted;
    // Adds up the stream lines in the chosen list of every point; units in those lists are left
    // out.
    const auto count = [&](const std::vector<ConnectionPoint*>& points,
                           std::vector<DrawItem*> ConnectionPoint::*links) {
        int total = 0;
        for (const ConnectionPoint* point : points) {
            // The key is the address of the list and not of the point, so the inlets and outlets
            // of one point are counted apart. The lists must not change while this runs.
            const auto [place, is_new] = counted.try_emplace(&(point->*links));
            if (is_new) place->second = static_cast<int>(std::ranges::count_if(point->*links, is_stream));
            total += place->second;
        }
        return total;
    };
    for (DrawItem* unit : items.of_kind(ITEM_UNIT_POLYGON)) {
        const auto& polygon = unit->as<UnitPolygon>();
        classify_unit(*unit, fluids, count(polygon.inlets, &ConnectionPoint::in_list),
                      count(polygon.outlets, &ConnectionPoint::out_list));
    }
}

// Two streams on each side are the basis, and each CONDIN or VENT name allows one more. Three
// inlets fit when one of them is named CONDIN1, as 3 = 2 + 1; without such a name they don't.
PortRoles check_exchanger_ports(const UnitPolygon& unit) {
    const PortNames inlets(inlet_streams(unit));
    const PortNames outlets(outlet_streams(unit));
    const auto condensates = inlets.beginning("CONDIN");
    const auto vents = outlets.beginning("VENT");
    return {.condensate = condensates > 0,
            .vent = vents > 0,
            .fit = inlets.stream_count() == 2 + condensates && outlets.stream_count() == 2 + vents};
}

PortRoles check_evaporator_ports(const UnitPolygon& unit) {
    const PortNames inlets(inlet_streams(unit));
    const PortNames outlets(outlet_streams(unit));
    const auto condensates = inlets.beginning("CONDIN");
    const auto head_vapours = inlets.beginning("HEADIN");
    const auto vents = outlets.beginning("VENT");
    // A heater needs both its streams named and then adds one to each side. With HEATIN among 3
    // inlets and HEATOUT among 4 outlets, 3 = 2 + 1 and 4 = 3 + 1 fit. If HEATOUT is missing, the
    // value is 0 and the 3 inlets no longer match 2.
    const int heaters = inlets.beginning("HEATIN") > 0 && outlets.beginning("HEATOUT") > 0 ? 1 : 0;
    return {.condensate = condensates > 0,
            .head_vapour = head_vapours > 0,
            .vent = vents > 0,
            .heater = heaters > 0,
            .fit = inlets.stream_count() == 2 + condensates + head_vapours + heaters &&
                   outlets.stream_count() == 3 + vents + heaters};
}

DrawItem* outlet_tagged(const UnitPolygon& unit, std::string_view role) {
    for (DrawItem* stream : outlet_streams(unit)) {
        // Each stream is tested by itself, so the first outlet with exactly this name is returned,
        // even if it has other names too.
        if (PortNames({stream}).equal_to(role) > 0) return stream;
    }
    return nullptr;
}

}  // namespace moxten
