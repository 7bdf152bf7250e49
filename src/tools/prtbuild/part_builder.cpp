/*
 * Turns the lines of a text file into the text records of a part file. convert_text_to_part reads
 * the input, derives the output name and takes the text settings from MOXTEN.ENV; write_part then
 * splits each line into groups and places each group by its line and column. Failures are thrown
 * as ToolFailure inside reporting_failure, so commit is reached only when the records have been
 * written.
 */
#include "tools/prtbuild/part_builder.h"

#include "common/file_names.h"
#include "common/text.h"
#include "model/file/records.h"

namespace moxten {
namespace {

constexpr std::size_t longest_base_name = 26;
constexpr std::size_t tab_width = 8;

// Stands unchanged when MOXTEN.ENV cannot be read or has no row that counts.
constexpr ModeSettings default_text_settings = {.text_colour = 6,
                                                .text_layer = 6,
                                                .text_height = 2.54001,
                                                .text_width = 2.54001,
                                                .text_line_spacing = 10.0 / 6.0};

// The last row of the nonprocess mode counts, wherever in the file it stands.
ModeSettings read_text_settings(const Files& files) {
    ModeSettings settings = default_text_settings;
    DrawingGlobals defaults;
    defaults.attributes.slot(DrawingMode::NONPROCESS) = settings;
    RecordParser parser(defaults);
    parser.parse("S");

    const std::string environment = files.read_text("MOXTEN.ENV").value_or("");
    for (const std::string_view line : split_lines(environment)) {
        if (!line.starts_with(" 1")) continue;
        const Record parsed = parser.parse(line);
        // A line that starts with " 1" but parses to another kind of record leaves the settings as
        // they are.
        if (const auto* row = std::get_if<record::ModeRow>(&parsed)) settings = row->settings;
    }
    return settings;
}

// Words that stand one blank apart, as far as they fit into one text.
struct Group {
    std::size_t column = 0;
    std::string text;
};

// A single blank stays inside a group; two blanks or a tab end it. "AB C  D" gives "AB C" at
// column 0 and "D" at column 6.
std::vector<Group> groups_of(std::string_view line) {
    std::vector<Group> groups;
    std::size_t column = 0;
    std::size_t blanks = 0;  // since the last character of the group
    bool group_open = false;
    for (const char c : line) {
        if (c == '\t') {
            group_open = false;
        } else if (c == ' ') {
            if (++blanks > 1) group_open = false;
        } else {
            // The blanks held back and the new character must fit together, so no text grows
            // beyond max_text_length. A word that runs over goes on in a new group at its own
            // column.
            if (group_open && groups.back().text.size() + blanks < max_text_length) {
                groups.back().text.append(blanks, ' ') += c;
            } else {
                groups.push_back({column, {c}});
            }
            group_open = true;
            blanks = 0;
        }
        // A tab moves on to the next multiple of 8: from column 3 it adds 5, from column 8 it adds
        // 8.
        column += c == '\t' ? tab_width - column % tab_width : 1;
    }
    return groups;
}

void write_part(std::string_view text, const ModeSettings& settings, OutputFile& output) {
    const auto write = [&](const Record& record) {
        std::string line;
        append_record(line, record);
        output.append(line);
    };
    const Point along = direction(settings.text_angle);

    write(record::Texts{});
    Point origin;
    for (const std::string_view line : split_lines(text)) {
        for (const Group& group : groups_of(line)) {
            const Point position = origin + along * (settings.text_width * static_cast<double>(group.column));
            write(record::Text{{position, settings.text_height, settings.text_width, settings.text_angle},
                               settings.text_colour,
                               settings.text_layer,
                               TagType::NAME,
                               group.text});
        }
        // Lines without words move the origin too, which keeps blank lines as gaps.
        origin += settings.line_feed();
    }
}

std::string part_file_name(const std::string& input) {
    const std::string base = without_extensions(input);
    // The output name of such an input could be the input itself.
    if (input.substr(base.size()).starts_with(".PAR")) throw ToolFailure(input + " is a .PAR file");
    if (own_name(base).size() > longest_base_name) throw ToolFailure(input + " too long");
    return base + ".PAR";
}

}  // namespace

int convert_text_to_part(const Invocation& call) {
    return reporting_failure(call.console, [&] {
        if (call.arguments.size() != 1) throw ToolFailure("Proper syntax: PRTBUILD filename.txt");
        const std::string& input = call.arguments.front();
        const auto text = call.files.read_text(input);
        if (!text) throw ToolFailure(input + " not found");

        const std::string name = part_file_name(input);
        OutputFile output(call, name, {input}, "Could not open " + name + " for write");
        write_part(*text, read_text_settings(call.files), output);
        output.commit(Durability::SYNCED);
    });
}

}  // namespace moxten
