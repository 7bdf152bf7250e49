// The settings file MOXTEN.INI, and the lists of files that the parts menu offers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/attributes.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace moxten {

// A `path` or a library here is put directly in front of a file name: no separator is added.
struct PartsLibraryEntry {
    std::string menu_text;  // the name, padded, with "->" behind it
    std::string path;
};

// One preset of the "standard lines:" menu.
struct LineMenuEntry {
    std::string name;
    LineAttributes line;
    float arrowhead_size = 0.0F;
};

struct Settings {
    std::vector<PartsLibraryEntry> parts_libraries;
    std::vector<LineMenuEntry> line_presets;
    std::string groups_library;
    std::string macros_library;
    LineStyleTable line_styles = default_line_styles;
    int graphics_mode_code = 0;  // 0 to detect the mode
    double mm_per_pixel = 0.26;
    Palette palette = {0x000000, 0xFF0000, 0xFFFF00, 0x00E500, 0xA8A8FF, 0xFF00FF, 0x00FFFF, 0xA8A8A8,
                       0x54A854, 0x545454, 0xFFA800, 0xA85400, 0x54A800, 0x00FFA8, 0xFFA8FF, 0xFFFFFF};
};

// A line that breaks a rule is passed over without a word.
Settings parse_settings(std::string_view text);

// The defaults when there is no settings file.
Settings read_settings_file(const Files& files);

// The sorted names of the files that `path` + "*" + `extension` matches.
std::vector<std::string> list_files_by_extension(const Files& files, std::string_view extension,
                                                 std::string_view path = {});

// The results files, then the parts, then the borders.
std::vector<std::string> list_local_files(const Files& files);

}  // namespace moxten
