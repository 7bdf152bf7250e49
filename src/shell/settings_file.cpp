/*
 * Reads the settings text line by line into a Settings that starts out with its defaults, and
 * lists files by extension. Each line goes to read_line, which finds a key in it and passes the
 * text behind the key to that key's reader. A reader checks its values before it stores them, so a
 * bad line leaves the earlier setting in place. Presets and parts libraries add up, while for the
 * other settings a later valid line replaces an earlier one.
 */
#include "shell/settings_file.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "common/file_names.h"
#include "common/numbers.h"
#include "common/text.h"

namespace moxten {
namespace {

constexpr std::size_t max_line_length = 79;
constexpr std::size_t max_library_name_length = 13;
constexpr std::size_t max_path_length = 30;
constexpr std::size_t last_palette_line = 17;

bool fits(FirstWord word, std::size_t max_length) {
    return word.text.size() >= 2 && word.text.size() <= max_length;
}

std::optional<std::string> next_path(std::string_view line) {
    const FirstWord path = first_word(line);
    // A path with nothing behind it may have 31 characters, otherwise 30.
    if (!fits(path, path.rest.empty() ? max_path_length + 1 : max_path_length)) return std::nullopt;
    return std::string(path.text);
}

void read_parts_library(Settings& settings, const std::string& values) {
    const FirstWord name = first_word(values);
    const auto path = next_path(name.rest);
    if (!fits(name, max_library_name_length) || !path) return;
    std::string menu_text(name.text);
    // The name is at most 13 long here, so this only pads: a name of 5 characters gets 8 blanks,
    // and the arrows line up in the menu.
    menu_text.resize(max_library_name_length, ' ');
    settings.parts_libraries.push_back({menu_text + "->", *path});
}

void read_groups_library(Settings& settings, const std::string& values) {
    settings.groups_library = next_path(values).value_or(settings.groups_library);
}

void read_macros_library(Settings& settings, const std::string& values) {
    settings.macros_library = next_path(values).value_or(settings.macros_library);
}

void read_line_menu(Settings& settings, const std::string& values) {
    const FirstWord name = first_word(values);
    short style = 0;
    short colour = 0;
    short layer = 0;
    double width = 0.0;
    double arrowhead = 0.0;
    // The rest of the line is a view without a terminator, and sscanf needs one, hence the copy.
    // All five numbers must be there, or the preset is dropped.
    if (!fits(name, max_name_length) || std::sscanf(std::string(name.rest).c_str(), "%hd%hd%hd%lf%lf", &style,
                                                    &colour, &layer, &width, &arrowhead) != 5) {
        return;
    }
    settings.line_presets.push_back(
        {std::string(name.text), {style, colour, layer, stored(width)}, stored(arrowhead)});
}

void read_line_style(Settings& settings, const std::string& values) {
    constexpr std::size_t bits = 16;
    int style = 0;
    if (std::sscanf(values.c_str(), "%d", &style) != 1 || style < 1 || style > last_line_style) return;
    const std::size_t quote = values.find('"');
    // The first character that is neither dash nor blank must be the closing quote, exactly 16
    // places on. When there is none, the search gives npos, and the test ends before the index is
    // used.
    if (quote == std::string::npos || values.find_first_not_of("- ", quote + 1) != quote + bits + 1 ||
        values[quote + bits + 1] != '"') {
        return;
    }
    std::uint16_t pattern = 0;
    // The first character becomes the highest bit, a dash counting as 1: four dashes, four blanks,
    // four dashes and four blanks give 0xF0F0.
    for (const char c : values.substr(quote + 1, bits)) pattern = pattern * 2 + (c == '-' ? 1 : 0);
    settings.line_styles[style - 1] = pattern;
}

void read_graphics_mode(Settings& settings, const std::string& values) {
    int code = 0;
    // A 0 is ignored, so it cannot undo a code from an earlier line.
    if (std::sscanf(values.c_str(), "%d", &code) == 1 && code != 0) settings.graphics_mode_code = code;
}

void read_mm_per_pixel(Settings& settings, const std::string& values) {
    double size = 0.0;
    int code = 0;
    // The code is optional, so one number is enough; an empty line gives EOF, which is below 1 as
    // well.
    if (std::sscanf(values.c_str(), "%lf%d", &size, &code) < 1) return;
    // A size out of range is skipped, but the code behind it still counts.
    if (size >= 0.05 && size <= 5.0) settings.mm_per_pixel = size;
    if (code != 0) settings.graphics_mode_code = code;
}

void read_colour(Settings& settings, const std::string& values) {
    int index = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
    if (std::sscanf(values.c_str(), "%d%d%d%d", &index, &red, &green, &blue) != 4) return;
    if (index < 0 || index >= std::ssize(settings.palette)) return;
    // The factor lies just above 2.55 so that 100 percent truncates to 255; 50 percent gives 127.
    // The mask keeps each level within its own byte, so the line "1 100 50 0" stores 0xFF7F00 at
    // index 1.
    const auto level = [](int percent) { return truncate_to_int(percent * 2.551) & 0xFF; };
    settings.palette[index] = level(red) << 16 | level(green) << 8 | level(blue);
}

struct SettingsKey {
    std::string_view key;
    void (*read)(Settings&, const std::string& values);
};

// In the order in which a line is searched for them.
constexpr std::array<SettingsKey, 8> settings_keys = {{
    {"PARTS_LIBRARY", read_parts_library},
    {"GROUPS_LIBRARY", read_groups_library},
    {"MACROS_LIBRARY", read_macros_library},
    {"LINE_MENU", read_line_menu},
    {"LINE_STYLE", read_line_style},
    {"GRAPHICS_MODE", read_graphics_mode},
    {"MM_PER_PIXEL", read_mm_per_pixel},
    {"COLOR", read_colour},
}};

void read_line(Settings& settings, const std::string& line, std::size_t number) {
    // The key may stand anywhere in the line, and the first match in table order decides. If its
    // reader then rejects the values, no other key is tried.
    for (const auto& [key, read] : settings_keys) {
        if (const auto at = find_substring(key, line)) return read(settings, line.substr(*at + key.size()));
    }
    // Without keys, the file is the size of a pixel followed by the palette.
    if (number == 1) {
        read_mm_per_pixel(settings, line);
    } else if (number <= last_palette_line) {
        read_colour(settings, line);
    }
}

}  // namespace

Settings parse_settings(std::string_view text) {
    Settings settings;
    std::size_t number = 0;
    for (const std::string_view line : split_lines(text)) {
        read_line(settings, copy_bounded(line, max_line_length), ++number);
    }
    return settings;
}

Settings read_settings_file(const Files& files) {
    // A file that gives no text is parsed as an empty one, which leaves each default as it is.
    return parse_settings(files.read_text("MOXTEN.INI").value_or(""));
}

std::vector<std::string> list_files_by_extension(const Files& files, std::string_view extension,
                                                 std::string_view path) {
    const std::string stem = upper_case(own_name(path));
    // What precedes the file name is the directory: "LIB\pu" lists "LIB\" and keeps the names that
    // start with "PU". The match is case-sensitive against the upper-case stem, and an empty path
    // keeps every name.
    std::vector<std::string> names = files.list(path.substr(0, path.size() - stem.size()), extension);
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(stem); });
    return names;
}

std::vector<std::string> list_local_files(const Files& files) {
    std::vector<std::string> names;
    for (const std::string_view extension : {".RES", ".PAR", ".BOR"}) {
        const std::vector<std::string> group = list_files_by_extension(files, extension);
        // Appending group by group keeps the order of the extensions; the list as a whole is not
        // sorted.
        names.insert(names.end(), group.begin(), group.end());
    }
    return names;
}

}  // namespace moxten
