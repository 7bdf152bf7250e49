/*
 * Gathers the plain lines that share the example's line attributes into one polyline.
 * make_line_pattern has the user point at an example, checks what was hit, and hands its
 * attributes to collect_lines_like, which fills a new pattern from the selection. A pattern that
 * stays empty is deleted again.
 */
#include "editor/window/line_pattern.h"

#include "editor/window/redraw.h"
#include "model/constructors.h"
#include "model/deletion.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"

namespace moxten {
namespace {

void refuse(Shell& shell, std::string_view reason) {
    beep(shell);
    shell.messages.show_message(2, Align::CENTRED, reason);
}

// Into the second point, which "Quit" takes as it is. Only closing the window gives up.
bool point_at_example(Shell& shell, Point start) {
    shell.bar.clear_command_bar();
    shell.messages.show_message(
        3, Align::CENTRED, "Select a non-process line as an example to collect like lines in the pattern");
    aim_at(shell, start);
    while (true) {
        const PickResult pick = pick_second_point(shell, Feedback::POINTER);
        if (pick.is('S', Button::MIDDLE) || pick.is('Q')) return !pick.closes_window;
    }
}

// The pattern has to exist before the collecting, which adds segments to it. It starts with an
// empty base and only the example's attributes.
void collect_lines_like(Shell& shell, Selection& selection, LineAttributes example) {
    shell.messages.show_message(2, Align::CENTRED, "making line pattern");
    DrawItem& pattern = create_polyline(shell.drawing.elements, {}, example);
    // The selection is erased before it changes and what is left of it is drawn afterwards; the
    // pattern is drawn on its own below.
    change_on_screen(shell, selection, [&] { selection.collect_line_pattern(pattern, shell.listener()); });
    if (!pattern.as<Polyline>().segments.empty()) return shell.renderer.repaint_item(pattern);

    refuse(shell, "NP lines not found -- line pattern not made");
    // The empty pattern was never drawn, so its deletion goes to a separate listener and not to
    // the shell's.
    ModelListener unseen;
    delete_draw_item(shell.drawing, unseen, pattern);
}

}  // namespace

void make_line_pattern(Shell& shell, Selection& selection, Point start) {
    DrawingGlobals& drawing = shell.drawing;
    if (!point_at_example(shell, start)) return;

    // Limits picking to plain lines until this function returns, so a stream or text lying nearer
    // does not hide the example.
    const ScopedValue only_plain_lines(shell.state.pick_mask, ITEM_PLAIN_LINE);
    const auto pick = pick_nearest_item(shell, drawing.second_point);
    if (!pick || pick->kind != PickKind::PLAIN_LINE) {
        return refuse(shell, "NP line not found -- line pattern not made");
    }
    const auto& example = pick->item->as<PlainLine>();
    // Any arrowhead above zero rules the example out, before a pattern is created.
    if (example.arrowhead > 0.0F) return refuse(shell, "line patterns cannot have arrow heads");
    collect_lines_like(shell, selection, example.line);
}

}  // namespace moxten
