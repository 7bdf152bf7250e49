/*
 * Makes plain lines out of an existing item: one change cuts a gap into a plain line, the other
 * breaks up a pattern. The old line is shortened in place in the first case, the pattern is
 * deleted in the second, and the new lines are added through add_plain_line.
 */
#include "editor/adjust/line_edits.h"

#include <list>
#include <utility>

#include "model/constructors.h"
#include "model/deletion.h"
#include "model/shapes.h"
#include "shell/input/pointing.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// In millimetres.
constexpr double shortest_remnant = 1.0;
constexpr double shortest_cut = 0.5;

// Gives the place on the line that belongs to the pick, or nothing on Quit or when it lies less
// than 1 mm from either end. A 10 mm line can thus be cut between 1 and 9 mm from its start, and
// one shorter than 2 mm not at all.
std::optional<Point> locate_cut(Shell& shell, Segment line, char key, std::string_view prompt) {
    shell.messages.show_message(3, Align::CENTRED, prompt);
    while (true) {
        const PickResult pick = pick_second_point(shell, Feedback::CROSS_HAIR);
        if (pick.is('Q')) return std::nullopt;
        if (pick.is(key, Button::MIDDLE)) break;
    }
    const Point foot =
        point_segment_distance(shell.drawing.second_point, line, shell.state.pick_options().snap).point;
    const double remnant = std::min(point_distance(foot, line.start), point_distance(foot, line.end));
    return remnant < shortest_remnant ? std::nullopt : std::optional(foot);
}

DrawItem& add_plain_line(Shell& shell, const LineData& data) {
    return create_line_element(shell.drawing, shell.listener(), LineKind::PLAIN, data);
}

}  // namespace

void erase_line_segment(Shell& shell, DrawItem& item) {
    auto& line = item.as<PlainLine>();
    shell.bar.clear_command_bar();
    auto first = locate_cut(shell, line.segment(), 'S',
                            "locate start of nonprocess line segment erase:  Start <middle mouse>");
    if (!first) return;
    shell.drawing.first_point = *first;
    auto second = locate_cut(shell, line.segment(), 'E',
                             "locate end of nonprocess line segment erase:  End <middle mouse>");
    if (!second || point_distance(*first, *second) < shortest_cut) return;
    if (point_distance(*second, line.start) < point_distance(*first, line.start)) std::swap(first, second);

    shell.renderer.erase_element(item);
    // The new line copies the old end and arrowhead, so it is made before both are overwritten.
    // With cuts at 7 and 3 on a line from 0 to 10, the swap gives 3 and 7: the old line keeps 0 to
    // 3 and the new one gets 7 to 10.
    add_plain_line(shell, {{*second, line.end}, line.line, line.arrowhead});
    line.end = stored(*first);
    line.arrowhead = 0.0F;
    shell.renderer.draw_element(item);
}

// The lines come behind every part, so the pattern goes first: a part that it leaves empty goes with it, off
// the screen too, before the lines are drawn.
void expand_line_pattern(Shell& shell, DrawItem& item) {
    // The pattern is copied and its texts are moved out because the deletion ends the item's life.
    const Polyline pattern = item.as<Polyline>();
    std::list<TextRecord> texts = std::exchange(item.texts, {});
    delete_draw_item(shell.drawing, shell.listener(), item);

    add_plain_line(shell, {pattern.segment(), pattern.line}).texts = std::move(texts);
    for_each_pattern_copy(pattern, pattern.segment(), [&](Segment copy, const PolylineSegment&) {
        add_plain_line(shell, {copy, pattern.line});
    });
}

}  // namespace moxten
