/*
 * Feeds keys to the line editor and checks the text it returns, where its frame stands, and what
 * it leaves on the screen. The fixture starts the edit and keeps the result in line.
 */
#include "dialogs/line_editor.h"

#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

const TypingPlace place = {{20.0, 100.0}, {5.0, 4.0}, 7};

class LineEditorTest : public testing::Test {
protected:
    // Returns while the edit still waits for keys; line gets its value only once the edit has
    // ended, so check returned() first.
    TestEditor& edit(const std::string& text) {
        return editor.run([this, text](Shell& shell) { line = edit_text_line(shell, place, text); });
    }

    std::string line;
    TestEditor editor;
};

TEST_F(LineEditorTest, KeysEditAtTheInsertionPoint) {
    const std::string full(80, 'x');
    // Keys at either end of the text do nothing more, as the third [RIGHT] in "pump" shows. At 80
    // characters typing is refused, but a longer initial text is not cut: 84 characters less one
    // are 83.
    const struct {
        std::string initial, keys, result;
    } cases[] = {
        {"", "Pump 1q", "Pump 1q"},
        {"pmp", "[LEFT][LEFT]u[RIGHT][RIGHT][RIGHT]s", "pumps"},
        {"abc", "[LEFT]\b\b\b[LEFT]x", "xc"},
        {"", "H[DOWN]2[UP]O",
         "H\x1e"
         "2\x1fO"},
        {"a", "\t\x1b[LMB][MMB]b", "ab"},
        {full, "y[LEFT]z", full},
        {full + "long", "y\b", full + "lon"},
    };
    for (const auto& c : cases) {
        edit(c.initial).macro(c.keys + "[ENTER]");
        ASSERT_TRUE(editor.returned()) << c.keys;
        EXPECT_EQ(line, c.result);
    }
}

TEST_F(LineEditorTest, TheFrameFollowsTheCharactersThatTakeRoom) {
    edit("ab").press(scan_code::up);
    // The up key adds a code that takes no room, so the frame stands after two characters, at
    // about 30.67. Two steps left pass that code and the 'b', which gives 23.5.
    EXPECT_NEAR(editor.pointer().x, 20.0 + (2 + 2.0 / 3) * 4.0, 0.3);
    editor.press(scan_code::left, 2);
    EXPECT_NEAR(editor.pointer().x, 20.0 + (1 - 1.0 / 8) * 4.0, 0.3);
}

TEST_F(LineEditorTest, OnlyTheResultStaysOnTheScreen) {
    edit("WWW").press(scan_code::left).type("\bi.");
    EXPECT_EQ(editor.message(2), "Wi.W");
    editor.close_window();
    ASSERT_TRUE(editor.returned());
    const PixelBox area = editor.shell().device.drawing_area_bounds();
    EXPECT_GT(count_ink(editor.screen(), area), 0);
    erase_typed_line(editor.shell(), place, "Wi.W");
    EXPECT_EQ(count_ink(editor.screen(), area), 0);
}

}  // namespace
}  // namespace moxten
