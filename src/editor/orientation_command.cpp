/*
 * Records in which direction a part points from its origin and which line segments go when it is
 * inserted. The direction point is asked first, then pairs of start and end points until the user
 * quits at a start. Answers are stored as they come, so a late quit keeps the direction and the
 * finished pairs.
 */
#include "editor/orientation_command.h"

#include <optional>

#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// Points closer together than this count as the same one, which would give neither a direction nor
// a segment.
constexpr double least_distance = 0.01;

// Every question starts with the pointer on the part's origin.
void ask(Shell& shell, std::string_view prompt, std::string_view meaning_of_quit) {
    shell.messages.show_message(3, Align::CENTRED, prompt);
    shell.messages.show_message(2, Align::LEFT, meaning_of_quit);
    aim_at(shell, {});
}

// Nothing after "Quit".
std::optional<Point> locate(Shell& shell) {
    while (true) {
        const PickResult pick = pick_second_point(shell, Feedback::CROSS_HAIR);
        if (pick.is('Q')) return std::nullopt;
        // Other picks are passed over in silence and the loop waits for the next.
        if (pick.is(Button::MIDDLE)) return shell.drawing.second_point;
    }
}

std::optional<Point> locate_away_from(Shell& shell, Point other, std::string_view refusal) {
    while (true) {
        const auto point = locate(shell);
        // An empty point is returned before it can be dereferenced. After a refusal the pointer
        // stays where it is, as ask() is not called again.
        if (!point || !within(*point, other, least_distance)) return point;
        beep(shell);
        shell.messages.show_message(3, Align::CENTRED, refusal);
    }
}

void locate_segments(Shell& shell, std::vector<OrientationSegment>& segments) {
    while (true) {
        ask(shell, "locate Start point for a line segment to be deleted on insert <middle mouse>",
            segments.empty() ? "Quit means no delete line segments" : "Quit means no more line segments");
        const auto start = locate(shell);
        if (!start) return;

        ask(shell, "locate End point for a line segment to be deleted on insert <middle mouse>",
            "Quit means re-locate start point");
        const auto end =
            locate_away_from(shell, *start, "locate End point different than start point <middle mouse>");
        // Without an end point the start is dropped too and the loop asks for a new one, so the
        // list holds complete pairs.
        if (end) segments.push_back({stored(*start), stored(*end)});
    }
}

}  // namespace

void define_part_orientation(Shell& shell) {
    std::optional<PartOrientation>& orientation = shell.drawing.elements.part_file_orientation;
    orientation.reset();
    shell.bar.clear_command_bar();
    ask(shell, "locate part point of Orientation in some direction from origin <middle mouse>",
        "Quit removes part orientation capabilities");
    const auto point =
        locate_away_from(shell, {}, "locate part Orientation point different than (0.0, 0.0) <middle mouse>");
    if (!point) return;
    // The value must exist before the next call, which fills the list inside it by reference.
    // Quitting there at once leaves a direction with no segments.
    orientation = PartOrientation{stored(*point), {}};
    locate_segments(shell, orientation->segments);
}

}  // namespace moxten
