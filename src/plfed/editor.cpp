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
    host.restore_text_mode();
    host.write_error(reason + "\n");
    return code;
}

}  // namespace

int run_editor(Host& host, std::span<const std::string> arguments) {
    const CommandLine line = parse_command_line(arguments);
    if (line.unknown_option) {
        host.write_output(formatted("*** unknown option '%c' ***\n", *line.unknown_option));
        return unknown_option_code;
    }
    try {
        const std::unique_ptr<Shell> shell = start_and_load(host, line);
        return shell ? finish_and_write_batch(*shell, main_menu_loop(*shell)) : 0;
    } catch (const InputExhausted& error) {
        return give_up(host, std::string("plfed: ") + error.what(), no_input_code);
    } catch (const MissingFolder& error) {
        return give_up(host, error.what(), missing_folder_code);
    } catch (const ExpandedMemoryError& error) {
        // Said where the program's own lines go, on a line of its own.
        host.restore_text_mode();
        host.write_output(std::string("\n") + error.what() + "\n");
        return error.status();
    }
}

}  // namespace moxten
