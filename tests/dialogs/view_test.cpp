/*
 * Checks how the view of a drawing is moved and scaled by the view and zoom commands. Each test
 * feeds keys, clicks or a macro to an editor and then reads the centre and pixel size of the
 * drawing's view, along with the status, beeps and pixels on the screen. Many expected numbers
 * follow from a drawing area of 1023 by 730 pixels.
 */
#include "dialogs/view.h"

#include "dialogs/zoom.h"
#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The first view: 1023 by 730 pixels of half a millimetre.
constexpr Point first_centre = {255.75, 182.5};

// Compares within a tolerance because panning adds and subtracts fractions, and prints the actual
// point when the match fails.
MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << arg.x << ", " << arg.y;
    return within(arg, point, tolerance);
}

// Thirty lines of colour 4, the highest one last, so the pixel at (250, 300) tells whether a
// repaint has reached the end.
std::string many_lines() {
    std::string text;
    for (int y = 10; y <= 300; y += 10) text += formatted("LN 200 %d 300 %d 1 4 5 0.1 0\n", y, y);
    return text;
}

TEST(View, TheDrawingMovesWithTheArrowsAndCentresOnAPick) {
    TestEditor editor("L 100 100 150 100 1 6 1 0.1 3 101 102\n");
    // A reference into the editor's drawing, so later checks see the view as it is then.
    const View& view = editor.left({5, 5}).word("View").drawing().view;
    EXPECT_EQ(editor.bar(), "Quit  Find id  Optimize repaint  Anywhere");
    // A digit sets the step in tenths of the screen, and one tenth is the step before any digit.
    // Up shifts the centre by 365 / 10 = 36.5 down; after 5, left shifts it by 511.5 / 2 = 255.75
    // to the right. The next two moves undo both.
    editor.press(scan_code::up).type("5").press(scan_code::left);
    EXPECT_THAT(view.centre, IsNear(first_centre + Point{255.75, -36.5}, 1e-9));
    editor.press(scan_code::right).type("1").press(scan_code::down);
    EXPECT_THAT(view.centre, IsNear(first_centre, 1e-9));

    editor.middle({120, 90}).clear_log().left({130, 90}).type("x");
    EXPECT_EQ(editor.beeps(), 2);
    EXPECT_EQ(view.centre, (Point{120, 90}));
    EXPECT_EQ(editor.colour_at({125, 100}), 6);
    EXPECT_THAT(editor.message(3), HasSubstr("pan:"));
    EXPECT_EQ(editor.click(Button::RIGHT).status(), "process 0");
    // The pointer is back where it was clicked before the command began.
    EXPECT_EQ(editor.pointer(), (Point{5, 5}));
}

TEST(View, FindsAPointByItsId) {
    TestEditor editor("L 100 100 900 700 1 6 1 0.1 3 101 102\nL 0 0 9 0 1 6 1 0.1 3 30000 7\n");
    editor.type("VF").answer("102x");
    EXPECT_EQ(editor.drawing().view.centre, (Point{900, 700}));
    // Id 30000 does occur in the drawing, yet the search must refuse it like the ids that do not
    // exist. "102x" above is read as 102, and the four beeps counted below show that it raised
    // none.
    for (const std::string id : {"103", "0", "30000", "x"}) {
        EXPECT_EQ(editor.type("F").answer(id).message(2), "point id " + id + " not found");
    }
    EXPECT_EQ(editor.beeps(), 4);
    EXPECT_THAT(editor.type("O").log(), Contains("1: optimizing region"));
}

TEST(View, AnywhereMapsTheExtentsOntoTheScreen) {
    TestEditor editor;
    editor.drawing().extents = {{0, 0}, {1023, 1460}};
    editor.type("VA");
    // The two axes are scaled separately: 1023 units over 1023 pixels across, 1460 over 730
    // upwards. The present view is 511.5 wide, so its outline ends at pixel 512, and pixel (800,
    // 500) stands for (800, 1000).
    EXPECT_EQ(ink_bounds(editor.screen(), editor.shell().device.drawing_area_bounds()).value().max.x, 512);
    editor.move_to_pixel({800, 500}).click(Button::LEFT).click(Button::MIDDLE);
    EXPECT_THAT(editor.drawing().view.centre, IsNear(Point{800, 1000}, 1e-6));
    EXPECT_THAT(editor.type("AQ").drawing().view.centre, IsNear(Point{800, 1000}, 1e-6));
    EXPECT_EQ(editor.status(), "viewing");
}

