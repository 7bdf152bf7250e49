/*
 * Lets the user edit, add and delete the lines of an element's audit trail. The texts are kept in
 * the shell's audit store, the element holds the record numbers in their order, and a menu shows
 * the texts. The store is written first and the two lists follow only on success, so they stay in
 * step. Changes take effect at once; there is no step that takes them back.
 */
#include "process/dialogs/audit_trail.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/text.h"
#include "process/audit_header.h"
#include "shell/input/prompts.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// With the '<' that makes it a comment, a line just fits the simulator's 80 columns.
constexpr std::size_t max_line_length = 79;

enum EditChoice { QUIT = 1, EDIT_LINE, ADD_BEFORE, ADD_AFTER };
// A place among the menu's items, counted from 0, and not an EditChoice.
constexpr int edit_line_item = 1;
// Free to mean "none", as lines count from 1.
constexpr int no_line = 0;

// Item n of the menu, behind its heading, is line n of the trail. Neither changes unless the store did.
class AuditTrailEditor {
public:
    // trail_ refers to the element's own list, while lines_ is a copy of the shared menu, which
    // therefore stays without lines for the next element.
    AuditTrailEditor(Shell& shell, ControlElement& element)
        : shell_(shell),
          element_(element),
          trail_(element.audit_lines),
          lines_(shell.state.menus.audit_line_menu) {}

    void run(TrailEntry entry) {
        // If a line cannot be read, the editor ends before anything is changed.
        if (!list_lines()) return;
        if ((entry == TrailEntry::NEW || trail_.empty()) && add_header()) edit_line();
        for (int choice = choose_edit(); choice != QUIT; choice = choose_edit()) {
            // edit_line relies on this for its changes and deletions. The header added above is
            // covered by insert_line, which sets the flag itself.
            shell_.drawing.drawing_changed = true;
            if (choice == EDIT_LINE) {
                edit_line();
            } else {
                add_line(choice);
            }
        }
    }

private:
    int line_count() const { return static_cast<int>(trail_.size()); }

    bool list_lines() {
        for (const AuditLineNode line : trail_) {
            const std::optional<std::string> text = shell_.audit_lines.read_audit_line(line.record);
            if (!text) {
                report_failure("read");
                return false;
            }
            lines_.append_menu_item({*text});
        }
        return true;
    }

    bool add_header() {
        const std::string header = audit_header(element_, shell_.host.clock().today());
        if (!insert_line(line_count(), copy_bounded(header, max_line_length))) return false;
        lines_.select_menu_item(line_count());
        return true;
    }

    int choose_edit() {
        Menu& menu = shell_.state.menus.audit_edit_menu;
        // With no lines there is nothing to edit, so the item is disabled; this is renewed before
        // each choice.
        menu.items.at(edit_line_item).disabled = trail_.empty();
        return choose(shell_, menu, {.on_close = QUIT});
    }

    int choose_line() {
        // Insertions and deletions shift the lines, so they are numbered afresh before each
        // choice. The heading gets 0 and line n gets n, which is what the callers use as an index.
        lines_.number_menu_items(no_line);
        return choose(shell_, lines_, {.scroll_to_mark = true, .on_close = no_line});
    }

    void edit_line() {
        const int line = choose_line();
        if (line == no_line) return;
        // A reference into the menu: it must not be used once the item has been deleted.
        std::string& text = lines_.items[line].text;
        shell_.messages.show_message(1, Align::LEFT, "Edit audit trail entry:");

        // A line from a file may be longer than one that is typed, and loses nothing here.
        const std::string answer =
            ask_text_or_quit(shell_, 3, ": ", {text, std::max(max_line_length, text.size())}).value_or(text);
        if (answer.empty()) {
            lines_.delete_menu_item(line);
            trail_.erase(trail_.begin() + line - 1);
        } else if (shell_.audit_lines.write_audit_line(trail_[line - 1].record, answer)) {
            text = answer;
        } else {
            report_failure("write");
        }
    }

    void add_line(int side) {
        int lines_before = 0;
        if (!trail_.empty()) {
            shell_.messages.show_message(3, Align::LEFT,
                                         side == ADD_BEFORE ? "before which one?" : "after which one?");
            const int line = choose_line();
            if (line == no_line) return;
            lines_before = side == ADD_BEFORE ? line - 1 : line;
        }
        const std::string answer =
            ask_text_or_quit(shell_, 3, "Enter new audit trail: ", {.max_length = max_line_length})
                .value_or("");
        // Closing the window counts as an empty answer here, and neither adds a line.
        if (!answer.empty()) insert_line(lines_before, answer);
    }

    // lines_before runs from 0 to line_count(). The text goes to the store's end wherever the line
    // stands, as the order is kept by trail_ alone.
    bool insert_line(int lines_before, const std::string& text) {
        const std::optional<int> record = shell_.audit_lines.append_audit_line(text);
        if (!record) {
            report_failure("write");
            return false;
        }
        trail_.insert(trail_.begin() + lines_before, {*record});
        lines_.insert_menu_item(lines_before, {text});
        shell_.drawing.drawing_changed = true;
        return true;
    }

    void report_failure(const std::string& action) {
        acknowledge_message(shell_, "CANNOT " + action + " the audit trail of " + element_.name);
    }

    Shell& shell_;
    const ControlElement& element_;
    std::vector<AuditLineNode>& trail_;
    Menu lines_;
};

}  // namespace

void edit_audit_trail(Shell& shell, ControlElement& element, TrailEntry entry) {
    AuditTrailEditor(shell, element).run(entry);
}

}  // namespace moxten
