/*
 * Writes a drawing file for a part or a copy, in three stages that can each give up: a name, the
 * points, the records. The name comes first, so the user does not place points for a file that
 * cannot be opened. locate_points leaves places in the drawing's first and second points, and
 * write_part_records runs while they still hold. A written part is then offered in the parts menu;
 * a copy is not.
 */
#include "editor/window/make_part.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/lists.h"
#include "dialogs/saving.h"
#include "model/file/writer.h"
#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// A copy has a fixed name and a part asks for one. Nothing comes back when the user quits,
// declines to overwrite, or the file cannot be opened; the last is reported here.
std::optional<std::string> choose_name(Shell& shell, Product product) {
    const std::optional<std::string> given = product == Product::COPY
                                                 ? std::string(copy_file)
                                                 : ask_text_or_quit(shell, 2, "Enter the part file name: ");
    if (!given) return std::nullopt;
    const std::string name = drawing_file_name(*given, ".PAR");
    // The copy file is scratch, unless it is the very drawing that is being edited.
    const bool scratch =
        product == Product::COPY && !shell.host.files().same_file(name, shell.state.drawing_name);
    // A scratch copy file is replaced without asking. If the drawing being edited is itself the
    // copy file, the question is asked as for a part.
    if (!scratch && !may_overwrite(shell, name)) return std::nullopt;
    if (shell.host.files().can_write(name)) return name;
    report_write_failure(shell, WriteResult::CANNOT_OPEN, "drawing: " + name);
    return std::nullopt;
}

// Into the second point, which "Quit" takes as it is. Only closing the window gives up.
bool locate(Shell& shell, std::string_view prompt) {
    shell.messages.show_message(3, Align::CENTRED, prompt);
    while (true) {
        const PickResult pick = pick_second_point(shell, Feedback::CROSS_HAIR);
        if (pick.is('Q', Button::MIDDLE)) return !pick.closes_window;
    }
}

// Gives the origin. The other places are left in the first and the second point, which the file records.
std::optional<Point> locate_points(Shell& shell, Product product, Point start) {
    DrawingGlobals& drawing = shell.drawing;
    const bool copy = product == Product::COPY;
    shell.bar.clear_command_bar();
    aim_at(shell, start);

    if (!locate(shell, copy ? "locate copy origin:  Origin <middle mouse>"
                            : "locate part origin:  Origin <middle mouse>")) {
        return std::nullopt;
    }
    // Saved at once, because the next pick goes into the same second point.
    const Point origin = drawing.second_point;

    if (!locate(shell, copy ? "locate new copy first insert location:  New <middle mouse>"
                            : "locate part name position:  Name <middle mouse>")) {
        return std::nullopt;
    }
    // For a copy this is the last pick, so both points end up at the insert location. For a part
    // the first point keeps the name position while the third pick moves the second point to the
    // start position.
    drawing.first_point = drawing.second_point;

    if (!copy && !locate(shell, "locate start new drawing position:  Start <middle mouse>")) {
        return std::nullopt;
    }
    return origin;
}

// The local files end in front of the menu's last heading.
void offer_in_parts_menu(EditorState& state, const std::string& name) {
    if (is_among(state.local_files, name)) return;
    state.local_files.push_back(name);

    Menu& menu = state.menus.parts_menu;
    // Searches back from the end and stops at index 0 even if no heading turns up.
    int heading = menu.size() - 1;
    while (heading > 0 && !menu.items[heading].is_heading()) --heading;
    // The entry's number is the size after the push, so the third local file gets 3.
    menu.insert_menu_item(heading - 1, {name, static_cast<int>(state.local_files.size())});
}

}  // namespace

bool make_part(Shell& shell, Product product, Point start) {
    const auto name = choose_name(shell, product);
    if (!name) return false;
    const auto origin = locate_points(shell, product, start);
    if (!origin) return false;

    shell.messages.show_message(2, Align::CENTRED,
                                (product == Product::COPY ? "making copy " : "making part ") + *name);
    const auto records = write_part_records(shell.drawing, shell.audit_lines, *origin);
    // Without records no write is attempted, and the failure is reported in the same way as one
    // from the file system.
    const WriteResult result =
        records ? shell.host.files().write(*name, *records, Durability::SYNCED) : WriteResult::CANNOT_WRITE;
    if (result != WriteResult::WRITTEN) {
        shell.messages.clear_message(2);
        report_write_failure(shell, result, "drawing: " + *name);
        return false;
    }
    if (product == Product::PART) offer_in_parts_menu(shell.state, *name);
    return true;
}

}  // namespace moxten
