/*
 * Rebuilds a menu of names from a fluid's variables, its components or a unit's parameters, shows
 * it and gives back the name picked. The menus belong to the shell's state, so the mark on an
 * entry can be carried over to the rebuilt entry of the same name. The public functions differ in
 * the list they draw on and in whether the name is cut to the length that a specification keeps.
 */
#include "process/dialogs/variable_menus.h"

#include <algorithm>

#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// Entry values count from one, so zero is free to stand for a closed window.
constexpr int no_variable = 0;

// Behind the headings, and with the mark on the name that had it.
template <typename Variable>
void rebuild_name_menu(Menu& menu, const std::vector<Variable>& variables,
                       std::span<const std::string> used = {}) {
    // Read before the entries go, and copied, since the marked item may be among those erased.
    const auto marked = std::ranges::find_if(menu.items, &MenuItem::marked);
    const std::string last_choice = marked != menu.items.end() ? marked->text : "";
    std::erase_if(menu.items, [](const MenuItem& item) { return !item.is_heading(); });
    for (const Variable& variable : variables) {
        // The used names come as specifications keep them, so a long name is cut before it is
        // compared.
        const bool is_used = std::ranges::count(used, copy_bounded(variable.name, max_name_length)) > 0;
        // The value is the entry's place counted from one, headings included: behind two headings
        // the first variable gets 3, and choose_name reads it back from index 2.
        menu.items.push_back({.text = variable.name,
                              .value = menu.size() + 1,
                              .disabled = is_used,
                              .marked = variable.name == last_choice});
    }
}

std::optional<std::string> choose_name(Shell& shell, Menu& menu) {
    if (std::ranges::none_of(menu.items, &MenuItem::choosable)) {
        complain(shell, Message::NO_VARIABLES);
        return std::nullopt;
    }
    const int choice = choose(shell, menu, {.on_close = no_variable});
    if (choice == no_variable) return std::nullopt;
    return menu.items.at(choice - 1).text;
}

std::optional<std::string> as_kept(const std::optional<std::string>& name) {
    return name ? std::optional(copy_bounded(*name, max_name_length)) : std::nullopt;
}

FluidClass fluid_of_stream(const DrawItem& stream) {
    return fluid_class(stream.as<StreamLine>().line.layer);
}

std::optional<std::string> choose_whole_parameter_name(Shell& shell,
                                                       const EquipmentParameterList& parameters) {
    Menu& menu = shell.state.menus.equipment_parameter_menu;
    rebuild_name_menu(menu, parameters);
    return choose_name(shell, menu);
}

}  // namespace

std::optional<std::string> choose_whole_variable_name(Shell& shell, const Flowsheet& flowsheet,
                                                      const DrawItem& item) {
    if (item.is<UnitPolygon>()) {
        return choose_whole_parameter_name(shell, equipment_parameters(flowsheet, item));
    }
    Menu& menu = shell.state.menus.variable_menus.at(fluid_of_stream(item));
    const Fluid& fluid = flowsheet.fluid_of(item);
    // A fluid without components offers nothing, even when its definition has given it variables
    // such as FLOW.
    rebuild_name_menu(menu, fluid.is_defined() ? fluid.variables : StreamVariableList());
    return choose_name(shell, menu);
}

std::optional<std::string> choose_variable(Shell& shell, const Flowsheet& flowsheet, const DrawItem& item) {
    return as_kept(choose_whole_variable_name(shell, flowsheet, item));
}

std::optional<std::string> choose_component(Shell& shell, const Flowsheet& flowsheet, const DrawItem& stream,
                                            std::span<const std::string> used) {
    Menu& menu = shell.state.menus.component_menus.at(fluid_of_stream(stream));
    rebuild_name_menu(menu, flowsheet.fluid_of(stream).components, used);
    return as_kept(choose_name(shell, menu));
}

std::optional<std::string> choose_parameter(Shell& shell, const EquipmentParameterList& parameters) {
    return as_kept(choose_whole_parameter_name(shell, parameters));
}

}  // namespace moxten
