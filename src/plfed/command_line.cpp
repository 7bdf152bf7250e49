#include "plfed/command_line.h"

#include "common/text.h"

namespace moxten {

CommandLine parse_command_line(std::span<const std::string> arguments) {
    constexpr std::size_t max_argument_length = 31;
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (!argument.starts_with('-')) {
            line.command_line_name = copy_bounded(argument, max_argument_length);
            continue;
        }
        const char option = argument.size() > 1 ? argument[1] : ' ';
        switch (upper_case(option)) {
            case 'E': line.allow_expanded_memory = false; break;
            case 'M': line.allow_mouse = false; break;
            case 'S': line.macro_letters += static_cast<char>(argument[2] & 0x7F); break;
            default: line.unknown_option = option; return line;
        }
    }
    return line;
}

}  // namespace moxten
