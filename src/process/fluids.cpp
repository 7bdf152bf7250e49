/*
 * Turns the lines of one fluid definition into its components and the variables that its streams
 * have. The process type decides which keywords read_line accepts, so start has to come first.
 * read_line adds what a line names outright and otherwise keeps counts and flags; finish then
 * derives totals, percentages and state variables from these, when no further line can change
 * them. The lists keep the order of adding, and a name that is already there is passed over.
 */
#include "process/fluids.h"

#include <algorithm>
#include <utility>

#include "common/lists.h"
#include "common/text.h"
#include "process/simulator_text.h"

namespace moxten {
namespace {

using enum ProcessType;

// One bit for each process type.
using TypeSet = unsigned;

// The bit is the enumerator's number: FLUID is 2, so set_of({FLUID}) is 4.
constexpr TypeSet set_of(std::initializer_list<ProcessType> types) {
    TypeSet set = 0;
    for (const ProcessType type : types) set |= 1U << static_cast<unsigned>(type);
    return set;
}

constexpr TypeSet all_types = ~0U;
// A complement, so it also holds the bit of NONE and would take in a type added later, unlike the
// sets that list their types.
constexpr TypeSet all_but_fluid = ~set_of({FLUID});
constexpr TypeSet solutions = set_of({PROCESS, PAPER, PULP, MINERAL, FOOD});

enum class Meaning {
    WATER,
    CONDENSATE,
    LIQUID,
    SOLUBLE,
    INSOLUBLE,
    STEAM,
    VAPOUR,
    GAS,
    TEMPERATURE,
    PRESSURE,
    EXERGY,
    HUMIDITY,
    RELATION,
};

struct Keyword {
    std::string_view text;
    TypeSet types;
    Meaning meaning;
};

// The first entry that allows the process type and begins the line wins. No text here is the
// beginning of another; a new one that is would have to stand behind the longer one. Stems such as
// RATI and TABL also take the longer words RATIO and TABLE.
constexpr auto keywords = std::to_array<Keyword>({
    {"WATER", all_but_fluid, Meaning::WATER},
    {"CONDENSATE", all_but_fluid, Meaning::CONDENSATE},
    {"LIQUID", set_of({FLUID, CHEMICAL, FUELS}), Meaning::LIQUID},
    {"SOLUBLE", solutions, Meaning::SOLUBLE},
    {"DISSOLVED", solutions, Meaning::SOLUBLE},
    {"DS", solutions, Meaning::SOLUBLE},
    {"INSOLUBLE", solutions | set_of({GASES}), Meaning::INSOLUBLE},
    {"SUSPENDED", set_of({PROCESS, PAPER, MINERAL, FOOD}), Meaning::INSOLUBLE},
    {"SOLID", set_of({CHEMICAL, FUELS, MINERAL}), Meaning::INSOLUBLE},
    {"FIBRE", set_of({PULP}), Meaning::INSOLUBLE},
    {"FIBER", set_of({PULP}), Meaning::INSOLUBLE},
    {"INERT", set_of({GASES}), Meaning::INSOLUBLE},
    {"ASH", set_of({GASES}), Meaning::INSOLUBLE},
    {"STEAM", all_but_fluid, Meaning::STEAM},
    {"VAPOUR", set_of({FLUID}), Meaning::VAPOUR},
    {"VAPOR", set_of({FLUID}), Meaning::VAPOUR},
    {"GAS", all_but_fluid, Meaning::GAS},
    {"NON-CONDENSABLE", all_but_fluid, Meaning::GAS},
    {"NC", all_but_fluid, Meaning::GAS},
    {"TEMPERATURE", all_types, Meaning::TEMPERATURE},
    {"PRESSURE", all_types, Meaning::PRESSURE},
    {"EXERGY", all_types, Meaning::EXERGY},
    {"HUMIDITY", all_types, Meaning::HUMIDITY},
    {"RATI", all_types, Meaning::RELATION},
    {"LINE", all_types, Meaning::RELATION},
    {"TABL", all_types, Meaning::RELATION},
    {"PROD", all_types, Meaning::RELATION},
});

std::string_view relation_name(std::string_view line) {
    // A line without ID gives an empty name, which add_once drops.
    const auto id = find_substring_nocase("ID", line);
    return id ? skip_blanks_and_equals(line, *id + 2) : "";
}

// A name is taken once, and an empty one never. A long list has its names in a set as well.
void add_once(StreamVariableList& list, std::unordered_set<std::string>& names, StreamVariable variable) {
    constexpr std::size_t first_indexed_count = 16;
    if (variable.name.empty()) return;
    if (list.size() < first_indexed_count) {
        if (std::ranges::find(list, variable.name, &StreamVariable::name) != list.end()) return;
    } else {
        // Filled by the first call that finds 16 names in the list. The 17th name is already
        // checked against the set, and from then on both grow together, because names enter the
        // list only here.
        if (names.empty()) {
            for (const StreamVariable& known : list) names.insert(known.name);
        }
        if (!names.insert(variable.name).second) return;
    }
    list.push_back(std::move(variable));
}

}  // namespace

const StreamVariable* Fluid::first_component(Category category) const {
    const auto found = std::ranges::find(components, category, &StreamVariable::category);
    return found == components.end() ? nullptr : &*found;
}

void FluidDefinition::start(ProcessType type, std::string_view id) {
    fluid_.process_type = type;
    fluid_.id = id;
    add_variable("FLOW", Category::FLOW);
}

void FluidDefinition::read_line(std::string_view line) {
    const auto* keyword = std::ranges::find_if(keywords, [&](const Keyword& candidate) {
        return (candidate.types & set_of({fluid_.process_type})) != 0 &&
               has_prefix_nocase(candidate.text, line);
    });
    if (keyword == keywords.end()) return;

    const std::string_view name = skip_blanks_and_equals(line, keyword->text.size());
    switch (keyword->meaning) {
        case Meaning::WATER:
        case Meaning::CONDENSATE:
            // These two go by the keyword itself, so whatever follows it on the line is ignored.
            add_component(keyword->text, Category::SOLUTION);
            if (keyword->meaning == Meaning::WATER && is_one_of({FOOD})) {
                add_variable("PCMOISTURE", Category::SOLUTION);
            }
            water_ = true;
            ++liquids_;
            break;
        case Meaning::LIQUID:
            add_component(name, Category::SOLUTION);
            ++liquids_;
            break;
        case Meaning::SOLUBLE:
            add_component(name, Category::SOLUTION);
            ++solubles_;
            break;
        case Meaning::INSOLUBLE:
            add_component(name, Category::INSOLUBLE);
            ++insolubles_;
            break;
        case Meaning::STEAM:
            add_component(keyword->text, Category::VAPOUR);
            // The flag vapour_ is shared with the VAPOUR lines; steam_ is kept apart because
            // derive_state pairs it with water_.
            steam_ = vapour_ = true;
            break;
        case Meaning::VAPOUR:
            add_component(name, Category::VAPOUR);
            vapour_ = true;
            break;
        case Meaning::GAS:
            add_component(name, Category::VAPOUR);
            ++gases_;
            break;
        case Meaning::TEMPERATURE: add_temperature(); break;
        case Meaning::PRESSURE: add_pressure(); break;
        // Only noted here, since its variables also depend on temperature and pressure, which a
        // later line may bring.
        case Meaning::EXERGY: exergy_ = true; break;
        case Meaning::HUMIDITY: humidity_ = true; break;
        case Meaning::RELATION: add_variable(relation_name(line), Category::OTHER); break;
    }
}

Fluid FluidDefinition::finish() && {
    // This type has temperature and pressure without asking for them. They must be set before
    // derive_vapours and derive_state, which test the flags. Lines that already gave them do no
    // harm, as a name is taken once.
    if (is_one_of({FLUID})) {
        add_temperature();
        add_pressure();
    }
    add_variable("VFLOW", Category::FLOW);
    derive_liquids_and_solids();
    derive_vapours();
    derive_state();
    return std::move(fluid_);
}

bool FluidDefinition::is_one_of(std::initializer_list<ProcessType> types) const {
    return is_among(types, fluid_.process_type);
}

void FluidDefinition::add_component(std::string_view name, Category category) {
    // Each list has its own set of names, so a name that is already among the variables can still
    // become a component.
    add_once(fluid_.components, component_names_, {std::string(trimmed(name)), category});
    add_variable(name, category);
}

void FluidDefinition::add_variable(std::string_view name, Category category) {
    add_once(fluid_.variables, variable_names_, {std::string(trimmed(name)), category});
}

void FluidDefinition::add_temperature() {
    fluid_.temperature = true;
    add_variable("TEMPERATURE", Category::TEMPERATURE);
    add_variable("H", Category::TEMPERATURE);
}

void FluidDefinition::add_pressure() {
    fluid_.pressure = true;
    add_variable("PRESSURE", Category::PRESSURE);
}

// For PAPER with two soluble lines and one insoluble line this adds, in order, TOTALSOLN,
// TOTALSOLUBLES, TONNAGE, CONSISTENCY, TOTALSOLIDS and PCSOLIDS. TOTALINSOLUBLES is left out, as
// it takes at least two insolubles.
void FluidDefinition::derive_liquids_and_solids() {
    if (liquids_ > 1 && is_one_of({CHEMICAL, FUELS})) add_variable("TOTALLIQUIDS", Category::FLOW);
    if (solubles_ > 0) {
        add_variable("TOTALSOLN", Category::SOLUTION);
        if (solubles_ > 1) add_variable("TOTALSOLUBLES", Category::SOLUTION);
        if (is_one_of({MINERAL})) add_variable("CONCENTRATION", Category::SOLUTION);
    }
    if (insolubles_ > 0) {
        const bool several = insolubles_ > 1;
        if (is_one_of({PAPER, PULP, MINERAL})) add_variable("TONNAGE", Category::INSOLUBLE);
        if (several && is_one_of({PULP})) add_variable("TOTALFIBRE", Category::INSOLUBLE);
        if (several && is_one_of({PAPER, PROCESS, FOOD})) {
            add_variable("TOTALINSOLUBLES", Category::INSOLUBLE);
        }
        if (is_one_of({PAPER, PULP})) add_variable("CONSISTENCY", Category::OTHER);
        if (several && is_one_of({GASES})) add_variable("TOTALINERTS", Category::INSOLUBLE);
    }
    if (solubles_ + insolubles_ > 1 && is_one_of({PAPER, MINERAL, FOOD, CHEMICAL, FUELS})) {
        // Several solubles make it SOLUTION; one soluble with one insoluble makes it INSOLUBLE.
        add_variable("TOTALSOLIDS", solubles_ > 1 ? Category::SOLUTION : Category::INSOLUBLE);
    }
    // Where both branches would fit, the solubles win. MINERAL gets the variable through its
    // insolubles alone.
    if (solubles_ > 0 && is_one_of({PAPER, PULP, FOOD})) {
        add_variable("PCSOLIDS", Category::SOLUTION);
    } else if (insolubles_ > 0 && is_one_of({PAPER, MINERAL, FOOD})) {
        add_variable("PCSOLIDS", Category::INSOLUBLE);
    }
}

void FluidDefinition::derive_vapours() {
    if (gases_ == 0 && !vapour_) return;
    // One gas with steam is moist and gets TOTALVAP but no TOTALGASES; two gases without a vapour
    // get both.
    const bool moist_gas = gases_ > 0 && vapour_;
    if (moist_gas || gases_ > 1) add_variable("TOTALVAP", Category::VAPOUR);
    if (gases_ > 1) add_variable("TOTALGASES", Category::VAPOUR);
    if (fluid_.temperature) add_variable("VOLUME", Category::VAPOUR);
    if (fluid_.temperature && fluid_.pressure && moist_gas && humidity_) {
        add_variable("RH", Category::VAPOUR);
        add_variable("W", Category::VAPOUR);
    }
    if (vapour_ && is_one_of({FLUID})) {
        add_variable("QUALITY", Category::VAPOUR);
        add_variable("TS", Category::PRESSURE);
    }
}

void FluidDefinition::derive_state() {
    // Leaving here keeps two_phase at false, so a fluid that lacks temperature or pressure is
    // never two-phase, and an EXERGY line adds nothing to it.
    if (!fluid_.temperature || !fluid_.pressure) return;
    add_variable("S", Category::PRESSURE);
    if (exergy_) {
        add_variable("B", Category::TEMPERATURE);
        add_variable("X", Category::TEMPERATURE);
    }
    // For FLUID any liquid with any vapour will do, while the other types need STEAM together with
    // WATER or CONDENSATE.
    fluid_.two_phase = is_one_of({FLUID}) ? liquids_ > 0 && vapour_ : steam_ && water_;
}

}  // namespace moxten
