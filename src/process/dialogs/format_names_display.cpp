/*
 * Writes the names of all result formats as drawing text to a temporary file and merges that text
 * into the drawing in place of the earlier names. The checks on the file come before the questions
 * to the user, and the old names are deleted once the new file is written, so a refusal or a
 * failed write leaves the drawing as it was. A pair of part markers named after the file encloses
 * what was merged, and by that name the next run finds it.
 */
#include "process/dialogs/format_names_display.h"

#include <optional>

#include "common/text.h"
#include "dialogs/drawing_layers.h"
#include "model/constructors.h"
#include "model/deletion.h"
#include "model/file/reader.h"
#include "process/dialogs/shell_flowsheet.h"
#include "process/generator/report.h"
#include "shell/input/prompts.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"

namespace moxten {
namespace {

// Names both the file and the part in the drawing, so a change would leave the names in existing
// drawings unrecognised.
constexpr std::string_view names_file = "SHOWNAME.TMP";
constexpr double max_reposition = 100.0;

void refuse_names_file(Shell& shell) {
    beep(shell);
    acknowledge_message(shell, Message::NAMES_TEMP_FILE);
}

// Deletes the first match and returns at once, because the deletion changes the items that the
// loop is walking through.
void delete_old_names(Shell& shell) {
    for (DrawItem* marker : shell.drawing.elements.items.of_kind(ITEM_PART_MARKER)) {
        if (!has_prefix_nocase(names_file, marker->as<PartMarker>().body->name)) continue;
        delete_draw_item(shell.drawing, shell.listener(), *marker);
        return;
    }
}

void merge_names(Shell& shell, std::string_view text) {
    if (!check_memory_for_file(names_file, text.size(), shell.host.free_memory(), shell.listener())) return;
    DrawingGlobals& drawing = shell.drawing;
    drawing.first_point = drawing.second_point = {};
    // The start marker must come before the read and the end marker after it, so that the items
    // read lie between them.
    DrawItem& start = create_part_marker(drawing.elements, names_file);
    read_drawing_file(drawing, text, READ_MERGE, shell.read_context());
    create_part_marker(drawing.elements, start);
}

}  // namespace

void display_format_names(Shell& shell) {
    if (!has_result_formats(shell.drawing.elements.items)) {
        show_numbered_message(shell, 2, Align::LEFT, Message::NO_FORMATS);
        return;
    }
    shell.messages.show_status_word("show names");
    const Files& files = shell.host.files();
    // The user's own drawing must not be overwritten if it bears the name of the temporary file.
    if (!files.can_write(names_file) || files.same_file(names_file, shell.state.drawing_name)) {
        refuse_names_file(shell);
        return;
    }

    const int layer = ask_layer_for(shell, "display names");
    const double reposition = ask_real(shell, "text reposition as a multiple of names text height (0 = none)",
                                       0.0, -max_reposition, max_reposition);
    const Report names = write_format_names(flowsheet_of(shell), layer, reposition);
    // Complaints have to be acknowledged but do not stop the names from being shown.
    for (const std::string& complaint : names.complaints) acknowledge_message(shell, complaint);
    if (files.write(names_file, names.text) != WriteResult::WRITTEN) {
        refuse_names_file(shell);
        return;
    }

    delete_old_names(shell);
    merge_names(shell, names.text);
    shell.drawing.drawing_changed = true;
    repaint_drawing(shell);
}

int ask_layer_for(Shell& shell, std::string_view purpose) {
    const std::string subject = std::string(purpose) + " layer = ";
    while (true) {
        if (const auto layer = leading_layer(ask_text(shell, 3, "enter new " + subject))) {
            shell.messages.show_message(2, Align::LEFT, subject + std::to_string(*layer));
            return *layer;
        }
        complain(shell, Message::LAYER_NOT_VALID);
    }
}

}  // namespace moxten
