/*
 * Keeps the rows of the editor's standing menus as constant tables and builds the changeable menus
 * from them when a Menus is constructed. A popup writes marks into the menu it shows, and rows can
 * be added or disabled, so the tables themselves serve just as the starting state. The value
 * beside a text is what a choice hands back to the dialogue, which makes the pairing of text and
 * value the contract. Row order matters as well, because some code names a row by its position.
 * The constructor's body adds what depends on the fluid classes and the settings.
 */
#include "shell/menus/menus.h"

#include "shell/settings_file.h"

namespace moxten {
namespace {

// Cancel shares the value 0 with the answer that choose() gives for a menu without anything to
// choose, so a caller can treat both as no part. The negative type_in_name also keeps the popup
// from looking for a part file preview, which needs a value of 1 or more.
constexpr auto library_parts_rows = std::to_array<MenuRow>({
    heading("library parts:"),
    heading("other action:"),
    {"type in name", type_in_name},
    {"cancel", 0},
});

// Cancel can keep 0 because the presets added by the constructor are numbered from 1. The preview
// strip stays blank for it for the same reason.
constexpr auto line_preset_rows = std::to_array<MenuRow>({
    heading("standard lines:"),
    {"cancel", 0},
});

// The values are character codes converted to int, so a dialogue compares the result with 'U', 'E'
// and so on. Typing a letter in the popup searches the first letter of the text, not the value;
// here the two agree, and rewording a row could separate them.
constexpr auto update_rows = std::to_array<MenuRow>({
    {"UPDATE file", 'U'},
    {"Edit NORVAKE text and update", 'E'},
    {"Return to drawing, no update", 'R'},
    {"SAVE file under new name", 'S'},
    {"QUIT without updating", 'Q'},
});

// Letters and small numbers share one value range without meeting: the plots use 1 to 8 and 14 to
// 16, while the letters have codes far above that. Case counts, since 's' and 'S' are the screen
// prints of two different printer groups. The repeated texts under the headings can be told apart
// by value alone.
constexpr auto printer_rows = std::to_array<MenuRow>({
    heading("24 pin dot printers:"),
    {"Print screen", 's'},
    {"Plot (180x180) 13.6\" wide", 5},
    {"Plot (180x180) 8\" wide", 6},
    heading("HP LaserJet+/II printers:"),
    {"Print screen", 'l'},
    {"Multiple page plot", 16},
    heading("Nec P5x printers:"),
    {"Plot (360x360) 13.6\" wide", 7},
    {"Plot (360x360) 8\" wide", 8},
    heading("IBM XL24 and X24 printers:"),
    {"Print screen", 'I'},
    {"Plot (180x180) 13.6\" wide", 14},
    {"Plot (180x180) 8\" wide", 15},
    heading("8 pin dot printers:"),
    {"Print screen", 'S'},
    {"Plot (120x72) 13.6\" wide", 1},
    {"Plot (120x72) 8\" wide", 2},
    {"Plot (240x216) 13.6\" wide", 3},
    {"Plot (240x216) 8\" wide", 4},
    {"Return to drawing", 'R'},
});

// These values are not the initials of their texts. Typing M steps back and forth between the two
// "Make" rows, and Enter on the second one returns 'F'.
constexpr auto print_method_rows = std::to_array<MenuRow>({
    heading("Select plot printing method:"),
    {"Make plot file and spool with PRINT", 'P'},
    {"Make plot file for later printing", 'F'},
    {"Send directly to printer without spooling", 'D'},
});

// The sign carries the orientation and the magnitude the paper: 26 is A4 portrait and -26 is A4
// landscape. A new size needs a nonzero number, because 0 has no negative counterpart.
constexpr auto paper_size_rows = std::to_array<MenuRow>({
    heading("Select paper size:"),
    {"Letter 8.5 x 11\" portrait", 2},
    {"Letter 11 x 8.5\" landscape", -2},
    {"Legal 8.5 x 14\" portrait", 3},
    {"Legal 14 x 8.5\" landscape", -3},
    {"Ledger 11 x 17\" portrait", 6},
    {"Ledger 17 x 11\" landscape", -6},
    {"A4 210 x 297mm portrait", 26},
    {"A4 297 x 210mm landscape", -26},
    {"A3 297 x 420mm portrait", 27},
    {"A3 420 x 297mm landscape", -27},
});

constexpr auto exit_rows = std::to_array<MenuRow>({
    {"Create NORVAKE input file", 'C'},
    {"Plot drawing", 'P'},
    {"Return to drawing", 'R'},
    {"EXIT from drawing", 'E'},
});

// The PICTURE rows hold codes for draw_picture_row instead of readable text. The search by initial
// skips them, so they are chosen with the pointer, while the rows below can also be reached by
// typing F, I, A or R.
constexpr auto control_rows = std::to_array<MenuRow>({
    heading("Control and Specify elements"),
    heading("Free             Specified"),
    heading("variable         variable"),
    {"\x87\x8A\x8B\x82\x89\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8B\x80\x8A", 1,
     MenuStyle::PICTURE},
    {"\x87\x8A\x8B\x81\x89\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8C\x8B\x80\x8A", 2,
     MenuStyle::PICTURE},
    heading("    both in one"),
    {"\x87\x8A\x8A\x8A\x8A\x8A\x8A\x8B\x83\x8A\x8A\x8A\x8A\x8A\x8A", 3, MenuStyle::PICTURE},
    {"flash the free streams again", 4},
    {"I can't see anything flashing", 5},
    {"add audit trail to specification", 6},
    {"return to drawing", 7},
});

constexpr auto equipment_parameter_rows = std::to_array<MenuRow>({
    heading("select equi par"),
});

constexpr auto format_rows = std::to_array<MenuRow>({
    heading("select format"),
});

// Starts with a heading alone, so the parts have to be added before there is something to choose.
// Library values start at first_library, which is -2, and count down; in steps of one, the 998th
// library would reach -999 and collide with type_in_name.
constexpr auto parts_rows = std::to_array<MenuRow>({
    heading("local parts:"),
});

// Positions and values differ here because the sub-headings take up rows too. The split ratio row
// has the value 3 but stands at position 8, counted from 0, with its sub-heading at 7. Inserting
// or removing a row above them means changing split_ratio_items as well.
constexpr auto spec_kind_rows = std::to_array<MenuRow>({
    heading("Specify variable [SV] with"),
    sub_heading("zero setting"),
    {"[SV] = 0", 0},
    sub_heading("direct setting"),
    {"[SV] = #.#", 1},
    sub_heading("equate to another variable"),
    {"[SV] = [ ]", 2},
    sub_heading("split ratio"),
    {"[SV] = #.# % of total", 3},
    sub_heading("ratio"),
    {"[SV] / [ ] = #.#", 4},
    sub_heading("product"),
    {"[SV]**#.# * [ ]**# *..=#.#", 5},
    sub_heading("linear equation"),
    {"[SV] = #.#*[ ] + ... + #.#", 6},
    sub_heading("linear ratios"),
    {"#.#*[SV]/[]+#*[]/[]+..=#.#", 7},
    sub_heading("interpolate [SV] versus []"),
    {"(sv1,iv1), (sv2,iv2), ...", 8},
    sub_heading("optimization"),
    {"vary [SV] for optimization", 20},
    {"REDO control element menu", 9},
});

// Values need to be unique within one menu, not across menus: 14 is the liquid phase here and "no
// more" in constraint_rows. A result therefore means nothing without knowing which menu gave it.
constexpr auto phase_rows = std::to_array<MenuRow>({
    heading("Specify phase as:"),
    {"Liquid or Subcooled", 14},
    {"Mixed or Saturated", 15},
    {"Vapour or Superheated", 16},
});

constexpr auto stoichiometry_rows = std::to_array<MenuRow>({
    heading("Stoichiometry definition:"),
    {"Define another reactant coefficient", 1},
    {"Define another product coefficient", 2},
    {"Definition complete", 3},
});

constexpr auto reference_temperature_rows = std::to_array<MenuRow>({
    heading("Heat of reaction reference temperature:"),
    {"Specify with an entered value", 1},
    {"Use Default", 17},
});

constexpr auto overspecification_rows = std::to_array<MenuRow>({
    heading("Error:  Control element just flashed"),
    heading("is an overspecification"),
    {"Delete it", 1},
    {"Flash it again", 2},
    {"I can't see it flashing", 3},
    {"Return to drawing for adjustment", 4},
});

// The choosable row comes first and the heading below it. Its value 0 equals what choose() returns
// when nothing can be chosen, so the result alone does not tell the two apart.
constexpr auto acknowledge_rows = std::to_array<MenuRow>({
    {"Please acknowledge:", 0},
    heading("Undefined"),
});

constexpr auto mode_warning_rows = std::to_array<MenuRow>({
    heading("Warning: element incompatible with mode"),
    heading("tagging nonproc. element in process mode"),
    {"OK, continue", 1},
    {"not OK, return to drawing", 2},
});

// The order on screen is independent of the values: 2 stands above 1, and 4 is not used. Sorting
// the rows or closing the gap would change what a dialogue receives.
constexpr auto tag_type_warning_rows = std::to_array<MenuRow>({
    heading("Warning: Tags are currently NORVAKE type"),
    heading("and not NAME type"),
    {"set tags to NAME type", 2},
    {"OK, continue as is", 1},
    {"set tags to FORMAT type", 3},
    {"set tags to MOXTEN type", 5},
    {"set tags to NORVAKE type", 6},
    {"set tags to VARIABLE type", 7},
});

constexpr auto product_term_rows = std::to_array<MenuRow>({
    heading("select type of term"),
    {"... * [variable] * ...", 1},
    {"... * [variable]**#.# * ...", 2},
    {"                   ... = #.#", 3},
});

// A term without a coefficient and a closing zero have values of their own, so a dialogue can tell
// from the choice alone whether a number has to be asked for.
constexpr auto linear_term_rows = std::to_array<MenuRow>({
    heading("select type of term"),
    {"... + [variable] + ...", 1},
    {"... + #.# * [variable] + ...", 2},
    {"                   ... + #.#", 3},
    {"                   ... + 0", 4},
});

constexpr auto data_file_type_rows = std::to_array<MenuRow>({
    heading("select type of NORVAKE data file"),
    {"normal specifications", 1},
    {"use measurements", 2},
});

constexpr auto ratio_term_rows = std::to_array<MenuRow>({
    heading("select type of term"),
    {"... + [numerator]/[denominator] + ...", 1},
    {"... + #.# * [numer]/[denom] + ...", 2},
    {"                   ... = #.#", 3},
    {"                   ... = 0", 4},
});

constexpr auto optimization_algorithm_rows = std::to_array<MenuRow>({
    heading("select optimization algorithm"),
    {"SQP (quadratic)", 1},
    {"SLP (linear)", 2},
});

constexpr auto constraint_rows = std::to_array<MenuRow>({
    heading("any more optimization constraints?"),
    {"yes, limit maximum", 12},
    {"yes, limit minimum", 13},
    {"no more", 14},
    {"delete an existing constraint", 19},
});

// This heading is longer than the choices below it. A popup is as wide as its widest row, headings
// included, and is cut at the right edge of the display.
constexpr auto audit_delete_rows = std::to_array<MenuRow>({
    heading("attempt to delete control element that has an audit trail"),
    {"mark for deletion later, saving any audit trail(s)", 1},
    {"delete audit trail(s) as well", 2},
});

constexpr auto audit_edit_rows = std::to_array<MenuRow>({
    {"Quit audit trail edit", 1},
    {"Edit line of text", 2},
    {"Add line of text before..", 3},
    {"Add line of text after..", 4},
});

constexpr auto audit_line_rows = std::to_array<MenuRow>({
    heading("Select audit trail line for edit"),
});

constexpr auto audit_pickup_rows = std::to_array<MenuRow>({
    heading("pick up the following audit trail from a deleted specification?"),
    {"yes", 1},
    {"no", 2},
    {"do not pick up any previous audit trail", 3},
});

constexpr auto execute_rows = std::to_array<MenuRow>({
    {"Execute NORVAKE", 'E'},
    {"Quit MOXTEN", 'Q'},
    {"Return to drawing", 'R'},
});

// "Use nearest compatible zoom" returns 'N' but is found by typing U, since the search looks at
// the text. The other rows return their own initial.
constexpr auto grid_zoom_rows = std::to_array<MenuRow>({
    heading("Drawing scale is not grid compatible"),
    {"Leave with non-compatible grid", 'L'},
    {"Use nearest compatible zoom", 'N'},
    {"Precise zoom (0.1 mm/pixel)", 'P'},
    {"Fine zoom (0.25 mm/pixel)", 'F'},
    {"Medium zoom (0.5 mm/pixel)", 'M'},
    {"Coarse zoom (1 mm/pixel)", 'C'},
});

// The doubled braces are needed with a single row: the outer pair is the array and the inner pair
// the row. Both placeholder texts are choosable and give 0.
constexpr auto component_rows = std::to_array<MenuRow>({{"comps undefined", 0}});
constexpr auto variable_rows = std::to_array<MenuRow>({{"varis undefined", 0}});

// The two items of a split ratio, which only some variables allow.
constexpr std::array split_ratio_items = {7, 8};

}  // namespace

// Members are initialized in the order of their declaration in the class, whatever the order here.
// None of these depends on another, so a new menu can go anywhere, as long as it gets its
// build_menu call.
Menus::Menus(const Settings& settings)
    : library_parts_menu(build_menu(library_parts_rows)),
      line_menu_items(build_menu(line_preset_rows)),
      update_menu(build_menu(update_rows)),
      printer_menu(build_menu(printer_rows)),
      print_method_menu(build_menu(print_method_rows)),
      paper_size_menu(build_menu(paper_size_rows)),
      exit_menu(build_menu(exit_rows)),
      control_menu(build_menu(control_rows)),
      equipment_parameter_menu(build_menu(equipment_parameter_rows)),
      format_menu(build_menu(format_rows)),
      parts_menu(build_menu(parts_rows)),
      spec_kind_menu(build_menu(spec_kind_rows)),
      phase_menu(build_menu(phase_rows)),
      stoichiometry_menu(build_menu(stoichiometry_rows)),
      reference_temperature_menu(build_menu(reference_temperature_rows)),
      overspecification_menu(build_menu(overspecification_rows)),
      acknowledge_menu(build_menu(acknowledge_rows)),
      mode_warning_menu(build_menu(mode_warning_rows)),
      tag_type_warning_menu(build_menu(tag_type_warning_rows)),
      product_term_menu(build_menu(product_term_rows)),
      linear_term_menu(build_menu(linear_term_rows)),
      data_file_type_menu(build_menu(data_file_type_rows)),
      ratio_term_menu(build_menu(ratio_term_rows)),
      optimization_algorithm_menu(build_menu(optimization_algorithm_rows)),
      constraint_menu(build_menu(constraint_rows)),
      audit_delete_menu(build_menu(audit_delete_rows)),
      audit_edit_menu(build_menu(audit_edit_rows)),
      audit_line_menu(build_menu(audit_line_rows)),
      audit_pickup_menu(build_menu(audit_pickup_rows)),
      execute_menu(build_menu(execute_rows)),
      grid_zoom_menu(build_menu(grid_zoom_rows)) {
    // The two arrays are missing from the initializer list, so they begin with default menus.
    // Filling copies one built menu into every element, and from then on the menu of one fluid
    // class can change without touching the others.
    component_menus.fill(build_menu(component_rows));
    variable_menus.fill(build_menu(variable_rows));
    // The split ratio starts out disabled, so a dialogue has to enable both rows for a variable
    // that allows it.
    for (const int n : split_ratio_items) spec_kind_menu.disable_menu_item(n);

    // Counts the presets added so far, and serves both as the insert position and as the base of
    // the value.
    int presets = 0;
    for (const LineMenuEntry& preset : settings.line_presets) {
        // The third preset goes in at position 2 with the value 3, and the popup's preview finds
        // it again as line_presets[3 - 1]. Numbers and settings must keep the same order, or the
        // preview would show a different line from the one named.
        line_menu_items.insert_menu_item(presets, {preset.name, presets + 1});
        ++presets;
    }
}

}  // namespace moxten
