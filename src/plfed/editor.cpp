/*
 * Takes the editor from its arguments to an exit code: parse, start and load, loop, finish. An
 * unknown option is answered before start_and_load, while the display is still untouched. Three
 * kinds of exception end in a message and a code of their own.
 */
#include "plfed/editor.h"

#include "common/text.h"
#include "plfed/main_loop.h"
#include "plfed/shutdown.h"
#include "plfed/start_up.h"

namespace moxten {
namespace {

constexpr int unknown_option_code = 1;
constexpr int missing_folder_code = 1;
constexpr int no_input_code = 2;

int give_up(Host& host, const std::string& reason, int code) {
    // Text mode comes first, so that the message does not go to a graphics screen.
    host.restore_text_mode();
    host.write_error(reason + "\n");
    return code;
}

}  // namespace

// The shell is destroyed here with the temporary result, once its exit code has been read.
int run_editor(Host& host, std::span<const std::string> arguments) {
    return run_editor_to_the_end(host, arguments).exit_code;
}

FinishedEditor run_editor_to_the_end(Host& host, std::span<const std::string> arguments) {
    const CommandLine line = parse_command_line(arguments);
    if (line.unknown_option) {
        host.write_output(formatted("*** unknown option '%c' ***\n", *line.unknown_option));
        return {.exit_code = unknown_option_code};
    }
    try {
        std::unique_ptr<Shell> shell = start_and_load(host, line);
        // A null shell, as after a window closed at the prompt for the name, ends with code 0.
        if (!shell) return {};
        const int exit_code = finish_and_write_batch(*shell, main_menu_loop(*shell));
        return {exit_code, std::move(shell)};
    } catch (const InputExhausted& error) {
        // The throw has already destroyed the shell of the try block, so the handlers have only
        // the host to work with.
        return {.exit_code = give_up(host, std::string("plfed: ") + error.what(), no_input_code)};
    } catch (const MissingFolder& error) {
        return {.exit_code = give_up(host, error.what(), missing_folder_code)};
    } catch (const ExpandedMemoryError& error) {
        // Said where the program's own lines go, on a line of its own.
        host.restore_text_mode();
        host.write_output(std::string("\n") + error.what() + "\n");
        return {.exit_code = error.status()};
    }
}

}  // namespace moxten
