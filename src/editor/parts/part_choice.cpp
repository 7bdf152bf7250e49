/*
 * Turns menu choices into a file name and leaves the matching directory in the editor state. In
 * the main menu, first_library and the values below it open the libraries, a number within the
 * list is a local file, 0 cancels, and anything else asks for a typed name. A library shows a
 * second menu, read by the same rule but without further libraries.
 */
#include "editor/parts/part_choice.h"

#include <vector>

#include "common/text.h"
#include "shell/input/prompts.h"
#include "shell/menus/popup.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr int cancelled = 0;

std::optional<std::string> ask_part_name(Shell& shell) {
    const auto answer = ask_text_or_quit(shell, 2, "Enter the part file name: ");
    if (!answer) return std::nullopt;
    // The cut comes before the extension is added, so the complete name can exceed
    // max_text_length.
    return with_default_extension(upper_case(trim_to_length(*answer, max_text_length)), ".PAR");
}

// The names have the values 1, 2, 3 and so on.
std::optional<std::string> chosen_name(Shell& shell, int choice, const std::vector<std::string>& names) {
    if (choice == cancelled) return std::nullopt;
    return choice > 0 && choice <= std::ssize(names) ? names[choice - 1] : ask_part_name(shell);
}

std::optional<std::string> choose_from_library(Shell& shell, const PartsLibraryEntry& library) {
    shell.state.part_directory = library.path;
    // Works on a copy, so the names of one library do not pile up in the shared menu.
    Menu menu = shell.state.menus.library_parts_menu;
    std::vector<std::string> names;
    for (const std::string_view extension : {".PAR", ".BOR", ".DRA"}) {
        for (const std::string& name : list_files_by_extension(shell.host.files(), extension, library.path)) {
            // The position counts from 0 and the value from 1: the third name goes to position 2
            // with value 3, and chosen_name() finds it at names[2].
            const int listed = static_cast<int>(names.size());
            menu.insert_menu_item(listed, {name, listed + 1});
            names.push_back(name);
        }
    }
    return chosen_name(shell, choose(shell, menu, {.preview = Preview::PART_FILE, .on_close = cancelled}),
                       names);
}

}  // namespace

std::optional<std::string> choose_part_file(Shell& shell) {
    EditorState& state = shell.state;
    // Local files and names typed from the main menu are looked up with this empty directory; a
    // library sets its own path.
    state.part_directory.clear();
    const int choice = choose(shell, state.menus.parts_menu, {.on_close = cancelled});
    // Libraries count downwards: first_library itself gives index 0, and the value one lower gives
    // 1.
    const int library = first_library - choice;
    if (library >= 0 && library < std::ssize(state.settings.parts_libraries)) {
        return choose_from_library(shell, state.settings.parts_libraries[library]);
    }
    return chosen_name(shell, choice, state.local_files);
}

}  // namespace moxten
