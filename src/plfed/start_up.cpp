/*
 * Builds the Shell in stages and then loads a drawing into it. The folder is entered first, since
 * the settings, the list of local files and the drawing are all looked up through the host's
 * files. Until the Shell exists a failure has to undo its own steps; afterwards shutdown_hardware
 * does it. A null result ends the editor, while a folder that cannot be entered is thrown as
 * MissingFolder.
 */
#include "plfed/start_up.h"

#include "dialogs/saving.h"
#include "model/file/reader.h"
#include "plfed/shutdown.h"
#include "render/device/graphics_setup.h"
#include "shell/input/prompts.h"
#include "shell/screen/messages.h"

namespace moxten {
namespace {

constexpr std::string_view program_title = "MOXTEN 1.0";

std::unique_ptr<Shell> init_hardware(Host& host, const CommandLine& line, ShellObserver* observer) {
    ShellSetup setup = {.settings = read_settings_file(host.files()), .observer = observer};
    if (line.allow_expanded_memory) setup.fonts.load_bitmap_fonts(host.expanded_memory());
    Screen* screen = init_graphics_mode(host, setup.settings.graphics_mode_code);
    if (screen == nullptr) {
        // No Shell owns the fonts yet, so shutdown_hardware cannot release them and it is done
        // here.
        setup.fonts.release_bitmap_fonts(host.expanded_memory());
        return nullptr;
    }
    // Either reason only switches to pointing by keyboard; the start goes on.
    if (!line.allow_mouse || !host.has_mouse()) {
        host.write_output("\n Mouse driver not loaded \n");
        setup.pointing = PointingDevice::KEYBOARD;
    }
    return std::make_unique<Shell>(host, *screen, std::move(setup));
}

void open_titled_window(Shell& shell, std::string_view title) {
    draw_message_area(shell);
    shell.messages.show_window_title(title);
}

// Two pixels to the millimetre, with the origin at the lower left.
void set_initial_view(DrawingGlobals& drawing) {
    View& view = drawing.view;
    // With 0.25 mm to the pixel the scale is 1 / (0.25 * 2) = 2. The centre is computed from this
    // scale, and update_view_transform comes last, when all the fields are set.
    view.drawing_scale = 1.0 / (view.mm_per_pixel * 2.0);
    view.centre = view.world_size() * view.drawing_scale * 0.5;
    drawing.extents.max = view.world_size();
    view.update_view_transform();
}

// The local files have the values 1, 2 and so on.
void fill_parts_menu(EditorState& state) {
    // The value of an item tells its kind: local files count up from 1, libraries count down from
    // first_library, and 0 is cancel. Three libraries get first_library, first_library - 1 and
    // first_library - 2.
    Menu& menu = state.menus.parts_menu;
    if (!state.settings.parts_libraries.empty()) menu.prepend_menu_item(heading("library parts:"));
    int count = 0;
    for (const PartsLibraryEntry& library : state.settings.parts_libraries) {
        // The rising position keeps the libraries in the order of the settings.
        menu.insert_menu_item(count, {library.menu_text, first_library - count, MenuStyle::LIBRARY});
        ++count;
    }
    count = 0;
    for (const std::string& name : state.local_files) menu.append_menu_item({name, ++count});
    menu.append_menu_item(heading("other action:"));
    menu.append_menu_item({"type in name", type_in_name});
    menu.append_menu_item({"cancel", 0});
}

void enter_folder(Host& host, const std::string& folder) {
    // An empty folder means to stay in the current one.
    if (!folder.empty() && !host.files().enter_directory(folder)) throw MissingFolder(folder);
}

void read_whole_drawing(Shell& shell, std::string_view name, std::string_view text) {
    // When the check refuses, the drawing stays as it was, and load_drawing still returns true.
    if (!check_memory_for_file(name, text.size(), shell.host.free_memory(), shell.listener())) return;
    read_drawing_file(shell.drawing, text, READ_FULL, shell.read_context());
    shell.drawing.view.update_view_transform();
}

}  // namespace

std::unique_ptr<Shell> initialize_program(Host& host, const CommandLine& line, ShellObserver* observer) {
    enter_folder(host, line.folder);
    std::unique_ptr<Shell> shell = init_hardware(host, line, observer);
    if (!shell) return nullptr;
    open_titled_window(*shell, program_title);
    // Nothing before this waits for the user, and the message area can now tell which macro plays.
    for (const char letter : line.macro_letters) shell->player.start_command_line_macro(letter);
    shell->messages.show_status_word("MOXTEN");
    set_initial_view(shell->drawing);

    EditorState& state = shell->state;
    state.local_files = list_local_files(host.files());
    fill_parts_menu(state);
    // Only the presence of the variable counts here, not its value. Without it
    // finish_and_write_batch never writes the batch file.
    state.simulator_dir_set = host.environment("NVDIR").has_value();
    if (!state.simulator_dir_set) state.menus.execute_menu.disable_menu_item(0);

    // The editor does not run without the store for audit lines. The message is acknowledged
    // before shutdown_hardware, while the screen can still show it.
    if (!shell->audit_lines.is_open()) {
        beep(*shell);
        acknowledge_message(*shell, Message::AUDIT_TEMP_FILE);
        shutdown_hardware(*shell);
        return nullptr;
    }
    shell->pointer.set_pointer_position({0, 0});
    shell->drawing.attributes.load_mode_settings();
    return shell;
}

bool load_drawing(Shell& shell, std::string_view given_name) {
    const std::optional<std::string> path = given_name.empty()
                                                ? ask_text_or_quit(shell, 1, "Enter the drawing file name: ")
                                                : std::string(given_name);
    if (!path) return false;
    // A name from the command line has lost its folder already, so splitting it again gives an
    // empty one and enter_folder does nothing. A typed name gets its folder entered here.
    const DrawingPath given = split_drawing_path(*path);
    enter_folder(shell.host, given.folder);
    const std::string name = drawing_file_name(given.name);
    shell.state.drawing_name = name;

    const Files& files = shell.host.files();
    if (const auto text = files.read_text(name)) {
        shell.messages.show_message(2, Align::CENTRED, "MOXTEN - Existing drawing: " + name);
        shell.messages.show_window_title(name);
        read_whole_drawing(shell, name, *text);
        return true;
    }
    // Reached only when there is no text under the drawing's name. Without an environment file
    // either, the new drawing starts with nothing read.
    if (const auto text = files.read_text(environment_file)) {
        read_whole_drawing(shell, environment_file, *text);
    }
    shell.messages.show_window_title(name + " (new)");
    return true;
}

std::unique_ptr<Shell> start_and_load(Host& host, const CommandLine& line) {
    std::unique_ptr<Shell> shell = initialize_program(host, line);
    // The || returns a null shell as it is, before load_drawing could dereference it.
    if (!shell || load_drawing(*shell, line.command_line_name)) return shell;
    shutdown_hardware(*shell);
    return nullptr;
}

}  // namespace moxten
