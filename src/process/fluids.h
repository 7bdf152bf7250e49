// The fluids of a drawing, one for each fluid class: what their streams carry and which variables they have.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/layers.h"

namespace moxten {

enum class ProcessType { NONE, PROCESS, FLUID, PAPER, PULP, MINERAL, FOOD, CHEMICAL, GASES, FUELS };

// The first four are the phases that a component can be in.
enum class Category { FLOW = 1, SOLUTION, INSOLUBLE, VAPOUR, TEMPERATURE, PRESSURE, OTHER };

inline constexpr std::array<std::string_view, 4> ComponentPhaseTable = {"FLOW", "SOLUTION", "INSOLUBLE",
                                                                        "VAPOUR"};

// Empty for a category that is no phase.
constexpr std::string_view phase_word(Category category) {
    return category <= Category::VAPOUR ? ComponentPhaseTable[static_cast<std::size_t>(category) - 1] : "";
}

struct StreamVariable {
    std::string name;
    Category category = Category::OTHER;
};

// No name stands in it twice.
using StreamVariableList = std::vector<StreamVariable>;

struct Fluid {
    std::string id;
    ProcessType process_type = ProcessType::NONE;
    StreamVariableList components;
    StreamVariableList variables;  // the components among them
    bool temperature = false;
    bool pressure = false;

    // Its first liquid and its first vapour are one substance, and so its streams have a PHASE variable.
    bool two_phase = false;

    bool is_defined() const { return !components.empty() && !variables.empty(); }

    // Tells the simulator that what follows carries this fluid.
    std::string selection_line() const { return "PSTREAM   SID=" + id + "\n"; }

    // Null when it has none of that category.
    const StreamVariable* first_component(Category category) const;
};

struct Fluids {
    std::array<Fluid, fluid_class_count> classes;
    int fluid_count = 0;  // the classes that have a process type

    const Fluid& select_fluid_class(FluidClass fluid) const { return classes.at(fluid); }
    bool several() const { return fluid_count > 1; }
};

// Puts a fluid together from the lines of its definition.
class FluidDefinition {
public:
    bool is_started() const { return fluid_.process_type != ProcessType::NONE; }
    void start(ProcessType type, std::string_view id);

    // A line that names no component or variable of this process type is ignored.
    void read_line(std::string_view line);

    // The fluid, with the variables that follow from its components.
    Fluid finish() &&;

private:
    bool is_one_of(std::initializer_list<ProcessType> types) const;
    void add_component(std::string_view name, Category category);
    void add_variable(std::string_view name, Category category);
    void add_temperature();
    void add_pressure();
    void derive_liquids_and_solids();
    void derive_vapours();
    void derive_state();

    Fluid fluid_;
    std::unordered_set<std::string> component_names_;  // once there are many
    std::unordered_set<std::string> variable_names_;
    int liquids_ = 0;
    int solubles_ = 0;
    int insolubles_ = 0;
    int gases_ = 0;
    bool vapour_ = false;
    bool water_ = false;
    bool steam_ = false;
    bool exergy_ = false;
    bool humidity_ = false;
};

}  // namespace moxten
