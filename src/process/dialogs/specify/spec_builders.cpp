/*
 * Decides from the free variable which kind of specification an element gets, asking the user
 * where several are possible, and then collects the terms and values of that kind.
 * build_specification picks the branch; most branches end in build(), which puts the first term in
 * place and hands over to the builder of the kind. The builders write to the last term of the
 * draft, so the order of appending and asking matters. Closed windows and abandoned labels leave
 * as exceptions from the draft's calls, so no builder checks for them.
 */
#include "process/dialogs/specify/spec_builders.h"

#include <algorithm>
#include <cmath>

#include "model/network/walks.h"
#include "process/dialogs/control_lines.h"
#include "process/dialogs/specify/objective.h"
#include "process/parameters.h"
#include "shell/input/prompts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

using enum SpecKind;
using Draft = SpecificationDraft;

constexpr int redo_element_menu = 9;

// The order counts: the loops go on while a choice is below END_WITH_CONSTANT, so 1 and 2 add a
// term while 3 and 4 end the sum.
enum TermChoice { PLAIN_TERM = 1, TERM_WITH_NUMBER, END_WITH_CONSTANT, END_WITH_ZERO };
enum StoichiometryChoice { REACTANT = 1, REACTION_PRODUCT, DEFINITION_COMPLETE };

constexpr int menu_value(SpecKind kind) {
    return static_cast<int>(kind);
}

void ask_value(Draft& draft, const std::string& what, double current = example_value) {
    // The value goes to the last term, whose name completes the prompt, so a term must have been
    // appended.
    draft.last().value = stored(draft.ask(what + draft.last().name, current));
}

// The builders from here on begin with the first term in place.

void build_setting(Draft& draft) {
    constexpr float least_value = 1e-38F;
    ask_value(draft, "specification value for ");
    // The test is on the value as stored. An answer of 0 turns SET into SET_ZERO, while 0.5 leaves
    // it.
    if (std::abs(draft.last().value) < least_value) draft.set_kind(SET_ZERO);
}

void build_split(Draft& draft) {
    const Category phase = draft.free.variable.category;
    // The phase of the free variable narrows the kind; a category other than these three keeps
    // SPLIT.
    if (phase == Category::SOLUTION) draft.set_kind(SPLITS);
    if (phase == Category::INSOLUBLE) draft.set_kind(SPLITI);
    if (phase == Category::VAPOUR) draft.set_kind(SPLITV);
    draft.last().value =
        stored(draft.ask(std::string(phase_word(phase)) + " split ratio %", 50.0, 0.0, 100.0));
}

void build_ratio(Draft& draft) {
    // The new term takes over the kind of the element, and the ratio value is stored with this
    // second term, not with the first.
    draft.add_term();
    draft.last().value = stored(draft.ask("ratio value", 0.5));
}

double exponent(Draft& draft, int choice) {
    return choice == TERM_WITH_NUMBER ? draft.ask("exponent value", 1.0, -10.0, 10.0) : 1.0;
}

double multiplier(Draft& draft, int choice) {
    return choice == TERM_WITH_NUMBER ? draft.ask("multiplier value", 1.0) : 1.0;
}

int choose_further_term(Draft& draft, Menu Menus::*menu) {
    // Both endings are refused here, so at least one more term must follow.
    return draft.choose(menu, {END_WITH_CONSTANT, END_WITH_ZERO});
}

void end_sum(Draft& draft, int choice) {
    // The constant is kept as a data record on the last term. END_WITH_ZERO records 0.0 without
    // asking.
    add_spec_data_record(draft.last(), choice == END_WITH_CONSTANT ? draft.ask("constant value", 0.0) : 0.0);
}

void build_product(Draft& draft) {
    // The exponent of the first term is already set, and that menu refused to end. This one may
    // end at once, but only after the second term would be left out, so a product can consist of
    // one term and a constant.
    int choice = draft.choose(&Menus::product_term_menu);
    while (choice < END_WITH_CONSTANT) {
        draft.add_term(exponent(draft, choice));
        choice = draft.choose(&Menus::product_term_menu);
    }
    // The constant is asked for whichever choice ended the loop.
    add_spec_data_record(draft.last(), draft.ask("constant value", 1.0));
}

void build_linear(Draft& draft) {
    int choice = choose_further_term(draft, &Menus::linear_term_menu);
    while (choice < END_WITH_CONSTANT) {
        // The multiplier is asked for before the term is located. With a first term A, choice 2
        // with 3 gives B the value 3, choice 1 gives C the value 1, and choice 4 closes the sum
        // with a record of 0.
        draft.add_term(multiplier(draft, choice));
        choice = draft.choose(&Menus::linear_term_menu);
    }
    end_sum(draft, choice);
}