TEST(View, KeysTypedDuringARepaintAreObeyed) {
    TestEditor editor(many_lines());
    editor.run(view_command).host.type_ahead("CI");
    // Colour 0 shows that the keys were taken before the repaint got to the last line.
    EXPECT_EQ(editor.wait(1).colour_at({250, 300}), 0);
    EXPECT_EQ(editor.type("Q").colour_at({250, 300}), 4);

    editor.run(view_command).host.type_ahead("CQ");
    EXPECT_TRUE(editor.wait(1).returned());
}

TEST(Zoom, EachKeyGivesItsScale) {
    // In twentieths of a millimetre for each pixel, starting from 10.
    const std::pair<std::string, double> cases[] = {
        {"P", 2},
        {"F", 5},
        {"PM", 10},
        {"C", 20},
        {"A", 5.2},
        {"AN", 6},
        {"[Up]", 9},
        {"[Right][Up]", 8},
        {"[Down][Left]", 12},
        {"5[Up]", 5},
        {"3[Down]", 15},
        {"P[Up][Up]", 1},
        {"S[Enter]", 10},
        {"S100[Enter]9[Down]", 520},
        {"S1.1555[Enter]N", 6},
    };
    for (const auto& [keys, steps] : cases) {
        TestEditor editor;
        // Pixel size is in millimetres, so 20 turns it into the units of the table. Scale 1 is 5.2
        // of these: S100 gives 520, and a further step down leaves it there. N takes 5.2 up to 6
        // but brings 6.0086 back to 6.
        EXPECT_NEAR(editor.macro("Z" + keys).drawing().view.pixel_size() * 20, steps, 1e-9) << keys;
        EXPECT_EQ(editor.beeps(), 0);
    }
}

TEST(Zoom, ExtentShowsAllAtTheNextGridScale) {
    TestEditor editor;
    const View& view = editor.drawing().view;
    editor.drawing().extents = {{-100, 0}, {1000, 200}};
    editor.type("ZE");
    EXPECT_EQ(view.centre, (Point{450, 100}));
    // 1100 units over 1023 pixels need 1.075, which goes up to the next multiple of 0.05.
    EXPECT_DOUBLE_EQ(view.pixel_size(), 1.1);
    EXPECT_THAT(editor.bar(), HasSubstr("Window  Scale(4.231)  Precise(.1mm grid)  Fine(.25)  Actual(0.26)"));

    editor.drawing().extents = {{5, 5}, {5, 5}};
    editor.run([](Shell& shell) { zoom_command(shell, 'E'); });
    EXPECT_TRUE(editor.returned());
    // Extents of no size would give a scale of zero; the finest scale is used instead.
    EXPECT_DOUBLE_EQ(view.pixel_size(), 0.05);
}

TEST(Zoom, AWindowFillsTheScreenAndLeavesTheCurrentPoint) {
    TestEditor editor;
    const View& view = editor.left({7, 8}).drawing().view;
    editor.type("ZW").left({100, 100}).middle({120, 173});
    EXPECT_EQ(view.centre, (Point{110, 136.5}));
    // The window is 20 by 73; the height needs 73 / 730 = 0.1 and the width far less, so the
    // height decides.
    EXPECT_DOUBLE_EQ(view.pixel_size(), 0.1);
    EXPECT_EQ(editor.drawing().first_point, (Point{7, 8}));

    // Quitting after the first corner must leave the view and the current point as they were.
    editor.type("W").left({100, 120}).type("Q");
    EXPECT_EQ(editor.status(), "process 0");
    EXPECT_EQ(view.centre, (Point{110, 136.5}));
    EXPECT_EQ(editor.drawing().first_point, (Point{7, 8}));
}

}  // namespace
}  // namespace moxten
