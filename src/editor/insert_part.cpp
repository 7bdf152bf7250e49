/*
 * Brings a file from the part directory into the drawing at the first point. The kind is read from
 * the name and steers the rest: a plain part goes through the placing dialogue, results are
 * normalised and may have their texts shifted, and a drawing loses its part markers at the end. A
 * MovingPart holds the items from reading until put_down(); when no file is chosen or loaded, the
 * command returns before one is created, and the item list stays as it was.
 */
#include "editor/insert_part.h"

#include <optional>
#include <string>

#include "common/text.h"
#include "editor/naming.h"
#include "editor/parts/moving_part.h"
#include "editor/parts/part_choice.h"
#include "editor/parts/placement.h"
#include "editor/parts/results_file.h"
#include "editor/parts/stream_fitting.h"
#include "model/deletion.h"
#include "model/parts.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

enum class FileKind { PART, BORDER, DRAWING, RESULTS };

// The first match wins, and a name with none of the three extensions counts as a part.
FileKind kind_of(std::string_view name) {
    if (find_substring(".RES", name)) return FileKind::RESULTS;
    if (find_substring(".DRA", name)) return FileKind::DRAWING;
    return find_substring(".BOR", name) ? FileKind::BORDER : FileKind::PART;
}

// Gives what the file holds afterwards.
std::string compress_results_file(Shell& shell, const std::string& name, std::string text) {
    std::string normal = normalised_results(text);
    // A file that is normal already is not written again. When the write fails, the text goes on
    // as it was read, so the insertion still takes place.
    if (normal == text ||
        shell.host.files().write(shell.state.part_directory + name, normal) == WriteResult::WRITTEN) {
        return normal;
    }
    acknowledge_message(shell, "Error opening " + name + " for compression");
    return text;
}

// The user is told when there is nothing to insert.
std::optional<std::string> load_part_file(Shell& shell, const std::string& name) {
    const std::string path = shell.state.part_directory + name;
    std::optional<std::string> text = shell.host.files().read_text(path);
    if (!text) {
        acknowledge_message(shell, "file " + path + " not found");
        return std::nullopt;
    }
    // Comes before the memory check, so that the check sees the size of the text that will really
    // be read.
    if (kind_of(name) == FileKind::RESULTS) text = compress_results_file(shell, name, std::move(*text));
    if (!check_memory_for_file(name, text->size(), shell.host.free_memory(), shell.listener())) {
        return std::nullopt;
    }
    return text;
}

void put_down(Shell& shell, MovingPart& part, FileKind kind) {
    DrawingGlobals& drawing = shell.drawing;
    // The streams are cut before put_down() joins the part to them.
    cut_out_streams(drawing, shell.listener(), part);
    part.put_down();
    if (kind != FileKind::RESULTS) part.record_placement();
    for (const DrawItem* item : part.items()) shell.renderer.repaint_item(*item);

    if (kind == FileKind::DRAWING) {
        // Naming needs the end marker, so it is confined to the other branch, where the markers
        // still exist.
        delete_part_markers(drawing, shell.listener(), part.start());
    } else if (part.needs_names()) {
        drawing.second_point = part.name_point();
        naming_command(shell, end_marker(part.start()), "part");
    }
    // Set last, because naming moves both points. exit_point() uses values held in the part
    // itself, so it still works after the markers of a drawing are deleted.
    drawing.first_point = drawing.second_point = part.exit_point();
}

}  // namespace

void insert_part_command(Shell& shell, RepeatInsert& repeat) {
    DrawingGlobals& drawing = shell.drawing;
    shell.messages.show_status_word("insert");
    drawing.second_point = drawing.first_point;
    // A repeated insert takes the name from the first round, and the part_directory that was left
    // in the state with it.
    if (!repeat.active) {
        const auto chosen = choose_part_file(shell);
        if (!chosen) return;
        repeat.part_name = *chosen;
    }
    const auto text = load_part_file(shell, repeat.part_name);
    if (!text) return;

    const FileKind kind = kind_of(repeat.part_name);
    // Results are read with the origin as insertion point, so their coordinates are already those
    // of the drawing; the other kinds get the first point.
    MovingPart part(shell, repeat.part_name, *text, kind == FileKind::DRAWING ? READ_INSERT : READ_MERGE,
                    kind == FileKind::RESULTS ? Point{} : drawing.first_point);
    if (kind == FileKind::PART) place_part(shell, part, repeat);
    if (kind == FileKind::RESULTS) relocate_results(shell, part);
    put_down(shell, part, kind);
}

}  // namespace moxten