// Each numerator holds the multiplier of its pair. One pair alone would be a plain ratio.
void build_linear_ratios(Draft& draft) {
    // The denominator of the first pair; its numerator got its multiplier in first_value. The
    // terms lie in the order numerator, denominator, numerator, denominator, and as the next menu
    // refuses to end, there are at least four.
    draft.add_term();
    int choice = choose_further_term(draft, &Menus::ratio_term_menu);
    while (choice < END_WITH_CONSTANT) {
        draft.add_term(multiplier(draft, choice));
        draft.add_term();
        choice = draft.choose(&Menus::ratio_term_menu);
    }
    end_sum(draft, choice);
}

bool is_no_more(const RealAnswer& answer) {
    // Zero alone is a proper value, so the text must hold the word too. Only six characters are
    // looked at: "0 more" just fits, while a second blank would push the last letter out.
    return std::abs(answer.value) < 0.0001 && find_substring_nocase("MORE", answer.text.substr(0, 6));
}

void build_table(Draft& draft) {
    draft.add_term();
    draft.shell.messages.show_message(2, Align::LEFT, "Enter interpolation points");
    while (true) {
        const RealAnswer dependent = draft.ask_answer("dependant value or '0 more' to quit", example_value,
                                                      -largest_value, largest_value);
        if (is_no_more(dependent)) return;
        // The points are all records on the second term, the dependent value first. The loop ends
        // only through the quitting answer or an exception.
        add_spec_data_record(draft.last(), dependent.value, draft.ask("independant value", example_value));
    }
}

void build_variation(Draft& draft) {
    // Both bounds belong to the one term: the minimum is its value, the maximum a data record.
    ask_value(draft, "minimum value for ", 0.0);
    add_spec_data_record(draft.last(), draft.ask("maximum value for " + draft.last().name, example_value));
}

// What the first term is raised to or multiplied by.
double first_value(Draft& draft, SpecKind kind) {
    // Only these two kinds ask here. LINEAR counts its first term once; the 0.0 of the others is
    // overwritten by the builders of SET, SPLIT and VARY and stays with the first term of EQUATE,
    // RATIO and TABLE.
    if (kind == PRODUCT) return exponent(draft, choose_further_term(draft, &Menus::product_term_menu));
    if (kind == SPLINEAR) return multiplier(draft, choose_further_term(draft, &Menus::ratio_term_menu));
    return kind == LINEAR ? 1.0 : 0.0;
}

void build(Draft& draft, const Term& first, SpecKind kind) {
    // The term is appended before its value is asked for, so it is drawn while the user answers,
    // and the builders find it as the last one.
    draft.append(first, kind);
    draft.last().value = stored(first_value(draft, kind));
    draft.draw_control_lines();
    switch (kind) {
        case SET: return build_setting(draft);
        case EQUATE: return draft.add_term();
        case SPLIT: return build_split(draft);
        case RATIO: return build_ratio(draft);
        case PRODUCT: return build_product(draft);
        case LINEAR: return build_linear(draft);
        case SPLINEAR: return build_linear_ratios(draft);
        case TABLE: return build_table(draft);
        case VARY: return build_variation(draft);
        default: return;
    }
}

// The kinds that the user chooses among.

bool may_be_split(const Draft& draft, const Term& first) {
    const CheckedVariable& free = draft.free.variable;
    const bool is_amount = free.kind == VariableKind::FLOW || free.kind == VariableKind::COMPONENT;
    // Leaves before the look-up for variables that can't be split in any case: only a flow or
    // component amount per phase, on an element of kind BOTH, goes on.
    if (!is_amount || !free.per_phase || draft.element.control_kind != ControlKind::BOTH) return false;
    const StreamVariable* chosen =
        find_abbreviated(draft.free.flowsheet.fluid_of(*first.placed.item).variables, first.name);
    // The chosen variable must be of the same phase. A free VAPOUR flow may be split from a VAPOUR
    // variable, but not from a SOLUTION one.
    return chosen != nullptr && chosen->category == free.category;
}

void build_chosen_kind(Draft& draft, const Term& first) {
    std::vector<int> refused;
    if (!may_be_split(draft, first)) refused.push_back(menu_value(SPLIT));
    if (draft.free.block.unit_class == UnitType::INTERCHANGE) {
        for (const SpecKind kind : {SPLIT, RATIO, PRODUCT, SPLINEAR, TABLE, VARY}) {
            refused.push_back(menu_value(kind));
        }
    }
    const int choice = draft.choose(&Menus::spec_kind_menu, refused);
    // This menu value is no kind, so it has to be caught before the cast. No term has been
    // appended yet, and the dialogue deletes the element before it shows the element menu again.
    if (choice == redo_element_menu) throw DraftAbandoned{DraftAbandoned::ELEMENT_MENU};
    build(draft, first, static_cast<SpecKind>(choice));
}

