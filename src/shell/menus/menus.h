// Every standing menu of the editor. What a value means is up to the dialogue that opens the menu.
#pragma once

#include <array>

#include "common/layers.h"
#include "shell/menus/menu.h"

namespace moxten {

struct Settings;

// The value of "type in name" in the menus of parts.
inline constexpr int type_in_name = -999;

// That of the first library in the parts menu. The others count down from it.
inline constexpr int first_library = -2;

struct Menus {
    // The line presets of the settings get the values 1, 2, 3 and so on.
    explicit Menus(const Settings& settings);

    Menu library_parts_menu;
    Menu line_menu_items;
    Menu update_menu;
    Menu printer_menu;
    Menu print_method_menu;
    Menu paper_size_menu;
    Menu exit_menu;
    Menu control_menu;
    Menu equipment_parameter_menu;
    Menu format_menu;
    Menu parts_menu;
    Menu spec_kind_menu;
    Menu phase_menu;
    Menu stoichiometry_menu;
    Menu reference_temperature_menu;
    Menu overspecification_menu;
    Menu acknowledge_menu;
    Menu mode_warning_menu;
    Menu tag_type_warning_menu;
    Menu product_term_menu;
    Menu linear_term_menu;
    Menu data_file_type_menu;
    Menu ratio_term_menu;
    Menu optimization_algorithm_menu;
    Menu constraint_menu;
    Menu audit_delete_menu;
    Menu audit_edit_menu;
    Menu audit_line_menu;
    Menu audit_pickup_menu;
    Menu execute_menu;
    Menu grid_zoom_menu;

    // One of each for every FluidClass.
    std::array<Menu, fluid_class_count> component_menus;
    std::array<Menu, fluid_class_count> variable_menus;
};

}  // namespace moxten
