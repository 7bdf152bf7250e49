/*
 * Deletes items by a single pick with a confirmation, or by a window without one, and checks that
 * the records, the screen and the stored points agree afterwards. A part is a run of items between
 * two markers, and its name hangs on the end marker, so the markers and the name have to disappear
 * together with the last element. Hidden layers matter throughout: they cannot be picked, and they
 * change what counts as lying inside a window.
 */
#include "support/picture.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view stream = "L 10 10 50 10 1 6 1 0.1 3 101 102\n";
constexpr std::string_view part =
    "PA start of TWO.PAR\nLN 100 100 120 100 1 4 5 0.1 0\nLN 100 150 120 150 1 4 5 0.1 0\n"
    "PA end of TWO.PAR 1 1 0 0 0\n";

// The name stands on the end marker, as the naming of an inserted part leaves it, away from the lines.
const std::string named_part = std::string(part) + " T 200 250 4 3 0 7 2 2 TWO\n";

int ink_of_name(TestEditor& editor, Point position) {
    // The names used here have three letters, 3 wide and 4 high, so the box spans 9 by 4 with a
    // margin of 1 on every side.
    return editor.ink_between(position - Point{1, 1}, position + Point{3 * 3 + 1, 4 + 1});
}

TEST(DeleteCommand, OnlyYesDeletesTheNearestItem) {
    TestEditor editor(std::string(stream) + "CI 200 200 20 0 360 4 5 0.1 1 1\n");
    editor.word("Delete");
    EXPECT_EQ(editor.bar(), "Quit  Window  View  Zoom");
    editor.middle({200, 222});
    EXPECT_THAT(editor.message(3), StartsWith("delete item ?"));
    EXPECT_EQ(editor.bar(), "Quit");
    // Three ways of saying no: the right button, another key and closing the window. Both items
    // have to survive them.
    editor.click(Button::RIGHT).type("DSP").type("DS").close_window();
    EXPECT_EQ(editor.drawing().elements.items.size(), 2U);
    EXPECT_TRUE(editor.screen_matches_repaint(0));

    editor.type("D").middle({200, 222}).click(Button::MIDDLE);
    EXPECT_EQ(editor.items(), stream);
    // S picks without the mouse and Y confirms. The second D then finds an empty drawing, from
    // which the stream's two points must be gone as well.
    editor.type("DSYD");
    EXPECT_EQ(editor.message(2), "Nothing to delete");
    EXPECT_TRUE(editor.drawing().elements.points.empty());
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(DeleteCommand, ViewAndZoomComeBackToItAndHiddenItemsCannotBePicked) {
    TestEditor editor(std::string(stream) + "IN 1\n");
    editor.type("D").word("View").type("Q").word("Zoom").type("Q").type("X");
    EXPECT_EQ(editor.status(), "delete");
    EXPECT_EQ(editor.beeps(), 1);
    editor.right({30, 10}).type("D").middle({30, 10});
    EXPECT_THAT(editor.log(), Contains("2: Nothing to delete"));
    // IN 1 hides the layer that the stream is on, so a pick right on the line finds nothing.
    EXPECT_EQ(editor.items(), stream);
}

TEST(DeleteCommand, AnElementOfAPartGoesAloneOrWithItsPart) {
    TestEditor editor(std::string(part) + std::string(stream));
    editor.type("D").middle({30, 10});
    EXPECT_EQ(editor.bar(), "Quit");
    editor.type("ND").middle({110, 100}).type("YD").middle({110, 100});
    EXPECT_EQ(editor.drawing().elements.items.size(), 4U);
    editor.word("Part: TWO.PAR (delete full part)");
    EXPECT_EQ(editor.items(), stream);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(DeleteCommand, APartGoesWithItsNameWhenItsLastElementDoes) {
    TestEditor editor(named_part + std::string(stream));
    ASSERT_GT(ink_of_name(editor, {200, 250}), 0);
    editor.type("D").middle({110, 100}).type("Y");
    EXPECT_EQ(editor.items(),
              "PA start of TWO.PAR\nLN 100 150 120 150 1 4 5 0.1 0\nPA end of TWO.PAR 1 1 0 0 0\n"
              " T 200 250 4 3 0 7 2 2 TWO\n" +
                  std::string(stream));
    EXPECT_GT(ink_of_name(editor, {200, 250}), 0);

    editor.type("D").middle({110, 150});
    EXPECT_EQ(editor.bar(), "Quit  Part: TWO.PAR (delete full part)");
    // Y deletes just the picked element, but it was the last one, so both markers and the name go
    // too and the stream is left alone.
    editor.type("Y");
    save_picture(editor.screen(), "part_emptied_one_by_one");
    EXPECT_EQ(editor.drawing().elements.items.size(), 1U);
    EXPECT_EQ(ink_of_name(editor, {200, 250}), 0);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
    EXPECT_EQ(item_records(editor.quit_and_save()), stream);
}

TEST(DeleteCommand, AMeasurementGoesWithoutItsControlElement) {
    TestEditor editor(
        "C  100 100 2 2 0 4 201 2 F1\n M 200 100 2 2 0 4 201 5 1 22 TEMP\n V 200 100 1 0 201 0.1\n"
        " V 150 50 1 4 201 0.1\n M 300 100 2 2 0 4 201 6 1 22 PRES\n");
    editor.type("D").middle({204, 95}).wait(1500);
    EXPECT_THAT(editor.message(3), StartsWith("delete measurement ?"));
    editor.type("Y");
    // The two V records that followed the deleted measurement go with it, while its control
    // element and the other measurement stay.
    EXPECT_EQ(editor.items(), "C 100 100 2 2 0 4 201 2 F1\n M 300 100 2 2 0 4 201 6 1 22 PRES\n");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(DeleteCommand, AWindowTakesWhatLiesWhollyInsideItAndIsNotHidden) {
    // The corner at x 250 lies outside the window but on layer 9, so hiding that layer lets the
    // rest of the outline count as inside.
    const std::string unit = "PO 110 110 1 0 0 0.5\n V 120 110 1 1 3 0.5\n V 250 120 1 1 9 0.5\n";
    const std::string control = "C  150 150 2 2 0 4 201 2 F1\n";
    const std::string spec = control + " S 170 150 2 2 0 5 1 TEMP\n D 900 900 1 0 0 -2\n";
    // The window covers 100 to 200 both ways, and touching its edge still counts as inside: a
    // circle of radius 50 around 150 150 is taken. With radius 30 stretched by 2 it reaches 60 up
    // and down and stays. The text ABC at x 195 is three letters of width 2, so it ends at 201 and
    // holds back its line. A part whose line lies outside is still taken when its name lies
    // inside.
    const std::pair<std::string, bool> cases[] = {
        {"L 100 100 200 200 1 6 1 0.1 3 101 102\n", true},
        {"L 150 150 201 150 1 6 1 0.1 3 101 102\n", false},
        {"L 150 150 160 150 1 6 9 0.1 3 101 102\nIN 9\n", false},
        {"LN 150 150 160 150 1 4 5 0.1 0\n", true},
        {"LN 150 150 160 150 1 4 5 0.1 0\n T 195 150 2 2 0 7 2 0 ABC\n", false},
        {"PL 110 110 120 110 1 4 5 0.1\n P 0 10 0 10 9\n", true},
        {"PL 110 110 120 110 1 4 5 0.1\n P 0 10 0 10 10\n", false},
        {unit, false},
        {unit + "IN 9\n", true},
        {"PO 10 10 1 0 0 0.5\n V 20 10 1 1 3 0.5\nIN 0\nIN 3\n", false},
        {"CI 150 150 50 0 360 4 5 0.1\n", true},
        {"CI 150 150 30 0 360 4 5 0.1 1 2\n", false},
        {spec, true},
        {spec + " V 250 150 1 4 201 0.1\n", false},
        {control + " M 250 150 2 2 0 4 9 5 1 22 TEMP\n", false},
        {control + " M 250 150 2 2 0 4 9 5 1 22 TEMP\nIN 9\n", true},
        {"C  150 105 2 2 0 4 201 2 F1\n", false},
        {"TE\n T 150 150 2 2 0 7 2 0 ABC\n", true},
        {"TE\n T 150 150 2 2 0 7 9 0 ABC\nIN 9\n", false},
        {"PA start of X\nLN 10 10 20 10 1 4 5 0.1 0\nPA   end of X\n T 150 150 2 2 0 7 2 2 P1\n", true},
        {"PA start of X\nLN 10 10 20 10 1 4 5 0.1 0\nPA   end of X\n", false},
    };
    for (const auto& [records, taken] : cases) {
        TestEditor editor(records);
        // The first corner is the lower right one and the second the upper left, so the corners
        // need not come in rising order.
        editor.type("DW").left({200, 100}).middle({100, 200});
        EXPECT_EQ(editor.drawing().elements.items.empty(), taken) << records;
        EXPECT_THAT(editor.log(), Not(Contains(StartsWith("popup")))) << records;
    }
}

// Both names lie outside the window, and so does one line of the part that stays.
TEST(DeleteCommand, AWindowThatEmptiesAPartTakesItsNameToo) {
    const std::string kept =
        "PA start of ONE.PAR\nLN 100 200 120 200 1 4 5 0.1 0\nLN 300 200 320 200 1 4 5 0.1 0\n"
        "PA end of ONE.PAR 1 1 0 0 0\n T 300 300 4 3 0 7 2 2 ONE\n";
    TestEditor editor(named_part + kept + std::string(stream));
    editor.type("DW").left({90, 90}).middle({250, 210});
    save_picture(editor.screen(), "part_emptied_by_a_window");

    const std::string left =
        "PA start of ONE.PAR\nLN 300 200 320 200 1 4 5 0.1 0\nPA end of ONE.PAR 1 1 0 0 0\n"
        " T 300 300 4 3 0 7 2 2 ONE\n" +
        std::string(stream);
    EXPECT_EQ(editor.items(), left);
    // Two markers, the remaining line and the stream; a name is not counted as an item of its own.
    EXPECT_EQ(editor.drawing().elements.items.size(), 4U);
    EXPECT_EQ(ink_of_name(editor, {200, 250}), 0);
    EXPECT_GT(ink_of_name(editor, {300, 300}), 0);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
    EXPECT_EQ(item_records(editor.quit_and_save()), left);
}

TEST(DeleteCommand, AWindowOpensUpAndLeftSparesHiddenGraphicsAndPutsThePointsBack) {
    TestEditor editor("L 100 100 150 100 1 6 1 0.1 3 103 104\nLN 100 150 120 150 1 4 5 0.1 0\n" +
                      std::string(stream));
    editor.drawing().nonprocess_visible = false;
    editor.type("RD").middle({110, 150}).type("N").left({300, 5}).type("D").word("Window");
    // The window opens from the current point at 300 5 up and left to about 51 329. Its left side
    // just clears the stream that ends at x 50, so that one is not taken.
    EXPECT_TRUE(within(editor.drawing().first_point, {51, 329}, 1.0));
    editor.type("XQ");
    EXPECT_EQ(editor.beeps(), 1);
    EXPECT_EQ(editor.drawing().elements.items.size(), 3U);

    editor.type("DWD");
    // The line at y 150 lies inside the window as well, but it is hidden as nonprocess graphics
    // and therefore spared.
    EXPECT_EQ(editor.items(), "LN 100 150 120 150 1 4 5 0.1 0\n" + std::string(stream));
    EXPECT_EQ(editor.drawing().first_point, (Point{300, 5}));
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

}  // namespace
}  // namespace moxten
