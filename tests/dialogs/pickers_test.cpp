/*
 * Opens the colour and line style pickers and checks the samples drawn below the words of the
 * command bar, and what each pick returns. sample_under finds the sample by asking the bar which
 * columns belong to a key, so the tests hold for bars of different pitch. The samples are then
 * judged by counting pixels in a box one row high.
 */
#include "dialogs/pickers.h"

#include <bit>

#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

// In pixels, up from the height of the screen.
constexpr int sample_depth = 42;

// Of the sample under the middle of the word with this key.
PixelBox sample_under(TestEditor& editor, char key, int reach) {
    std::vector<int> columns;
    const CommandBar& bar = editor.shell().bar;
    const int bar_end = static_cast<int>(bar.text().size()) * bar.pitch() + 8;
    for (int x = 0; x < bar_end; ++x) {
        if (bar.key_at(x) == key) columns.push_back(x);
    }
    // With no column for the key, at() throws, so a missing word ends the test instead of giving a
    // box in the wrong place.
    const int middle = columns.at(columns.size() / 2) + bar.pitch();
    const int y = editor.screen().height() - sample_depth;
    // Both corners belong to the box, so it is 2 * reach pixels wide: 4 for a reach of 2, 16 for
    // 8.
    return {{middle - reach, y}, {middle + reach - 1, y}};
}

struct PickerDisplay {
    const char* mode;
    bool bitmap_fonts;
    const char* colour_words;
    const char* style_words;
};

TEST(Pickers, EachSampleLiesUnderItsWordOnEveryDisplayAndLeavesNoTrace) {
    const PickerDisplay displays[] = {
        {"VGA12", true, ".M..  .N..  .O..", "....H....."},
        {"VGA12", false, ".M.  .N.  .O", "...H..."},
        {"VESA5", true, "....M....  ....N...  ....O....", ".........H........"},
        {"VESA5", false, "..M...  ..N...  ..O...", "......H......"},
    };
    for (const PickerDisplay& display : displays) {
        SCOPED_TRACE(display.colour_words);
        TestEditor editor;
        editor.host.variables["FG_DISPLAY"] = display.mode;
        if (!display.bitmap_fonts) editor.arguments.insert(editor.arguments.begin(), "-e");

        EXPECT_THAT(editor.type("slc").bar(), testing::EndsWith(std::string("  ") + display.colour_words));
        for (int colour = 1; colour <= 15; ++colour) {
            const PixelBox sample = sample_under(editor, attribute_letter(colour), 2);
            EXPECT_EQ(count_colour(editor.screen(), colour, sample), 4) << colour;
        }

        EXPECT_THAT(editor.type("qsls").bar(), testing::EndsWith(std::string("  ") + display.style_words));
        for (int style = 1; style <= 8; ++style) {
            const PixelBox sample = sample_under(editor, attribute_letter(style), 8);
            // The box is as wide as the 16 bits of a pattern, so the count of ink equals the count
            // of set bits wherever the pattern starts. Style 2, 0x00FF, gives 8.
            EXPECT_EQ(count_ink(editor.screen(), sample), std::popcount(default_line_styles[style - 1]))
                << style;
        }
        // A sample left behind would differ from a fresh repaint.
        EXPECT_TRUE(editor.type("q").screen_matches_repaint(0));
    }
}

TEST(Pickers, OnlyTheColoursOfTextAreShownSolid) {
    const std::pair<const char*, int> cases[] = {{"text", 16}, {"windowed text", 8}, {"line", 8}};
    TestEditor editor;
    // Picks the second line style, 0x00FF, so that a sample drawn in it has 8 of 16 pixels and can
    // be told from a solid one with 16.
    editor.type("slsb");
    for (const auto& entry : cases) {
        editor.run([&](Shell& shell) { pick_color(shell, entry.first); });
        EXPECT_EQ(editor.message(3), formatted("set %s color", entry.first));
        EXPECT_EQ(count_ink(editor.screen(), sample_under(editor, 'H', 8)), entry.second);
        // 'P' would be the sixteenth colour, one beyond the last.
        EXPECT_EQ(editor.type("p").message(2), formatted("%s color unchanged", entry.first));
    }
}

TEST(Pickers, ALetterBeyondTheChoicesIsNoChoice) {
    std::optional<int> style;
    TestEditor editor;
    const auto pick = [&](Shell& shell) { style = pick_line_style(shell); };
    editor.run(pick).word(".........H");
    EXPECT_EQ(style, 8);
    // 'I' would be the ninth of eight styles.
    EXPECT_EQ(editor.run(pick).type("i").message(2), "line style unchanged");
    EXPECT_EQ(style, std::nullopt);
    // Picks a style first, so that style holds a value which the middle button then has to clear;
    // otherwise the result of the pick before would pass for it.
    editor.run(pick).type("a").run(pick).middle({30, 30});
    EXPECT_EQ(style, std::nullopt);
}

}  // namespace
}  // namespace moxten
