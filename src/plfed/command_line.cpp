/*
 * Turns the arguments into a CommandLine without touching a file or the display. They are read
 * from left to right: options set flags or collect macro letters, and an argument without a
 * leading '-' is split into folder and name, a later one replacing both parts of an earlier one.
 */
#include "plfed/command_line.h"

#include <algorithm>

#include "common/text.h"

namespace moxten {

DrawingPath split_drawing_path(std::string_view given) {
    // With "C:\work/jobs/plant" the '\' is dealt with first and leaves "work/jobs/plant", so the
    // folder is "work/jobs" and the name "plant".
    const std::size_t backslash = given.rfind('\\');
    if (backslash != std::string_view::npos) given.remove_prefix(backslash + 1);
    const std::size_t slash = given.rfind('/');
    if (slash == std::string_view::npos) return {.name = std::string(given)};
    return {.folder = std::string(given.substr(0, std::max<std::size_t>(slash, 1))),
            .name = std::string(given.substr(slash + 1))};
}

CommandLine parse_command_line(std::span<const std::string> arguments) {
    constexpr std::size_t max_name_length = 31;
    CommandLine line;
    for (const std::string& argument : arguments) {
        if (!argument.starts_with('-')) {
            DrawingPath path = split_drawing_path(argument);
            line.folder = std::move(path.folder);
            line.command_line_name = copy_bounded(path.name, max_name_length);
            continue;
        }
        // A lone '-' gives a blank here, which ends as an unknown option.
        const char option = argument.size() > 1 ? argument[1] : ' ';
        switch (upper_case(option)) {
            case 'E': line.allow_expanded_memory = false; break;
            case 'M': line.allow_mouse = false; break;
            case 'S': line.macro_letters += static_cast<char>(argument[2] & 0x7F); break;
            // Reading stops at once, so the arguments behind this one have no effect.
            default: line.unknown_option = option; return line;
        }
    }
    return line;
}

}  // namespace moxten
