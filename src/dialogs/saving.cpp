#include "dialogs/saving.h"

#include <vector>

#include "common/file_names.h"
#include "common/text.h"
#include "dialogs/simulator_text_screen.h"
#include "model/file/writer.h"
#include "shell/input/prompts.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr std::string_view backup_file = "BACKUP.DRA";

// The lines at the head of a text that begin with TT or TB. Nothing when the text is only the start of a file
// and they might go on behind it.
std::optional<std::vector<std::string>> leading_lines(std::string_view text, bool is_whole) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos && !is_whole) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        if (!line.starts_with("TT") && !line.starts_with("TB")) return lines;
        lines.emplace_back(line);
        text.remove_prefix(std::min(end, text.size() - 1) + 1);
    }
    return is_whole ? std::optional(lines) : std::nullopt;
}

std::vector<std::string> read_leading_lines(const Files& files, std::string_view drawing_name) {
    const std::string_view name = files.exists(drawing_name) ? drawing_name : environment_file;
    for (const std::size_t most : {simulator_text_first_look, std::string::npos}) {
        const std::optional<std::string> start = files.read_bytes(name, most);
        if (!start) break;
        const bool is_whole = start->size() < most || start->find(end_of_text) != std::string::npos;
        if (auto lines = leading_lines(as_text(*start), is_whole)) return *lines;
    }
    return {};
}

// A backup never takes the place of the drawing that is being edited. A file under a second name is no such
// case: it is always replaced, never rewritten, so its other name keeps what it holds.
bool keeps_backup(Shell& shell, const std::string& name) {
    const Files& files = shell.host.files();
    return files.exists(name) && !files.writes_same_file(name, backup_file) &&
           !files.writes_same_file(shell.state.drawing_name, backup_file);
}

bool make_backup(Shell& shell, const std::string& name) {
    const std::optional<WriteResult> result = shell.host.files().copy(name, backup_file, Durability::SYNCED);
    if (!result) {
        report_write_failure(shell, WriteResult::CANNOT_OPEN, "drawing: " + name);
        return false;
    }
    if (*result != WriteResult::WRITTEN) report_write_failure(shell, *result, "backup drawing BACKUP.DRA");
    return *result == WriteResult::WRITTEN;
}

// The drawing's new file, whole and synced beside the old one, which it has not yet replaced. Nothing when
// that fails, which is reported.
std::optional<ReplacingFile> write_drawing(Shell& shell, const std::string& name, SimulatorTextLines lines) {
    const auto failed = [&](WriteResult result) {
        report_write_failure(shell, result, "drawing: " + name);
        return std::nullopt;
    };
    const Files& files = shell.host.files();
    if (!files.can_write(name)) return failed(WriteResult::CANNOT_OPEN);

    std::vector<std::string> leading = read_leading_lines(files, shell.state.drawing_name);
    if (lines == SimulatorTextLines::EDIT) leading = edit_simulator_text(shell, std::move(leading));

    const auto records = write_drawing_records(shell.drawing, shell.audit_lines);
    if (!records) return failed(WriteResult::CANNOT_WRITE);
    std::optional<ReplacingFile> file = files.start_writing(name);
    if (!file) return failed(WriteResult::CANNOT_OPEN);
    for (const std::string& line : leading) {
        file->append(line);
        file->append("\n");
    }
    file->append(*records);
    if (file->complete(Durability::SYNCED) != WriteResult::WRITTEN) return failed(WriteResult::CANNOT_WRITE);
    return file;
}

UpdateResult update(Shell& shell, const std::string& name, SimulatorTextLines lines) {
    return save_drawing(shell, name, lines) ? UpdateResult::SAVED : UpdateResult::SAVE_FAILED;
}

UpdateResult save_under_new_name(Shell& shell, NewName new_name) {
    const auto answer = ask_text_or_quit(shell, 2, "Enter the new drawing file name: ");
    if (!answer) return UpdateResult::RETURN_TO_DRAWING;
    const std::string name = drawing_file_name(*answer);
    if (!may_overwrite(shell, name)) return UpdateResult::OVERWRITE_REFUSED;
    const UpdateResult result = update(shell, name, SimulatorTextLines::COPY);
    if (result == UpdateResult::SAVED && new_name == NewName::RENAMES_THE_DRAWING) {
        shell.state.drawing_name = name;
        shell.messages.show_window_title(name);
    }
    return result;
}

}  // namespace

std::string drawing_file_name(std::string_view typed, std::string_view extension) {
    return with_default_extension(upper_case(typed.substr(0, max_file_name_length)), extension);
}

bool may_overwrite(Shell& shell, const std::string& name) {
    return !shell.host.files().exists(name) ||
           has_prefix_nocase(
               "Y",
               ask_text_or_quit(shell, 2, name + " already exists.  Overwrite? Yes or No: ").value_or("N"));
}

// What follows clears the message lines, so the popup makes sure that it was read.
void report_write_failure(Shell& shell, WriteResult result, const std::string& what) {
    const std::string text = (result == WriteResult::CANNOT_OPEN ? "Cannot open " : "Cannot write ") + what;
    shell.messages.show_message(3, Align::CENTRED, text);
    acknowledge_message(shell, text);
}

// The old file becomes the backup only once the new one is whole, so that a failure before the new one takes
// its place leaves the drawing and the backup as they were.
bool save_drawing(Shell& shell, const std::string& name, SimulatorTextLines lines) {
    shell.messages.show_status_word("updating");
    const bool backs_up = keeps_backup(shell, name);
    if (backs_up) {
        shell.messages.show_message(2, Align::CENTRED, "existing " + name + " being saved as BACKUP.DRA");
        if (!shell.host.files().can_write(backup_file)) {
            report_write_failure(shell, WriteResult::CANNOT_OPEN, "backup drawing BACKUP.DRA");
            return false;
        }
    }
    std::optional<ReplacingFile> drawing = write_drawing(shell, name, lines);
    if (!drawing || (backs_up && !make_backup(shell, name))) return false;
    if (drawing->commit(Durability::SYNCED) != WriteResult::WRITTEN) {
        report_write_failure(shell, WriteResult::CANNOT_WRITE, "drawing: " + name);
        return false;
    }
    shell.drawing.drawing_changed = false;
    return true;
}

void show_menu_prompt(Shell& shell) {
    shell.messages.show_message(3, Align::CENTRED, "use <middle mouse> to select menu item");
}

UpdateResult run_update_menu(Shell& shell, NewName new_name) {
    switch (choose(shell, shell.state.menus.update_menu)) {
        case 'U': return update(shell, shell.state.drawing_name, SimulatorTextLines::COPY);
        case 'E': return update(shell, shell.state.drawing_name, SimulatorTextLines::EDIT);
        case 'S': return save_under_new_name(shell, new_name);
        case 'Q': return UpdateResult::QUIT_WITHOUT_UPDATING;
        default: return UpdateResult::RETURN_TO_DRAWING;
    }
}

}  // namespace moxten
