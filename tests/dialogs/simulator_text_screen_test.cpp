/*
 * Drives the simulator text screen with pointer positions, keys and typed answers, and compares
 * the lines that come back. Two tests call the screen directly inside a command and catch its
 * result; the last one enters through the menu and checks the bytes of the saved drawing file.
 */
#include "dialogs/simulator_text_screen.h"

#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using Lines = std::vector<std::string>;

// `depth` counts pixels down from the top of the drawing area.
TestEditor& point_at(TestEditor& editor, int depth) {
    return editor.move_to_pixel({100, editor.shell().device.drawing_area_bounds().max.y - depth});
}

// A depth picks the first line whose baseline lies at or below it: 13 picks "TT a", 14 already
// picks "TT b", and 200, below all of them, picks the last line.
TEST(SimulatorTextScreen, InsertsAndEditsAroundThePickedLine) {
    // The baselines lie 13, 26 and 44 pixels down.
    const Lines three = {"TT a", "TT b", "TB c"};
    const struct {
        Lines before;
        int depth;
        char key;
        Lines after;
    } cases[] = {
        {three, 13, 'B', {"TT x", "TT a", "TT b", "TB c"}},
        {three, 14, 'E', {"TT a", "TT bx", "TB c"}},
        {three, 26, 'A', {"TT a", "TT b", "TT x", "TB c"}},
        {three, 27, 'B', {"TT a", "TT b", "TB x", "TB c"}},
        {three, 200, 'E', {"TT a", "TT b", "TB cx"}},
        {three, 200, 'A', {"TT a", "TT b", "TB c", "TB x"}},
        {{"TT a"}, 200, 'B', {"TT x", "TT a"}},
        {{"TT a"}, 200, 'A', {"TT a", "TB x"}},
        {{}, 200, 'B', {"TT x"}},
        {{"TB a", "TT   b ", "TT"}, 5, 'E', {"TB ax", "TB   b ", "TB "}},
    };
    Lines result;
    TestEditor editor;
    for (const auto& c : cases) {
        editor.run([&](Shell& shell) { result = edit_simulator_text(shell, c.before); });
        // The key is a lone char with no terminator, so its length is passed along with its
        // address.
        point_at(editor, c.depth).type({&c.key, 1}).answer("x").type("q");
        ASSERT_TRUE(editor.returned());
        EXPECT_EQ(result, c.after) << c.key << c.depth;
    }
}

TEST(SimulatorTextScreen, LinesThatWereOnlyLookedAtStayAsTheyAre) {
    const Lines odd = {"TB a", "TT " + std::string(90, 'b')};
    Lines result;
    TestEditor editor;
    editor.run([&](Shell& shell) { result = edit_simulator_text(shell, odd); }).type("z").close_window();
    EXPECT_EQ(editor.beeps(), 1);
    EXPECT_EQ(result, odd);
}

TEST(SimulatorTextScreen, TheUpdateMenuSavesTheEditedLinesWithTheDrawingsOwnView) {
    TestEditor editor("TT TITLE ?\nTB END\nL 10 10 50 10 1 6 1 0.1 3 101 102\n");
    editor.type("Z").type("Q");
    // Taken before the text screen opens, so that a change it made to anything but the text would
    // show in the saved bytes.
    const std::string records = editor.records();
    editor.type("Q").choose("Edit NORVAKE text");
    EXPECT_EQ(editor.status(), "edit");
    point_at(editor, 10).click(Button::RIGHT).type("UNITS SI");
    save_picture(editor.screen(), "simulator_text");
    editor.type("\r");
    // Depth 40 lies between the baselines at 26 and 44, so both clicks pick the END line: the
    // middle button extends it, the left one inserts SOLVE before it.
    point_at(editor, 40).click(Button::MIDDLE).answer(" RUN");
    point_at(editor, 40).click(Button::LEFT).answer("SOLVE").word("Quit");
    EXPECT_EQ(editor.host.files().read_bytes("PLANT.DRA"),
              "TT TITLE ?\nTT UNITS SI\nTB SOLVE\nTB END RUN\n" + records);
}

}  // namespace
}  // namespace moxten
