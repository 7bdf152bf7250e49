/*
 * Reads the text of a group file in one pass: the ID of the first BLOCK line, then a variable for
 * each line with an ID up to ENDBLOCK.
 */
#include "process/group_file.h"

#include <algorithm>
#include <utility>

#include "common/attributes.h"
#include "common/text.h"
#include "process/simulator_text.h"

namespace moxten {
namespace {

std::string_view without_indent(std::string_view line) {
    // A blank line has no such character; the limit then gives an empty view instead of an
    // out-of-range error.
    return line.substr(std::min(line.find_first_not_of(" \t"), line.size()));
}

// The name behind the word ID; empty when the line has none.
std::string line_id(std::string_view line) {
    for (std::size_t place = 0; place < line.size(); ++place) {
        const std::string_view rest = line.substr(place);
        // Keeps the end of a longer word from counting, as in GRID=5.
        const bool starts_word = place == 0 || is_space(line[place - 1]);
        if (starts_word && (has_prefix_nocase("ID ", rest) || has_prefix_nocase("ID=", rest))) {
            return trim_to_length(leading_name(skip_blanks_and_equals(rest, 2)), max_text_length);
        }
    }
    return {};
}

}  // namespace

GroupFile read_group_file(std::string text) {
    GroupFile group;
    bool in_block = false;
    for (const std::string_view indented : split_lines(text)) {
        const std::string_view line = without_indent(indented);
        if (!in_block) {
            in_block = has_prefix_nocase("BLOCK", line);
            if (in_block) group.block_id = line_id(line);
        } else if (has_prefix_nocase("ENDBLOCK", line)) {
            break;
        } else if (std::string name = line_id(line); !name.empty()) {
            group.variables.push_back({std::move(name), has_prefix_nocase("NEW", line)});
        }
    }
    // Moved only after the loop, whose views may point into the text.
    group.text = std::move(text);
    return group;
}

}  // namespace moxten
