/*
 * Feeds whole settings texts to parse_settings and compares the resulting fields, first for a text
 * of bare numbers, then for lines with keys, then for lines that must leave the defaults as they
 * are. The last test lists files from a temporary folder instead.
 */
#include "shell/settings_file.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace moxten {
namespace {

using testing::ElementsAre;

TEST(SettingsFile, WithoutKeysItIsAPixelSizeAndSixteenColours) {
    std::string text = "0.3 18\n";
    for (int index = 0; index < 16; ++index) text += std::to_string(index) + " 100 0 50\n";
    // The seventeenth colour line would turn colour 3 black if it were read, so it shows that
    // reading stops after sixteen.
    const Settings settings = parse_settings(text + "3 0 0 0");
    EXPECT_EQ(settings.mm_per_pixel, 0.3);
    EXPECT_EQ(settings.graphics_mode_code, 18);
    // 100, 0 and 50 are percentages of 255: they give FF, 00 and 7F, as 127.5 is cut and not
    // rounded.
    EXPECT_THAT(settings.palette, testing::Each(0xFF007FU));
}

TEST(SettingsFile, KeysCountAnywhereInALine) {
    const Settings settings = parse_settings(
        "PARTS_LIBRARY PIPES\tlib\\pipes\\ the rest\n"
        "; old: GROUPS_LIBRARY groups/\n"
        "MACROS_LIBRARY 1234567890123456789012345678901\n"
        "LINE_MENU steam 2 5 11 0.5 4\n"
        "LINE_STYLE 2 \"--------        \"\n"
        "GRAPHICS_MODE 261\n"
        "MM_PER_PIXEL 5 0\n"
        "COLOR 1 0 100 101");
    ASSERT_EQ(settings.parts_libraries.size(), 1U);
    // The name is padded to 13 characters before the arrow, which is why the 14 characters of
    // FOURTEEN_CHARS are refused in the next test.
    EXPECT_EQ(settings.parts_libraries[0].menu_text, "PIPES        ->");
    EXPECT_EQ(settings.parts_libraries[0].path, "lib\\pipes\\");
    EXPECT_EQ(settings.groups_library, "groups/");
    EXPECT_EQ(settings.macros_library.size(), 31U);
    ASSERT_EQ(settings.line_presets.size(), 1U);
    EXPECT_EQ(settings.line_presets[0].name, "steam");
    EXPECT_EQ(settings.line_presets[0].line, (LineAttributes{2, 5, 11, 0.5F}));
    EXPECT_EQ(settings.line_presets[0].arrowhead_size, 4.0F);
    // Styles count from 1, so style 2 is at index 1. The first character is the highest bit: eight
    // dashes and eight blanks give FF00.
    EXPECT_EQ(settings.line_styles[1], 0xFF00);
    EXPECT_EQ(settings.graphics_mode_code, 261);
    EXPECT_EQ(settings.mm_per_pixel, 5.0);
    // Colours count from 0, unlike styles. 101 percent is not limited: 257 keeps its low byte, 01.
    EXPECT_EQ(settings.palette[1], 0x00FF01U);
}

// Each line misses by one thing, such as a number too few, an index out of range, a pattern of 15
// characters or a key in small letters. The 31 characters that passed as a macro path above fail
// here with one blank after them.
TEST(SettingsFile, ALineThatBreaksARuleChangesNothing) {
    const Settings settings = parse_settings(
        "MM_PER_PIXEL 0.04\nMM_PER_PIXEL nan\n"
        "PARTS_LIBRARY P lib/\nPARTS_LIBRARY PIPES\nPARTS_LIBRARY FOURTEEN_CHARS lib/\n"
        "MACROS_LIBRARY 1234567890123456789012345678901 \nmacros_library lib/\n"
        "LINE_MENU steam 2 5 11 0.5\n"
        "LINE_STYLE 2 \"--------       \"\nLINE_STYLE 9 \"----------------\"\n"
        "LINE_STYLE 2 \"-------x        \"\nLINE_STYLE 2 \"----------------\n"
        "COLOR 16 1 1 1\nCOLOR -1 1 1 1\nCOLOR 1 1 1\n" +
        std::string(75, ' ') + "GRAPHICS_MODE 18");
    const Settings defaults;
    EXPECT_EQ(settings.mm_per_pixel, defaults.mm_per_pixel);
    EXPECT_TRUE(settings.parts_libraries.empty());
    EXPECT_EQ(settings.macros_library, "");
    EXPECT_TRUE(settings.line_presets.empty());
    EXPECT_EQ(settings.line_styles, defaults.line_styles);
    EXPECT_EQ(settings.palette, defaults.palette);
    EXPECT_EQ(settings.graphics_mode_code, 0);
}

TEST(SettingsFile, LocalFilesAreListedInOneSortedGroupForEachKind) {
    const TempFolder folder;
    for (const char* name : {"pump.par", "A4.BOR", "PUMP.RES", "FAN.PAR", "PUMP.DRA", "lib/tee.par"}) {
        folder.write(name, "");
    }
    // Capitals come out whatever the case on disk. A4.BOR stands last because sorting is within a
    // kind; the drawing and the file in the subfolder are left out.
    EXPECT_THAT(list_local_files(folder.files()), ElementsAre("PUMP.RES", "FAN.PAR", "PUMP.PAR", "A4.BOR"));
    EXPECT_THAT(list_files_by_extension(folder.files(), ".PAR", "LIB\\"), ElementsAre("TEE.PAR"));
}

}  // namespace
}  // namespace moxten
