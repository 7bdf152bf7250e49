/*
 * Gives the builders their steps for one element: locating a term, appending it, joining it with
 * control lines and asking for values. A term is located first, which may leave a placed label
 * pending, and append then drops that label and draws the element with the new term. What works on
 * last() needs an appended term. When the user gives up, the steps throw DraftAbandoned, whose
 * value tells the dialogue how far to go back.
 */
#include "process/dialogs/specify/specification_draft.h"

#include "process/dialogs/control_lines.h"
#include "process/dialogs/specify/choices.h"
#include "process/dialogs/variable_menus.h"
#include "render/control_symbols.h"
#include "shell/input/prompts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double label_start = 0.75;  // of the way along a segment
constexpr int window_closed = -1;     // no menu has this value

std::string or_stop(std::optional<std::string> name) {
    if (!name) throw DraftAbandoned{DraftAbandoned::RETURN_TO_DRAWING};
    return std::move(*name);
}

}  // namespace

SpecificationDraft::SpecificationDraft(Shell& editor, const FreeVariable& variable,
                                       const PlacingIndex& drawing_index, ControlElement& control,
                                       Segment segment)
    : shell(editor), free(variable), index(drawing_index), element(control), segment_(segment) {
    shell.messages.show_status_word("specify");
}

Term SpecificationDraft::locate_term() {
    // A term that shares the element's bubble needs no label of its own, so only its name is asked
    // for.
    if (element.next_shares_bubble()) {
        // The element of a group stands on one of its units, which may have parameters of its own.
        const PartInstance* group = free.block.part;
        return own_term(or_stop(group != nullptr ? choose_parameter(shell, group_variables(group))
                                                 : choose_variable(shell, free.flowsheet, *element.owner)));
    }
    // The label comes first, because the item it lands on decides which variables are offered.
    const PlacedLabel placed = place_label(segment_, nullptr);
    return {placed, or_stop(choose_variable(shell, free.flowsheet, *placed.item))};
}

Term SpecificationDraft::locate_component(DrawItem& stream, std::span<const std::string> used) {
    // Either way the stream is fixed by the caller: a shared bubble takes the element's label, and
    // otherwise the label is held on this stream.
    const PlacedLabel placed = element.next_shares_bubble()
                                   ? PlacedLabel{element.label, &stream}
                                   : place_label(stream.as<StreamLine>().segment(), &stream);
    return {placed, or_stop(choose_component(shell, free.flowsheet, stream, used))};
}

Term SpecificationDraft::own_term(std::string_view name) const {
    // Nothing is asked here. The term sits in the element's own bubble, and its name is limited to
    // max_name_length.
    return {{element.label, element.owner}, copy_bounded(name, max_name_length)};
}

void SpecificationDraft::append(const Term& term, SpecKind kind, double value) {
    pending_.reset();
    // The bubble that a term shares takes on the term's name.
    if (element.next_shares_bubble()) shell.renderer.draw_control_element(element, {Paint::ERASE});
    element.specifications.push_back({term.placed.label, stored(value), {}, term.name, kind});
    shell.renderer.draw_control_element(element);
}

void SpecificationDraft::draw_control_lines() {
    // A term in the element's own bubble has nothing to be joined to.
    if (element.shares_bubble(last())) return;
    last().vertices = enter_control_lines(shell, element.label, last().label);
    shell.messages.show_status_word("specify");
}

void SpecificationDraft::add_term(double value, std::optional<SpecKind> kind) {
    // Without a kind of its own the term takes that of the element, so a second term of a RATIO is
    // a RATIO too. If locating throws, nothing has been appended.
    append(locate_term(), kind.value_or(element.spec_kind()), value);
    draw_control_lines();
}

void SpecificationDraft::set_kind(SpecKind kind) {
    // Erased under the old kind and drawn under the new one, so the change has to stand between
    // the two calls.
    shell.renderer.draw_control_element(element, {Paint::ERASE});
    last().spec_kind = kind;
    shell.renderer.draw_control_element(element);
}

void SpecificationDraft::remove(const SpecNode& term) {
    shell.renderer.draw_control_element(element, {Paint::ERASE});
    // Compares addresses, so another term with the same name and value stays. The argument must be
    // an element of this list, and its reference is dead afterwards.
    element.specifications.remove_if([&](const SpecNode& other) { return &other == &term; });
    shell.renderer.draw_control_element(element);
}

int SpecificationDraft::choose(Menu Menus::*menu, const std::vector<int>& refused) {
    const int choice = choose_except(shell, shell.state.menus.*menu, refused, window_closed);
    // The marker must be caught here, or callers would take -1 for a choice; the product and sum
    // loops, for one, would treat it as a further term.
    if (choice == window_closed) throw DraftAbandoned{DraftAbandoned::RETURN_TO_DRAWING};
    return choice;
}

double SpecificationDraft::ask(std::string_view name, double current, double minimum, double maximum) {
    return ask_answer(name, current, minimum, maximum).value;
}

RealAnswer SpecificationDraft::ask_answer(std::string_view name, double current, double minimum,
                                          double maximum) {
    RealAnswer answer = ask_real_answer(shell, name, current, minimum, maximum);
    if (answer.closes_window) throw DraftAbandoned{DraftAbandoned::RETURN_TO_DRAWING};
    return answer;
}

PlacedLabel SpecificationDraft::place_label(Segment along, DrawItem* held_on) {
    // Drops a label left over from a term that was located but never appended.
    pending_.reset();
    const double step = shell.drawing.view.pixel_size() * shell.state.step_factors.control_labels;
    // From (0, 0) to (8, 0) with a step of 0.5 the label starts at (6.5, 0.5). The step follows
    // the pixel size, so the shift looks the same at any zoom.
    const LabelRequest request{.start = along.start + along.vector() * label_start + Point{step, step},
                               .angle = element.label.angle,
                               .symbol = name_symbol(SpecNode{.name = element.name}),
                               .held_on = held_on};
    const std::optional<PlacedLabel> placed = place_control_label(shell, free.flowsheet, index, request);
    // Giving up a label goes back only one stage, unlike a closed window: make_element shows the
    // element menu again, and edit_constraints its own menu.
    if (!placed) throw DraftAbandoned{DraftAbandoned::ELEMENT_MENU};
    pending_.emplace(shell, placed->label, request.symbol);
    return *placed;
}

}  // namespace moxten
