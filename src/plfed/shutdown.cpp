/*
 * Puts the display and the fonts back and, when the user leaves for the simulator, writes the
 * batch file that starts it. The exit code tells whether that file was written, so every failure
 * on the way to it gives 0.
 */
#include "plfed/shutdown.h"

#include <algorithm>
#include <optional>
#include <string>

#include "common/file_names.h"
#include "common/text.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// The text as one argument of a command. Nothing when it holds what a command interpreter acts on even
// between quotes.
std::optional<std::string> batch_argument(const std::string& text) {
    // The unsigned type keeps bytes from 0x80 up from counting as negative, and so as control
    // characters.
    const bool has_control = std::ranges::any_of(text, [](unsigned char c) { return c < ' '; });
    // A '\' at the end would stand right before the closing quote and could cancel it.
    if (has_control || text.find_first_of("\"%!$`") != std::string::npos || text.ends_with('\\')) {
        return std::nullopt;
    }
    // The name plant stays bare, while "my plant" and a path with '\' are quoted. An empty text
    // becomes a pair of quotes, or it would vanish from the command.
    const bool ordinary = !text.empty() && text[0] != '#' && text[0] != '~' &&
                          text.find_first_of(" &|<>^()[]{};,=*?'\\") == std::string::npos;
    return ordinary ? text : '"' + text + '"';
}

bool write_batch_file(Host& host, const std::string& data_file_name) {
    const auto directory = host.files().current_directory();
    if (!directory) return false;
    const std::string name(base_name(data_file_name));
    const auto name_argument = batch_argument(name);
    const auto directory_argument = batch_argument(*directory);
    // Both arguments are checked before anything is written, so a refusal leaves no half-made
    // command.
    if (!name_argument || !directory_argument) {
        host.write_error("norvake.bat not written: the name or the directory holds a command character\n");
        return false;
    }
    const std::string command = "runnorv " + *name_argument + " " + *directory_argument;
    if (host.files().write("norvake.bat", command) != WriteResult::WRITTEN) return false;
    host.write_output(
        formatted("To run NORVAKE with %s\\%s.DAT type NORVAKE\n", directory->c_str(), name.c_str()));
    return true;
}

}  // namespace

void shutdown_hardware(Shell& shell) {
    shell.host.restore_text_mode();
    shell.device.fonts.release_bitmap_fonts(shell.host.expanded_memory());
}

// Text mode is back before write_batch_file prints its lines. The && keeps that function from
// being called unless the batch file is wanted.
int finish_and_write_batch(Shell& shell, ExitState exit_state) {
    shell.recorder.stop_macro_recording();
    shutdown_hardware(shell);
    const bool wanted = shell.state.simulator_dir_set && exit_state == ExitState::LEAVE_AND_WRITE_BATCH;
    return wanted && write_batch_file(shell.host, shell.state.data_file_name) ? 1 : 0;
}

}  // namespace moxten