// The kinds that follow from the variable.

void build_phase(Draft& draft) {
    std::vector<int> refused;
    if (!draft.free.may_be_mixed()) refused.push_back(menu_value(MIX));
    // The menu values are the kinds themselves, so the choice is the whole specification and no
    // value is asked for.
    draft.append(draft.own_term("PHASE"), static_cast<SpecKind>(draft.choose(&Menus::phase_menu, refused)));
}

void build_limit(Draft& draft, std::string_view name, SpecKind kind) {
    draft.append(draft.own_term(name), kind);
    ask_value(draft, "limiting value for ");
}

// The name of the term is what the simulator takes for the component to be limited.
void build_concentration_limit(Draft& draft) {
    draft.append(draft.locate_component(*draft.element.owner), LIMITGT);
    draft.last().value = stored(draft.ask(draft.last().name + " limiting % conc.", example_value));
}

// The coefficients of products are kept negative.
void build_stoichiometry(Draft& draft, DrawItem& inlet, DrawItem& outlet) {
    std::vector<std::string> used;
    // The first term is a reactant without any menu, so there is at least one. Names already used
    // are handed to the component choice.
    for (int choice = REACTANT; choice != DEFINITION_COMPLETE;) {
        const bool is_reactant = choice == REACTANT;
        draft.append(draft.locate_component(is_reactant ? inlet : outlet, used), STOICH);
        draft.draw_control_lines();
        const double coefficient =
            draft.ask(is_reactant ? "reactant coefficient" : "product coefficient", 1.0, 0.0);
        // Subtracting from 0.0 keeps a zero coefficient at plain zero, where a minus sign would
        // give negative zero. A product entered as 2 is stored as -2.
        draft.last().value = stored(is_reactant ? coefficient : 0.0 - coefficient);

        used.push_back(draft.last().name);
        // With every component used there is nothing left to choose, so the menu is not shown
        // again.
        if (used.size() >= draft.free.fluid.components.size()) return;
        choice = draft.choose(&Menus::stoichiometry_menu);
    }
}

void build_limiting_reactant(Draft& draft, const Term& first, DrawItem& inlet) {
    // The first term stands for the variable itself; the second names the limiting component on
    // the inlet and carries 1.0.
    draft.append(first, EQUATE);
    draft.append(draft.locate_component(inlet), EQUATE, 1.0);
    draft.draw_control_lines();
}

void build_reaction_variable(Draft& draft, const Term& own) {
    const auto& reactor = draft.element.owner->as<UnitPolygon>();
    // Taken before the cases are told apart, so a reactor needs an inlet stream whichever of its
    // variables is free. An outlet is needed only for the stoichiometry.
    DrawItem& inlet = *inlet_streams(reactor).at(0);
    if (draft.free.is_stoichiometry()) {
        return build_stoichiometry(draft, inlet, *outlet_streams(reactor).at(0));
    }
    if (own.name == "RLIMIT") return build_limiting_reactant(draft, own, inlet);
    if (own.name == "HTREACT") return build(draft, own, SET);
    if (own.name == "TREF") {
        return build(draft, own, static_cast<SpecKind>(draft.choose(&Menus::reference_temperature_menu)));
    }
    build_chosen_kind(draft, own);
}

void build_unit_parameter(Draft& draft) {
    const std::string& name = draft.free.variable.name;
    switch (draft.free.block.unit_class) {
        case UnitType::REACTOR: return build_reaction_variable(draft, draft.own_term(name));
        case UnitType::TLIMITER:
            // The limiters pair a maximum with LIMITGT, whereas the constraints of an objective
            // use LIMITLT for it, so the two mappings can't be merged.
            return name == "MAXIMUM" ? build_limit(draft, "MAXTEMP", LIMITGT)
                                     : build_limit(draft, "MINTEMP", LIMITLT);
        case UnitType::FLIMITER: return build_limit(draft, "MAX.FLOW", LIMITGT);
        case UnitType::CLIMITER: return build_concentration_limit(draft);
        // Here the user chooses the variable of the first term, while other units without a case
        // of their own use the free variable's name.
        case UnitType::GENUNIT: return build_chosen_kind(draft, draft.locate_term());
        default: return build_chosen_kind(draft, draft.own_term(name));
    }
}

}  // namespace

void build_specification(SpecificationDraft& draft) {
    const FreeVariable& free = draft.free;
    // The first test that holds decides. What passes all three is left to the user, who chooses
    // both the variable of the first term and the kind.
    if (free.is_objective) return build_objective(draft);
    if (free.variable.kind == VariableKind::PHASE) return build_phase(draft);
    if (free.is_unit_parameter()) return build_unit_parameter(draft);
    build_chosen_kind(draft, draft.locate_term());
}

}  // namespace moxten
