/*
 * Runs one window adjustment from the choice of the window to the end of the operation.
 * adjust_window_group picks the window, choose_operation maps a key to an Operation or straight to
 * a WindowEnd, and carry_out builds the Selection and calls the matching editor. The drawing's
 * first and second points are shared by all the picks, so the window's corners are saved and put
 * back, except after a copy.
 */
#include "editor/window/window_command.h"

#include <cmath>
#include <variant>

#include "editor/rubber_box.h"
#include "editor/window/attribute_changes.h"
#include "editor/window/line_pattern.h"
#include "editor/window/make_part.h"
#include "editor/window/redraw.h"
#include "editor/window/stretch_move.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// `product` is read only for WALK_MAKE_PART; the other operations leave it at its default.
struct Operation {
    WalkMode walk_mode = WALK_STRETCH_MOVE;
    Product product = Product::PART;  // of WALK_MAKE_PART
};

// An operation, or how the command ends without one.
using Choice = std::variant<Operation, WindowEnd>;

char read_key(Shell& shell, std::string_view prompt) {
    shell.messages.show_message(3, Align::CENTRED, prompt);
    return pick_second_point(shell, Feedback::POINTER).key();
}

// Line patterns are offered and accepted only while nonprocess graphics are visible. Any key
// without a meaning, Q included, beeps and ends the command as DONE, unlike in choose_operation.
Choice choose_what_to_make(Shell& shell) {
    const bool patterns = shell.drawing.nonprocess_visible;
    shell.bar.set({{"Part", 'P'}, {"Copy/repeated insert", 'C'}});
    if (patterns) shell.bar.append({"Line pattern", 'L'});

    const char key = read_key(shell, "choose type of item to make:");
    if (key == 'P') return Operation{WALK_MAKE_PART, Product::PART};
    if (key == 'C') return Operation{WALK_MAKE_PART, Product::COPY};
    if (key == 'L' && patterns) return Operation{WALK_LINE_PATTERN};
    beep(shell);
    return WindowEnd::DONE;
}

Choice choose_operation(Shell& shell) {
    const bool nonprocess = shell.drawing.nonprocess_visible;
    shell.bar.set({{"Stretch-move", 'S'},
                   {"Text", 'T'},
                   {"Line (process)", 'L'},
                   {nonprocess ? "Nonproc.line" : "Nothing(nonpr)", 'N'},
                   {"Control", 'C'},
                   {"Polygon", 'P'},
                   {"Delete text", 'D'},
                   {nonprocess ? "Make part or pattern or copy" : "Make part or copy", 'M'}});

    const char key = read_key(shell, "choose type of window adjust:");
    // Tested ahead of the switch because it needs a condition. With nonprocess graphics hidden, N
    // drops to the default, beeps and yields NO_OPERATION.
    if (key == 'N' && nonprocess) return Operation{WALK_NONPROCESS_LINES};
    switch (key) {
        case 'S': return Operation{WALK_STRETCH_MOVE};
        case 'T': return Operation{WALK_TEXT};
        case 'L': return Operation{WALK_PROCESS_LINES};
        case 'C': return Operation{WALK_CONTROLS};
        case 'P': return Operation{WALK_POLYGONS};
        case 'D': return Operation{WALK_DELETE_TEXT};
        case 'M': return choose_what_to_make(shell);
        case 'Q': return WindowEnd::DONE;
        default: beep(shell); return WindowEnd::NO_OPERATION;
    }
}

// `entry` is where the pointer was before the window was drawn.
WindowEnd carry_out(Shell& shell, Operation operation, const Box& window, Point entry) {
    DrawingGlobals& drawing = shell.drawing;
    // Cut to whole coordinates towards zero: a centre of (120.7, -3.2) becomes (120, -3).
    const Point centre = {std::trunc(drawing.view.centre.x), std::trunc(drawing.view.centre.y)};
    drawing.first_point = centre;
    aim_at(shell, centre);
    drawing.attributes.load_mode_settings();

    Selection selection(drawing, window);
    switch (operation.walk_mode) {
        case WALK_STRETCH_MOVE: stretch_move(shell, selection, centre); break;
        case WALK_DELETE_TEXT: change_on_screen(shell, selection, [&] { selection.delete_texts(); }); break;
        case WALK_LINE_PATTERN: make_line_pattern(shell, selection, entry); break;
        case WALK_MAKE_PART:
            // COPY_MADE tells the caller to leave the two points alone, since make_part has set
            // them to the insert location. A failed copy or a part ends as DONE.
            if (make_part(shell, operation.product, entry) && operation.product == Product::COPY) {
                return WindowEnd::COPY_MADE;
            }
            break;
        // Texts, both kinds of line, controls and polygons. The prompts come before the selection
        // is erased, so cancelling leaves the screen as it was.
        default:
            if (const auto change = ask_group_change(shell, operation.walk_mode)) {
                change_on_screen(shell, selection, [&] { selection.change(*change); });
            }
    }
    return WindowEnd::DONE;
}

}  // namespace

WindowEnd adjust_window_group(Shell& shell) {
    DrawingGlobals& drawing = shell.drawing;
    // Read before pick_window, which puts a corner of the window into the second point.
    const Point entry = drawing.second_point;
    const auto window =
        pick_window(shell, "select window:  Move/Toggle <left/right mouse>     Select <middle mouse>", 'S');
    if (!window) return WindowEnd::DONE;
    // Checked before the menu appears, so a flat window leaves its corners in place for the caller
    // to use as a pick.
    if (window->width() == 0.0 || window->height() == 0.0) return WindowEnd::FLAT_WINDOW;
    // A copy of the corners, because carry_out and the key prompts overwrite both points.
    const Segment corners = {drawing.first_point, drawing.second_point};

    const Choice choice = choose_operation(shell);
    if (const auto* end = std::get_if<WindowEnd>(&choice)) return *end;

    const WindowEnd end = carry_out(shell, std::get<Operation>(choice), *window, entry);
    if (end != WindowEnd::COPY_MADE) {
        drawing.first_point = corners.start;
        drawing.second_point = corners.end;
    }
    return end;
}

}  // namespace moxten
