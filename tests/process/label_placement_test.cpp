// Placing a label, and drawing the control lines that lead to it.
#include "process/dialogs/label_placement.h"

#include "process/dialogs/control_lines.h"
#include "process/dialogs/shell_flowsheet.h"
#include "support/plant_text.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

// Runs the placing dialogue inside the editor and keeps what it returns. A test starts it with
// begin_at, steers it with clicks and keys, and reads placed once the dialogue has ended.
class LabelPlacement : public testing::Test {
protected:
    TestEditor& begin_at(Point start) {
        // The dialogue goes on waiting for input after begin_at has returned, so start is captured
        // by value; a reference to the parameter would be dangling by then.
        return editor.run([this, start](Shell& shell) {
            const PlacingIndex index(shell.drawing.elements.items);
            placed = place_control_label(shell, flowsheet_of(shell), index,
                                         {.start = start, .symbol = "\x80TEST"});
        });
    }

    // Declared before editor and so destroyed after it, because the dialogue in the editor writes
    // here.
    std::optional<PlacedLabel> placed;
    TestEditor editor{water() + stream({100, 100}, {200, 200}, 101) + unit({300, 100}) +
                      tag(TagType::VARIABLE, "COST") + unit({400, 100})};
};

TEST_F(LabelPlacement, LocksOnAStreamTogglesItsSideAndUnlocks) {
    EXPECT_THAT(begin_at({140, 160}).message(3), StartsWith("Lock-on<"));
    EXPECT_THAT(editor.click(Button::LEFT).message(3), StartsWith("Unlock<"));
    EXPECT_THAT(editor.click(Button::LEFT).message(3), StartsWith("Lock-on<"));
    editor.click(Button::MIDDLE).type("TT").click(Button::RIGHT).word("Quit");
    ASSERT_TRUE(placed);
    // The address is compared, since the result has to point at the item of the drawing and not at
    // a copy.
    EXPECT_EQ(placed->item, &editor.item(1));
    // The point of the slanting stream nearest to (140, 160) is (150, 150). The stream runs at 45
    // degrees, and 225 is the same line seen from its other side.
    EXPECT_EQ(placed->label.position, (StoredPoint{150, 150}));
    EXPECT_EQ(placed->label.angle, 225.0F);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST_F(LabelPlacement, LocksOnTheNearestEdgeOfAUnitOnlyWhenThatHasVariables) {
    // The nearest unit, at x 400, has no variables. Both tries to lock are refused with a beep,
    // and the dialogue stays open until Quit, which gives no label.
    begin_at({425, 110}).click(Button::MIDDLE).type("L");
    EXPECT_FALSE(editor.returned());
    EXPECT_EQ(editor.beeps(), 2);
    EXPECT_TRUE(editor.word("Quit").returned());
    EXPECT_FALSE(placed);

    begin_at({325, 110}).type("QQ");
    ASSERT_TRUE(placed);
    // The nearest edge of the unit at x 300 is its right one, at 320.
    EXPECT_EQ(placed->label.position, (StoredPoint{320, 110}));
}

TEST_F(LabelPlacement, FollowsTheCursorKeysAndLeavesNoTraceAfterTheOtherCommands) {
    begin_at({310, 90})
        .type("9")
        .press(scan_code::right)
        .word("View")
        .type("Q")
        .word("Zoom")
        .type("Q")
        .type("LP");
    ASSERT_TRUE(placed);
    // The bottom edge of the unit lies at y 100. The keys moved the label along x, from 310 to
    // 310.5.
    EXPECT_EQ(placed->label.position, (StoredPoint{310.5, 100}));
    EXPECT_EQ(editor.shell().state.step_factors.control_labels, 1.0);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

// With these sizes a unit of the font is a millimetre.
constexpr Label upright{{100, 200}, 12, 12, 0};
// Turning by 180 degrees reverses the offsets of the corners: (0, -62) and (26, -50) below the
// upright label become (0, 62) and (-26, 50) above this one.
constexpr Label turned_over{{300, 100}, 12, 12, 180};

// Starts the line dialogue between the two labels in the constructor, so each test begins with it
// waiting. The finished chain is available once it has returned.
class ControlLines : public testing::Test {
protected:
    ControlLines() {
        editor.run([this](Shell& shell) { chain = enter_control_lines(shell, upright, turned_over); });
    }

    std::vector<std::string> corners() const {
        std::vector<std::string> texts;
        // Each vertex becomes "x y colour". Colour 0 marks a move to the point and 6 a line drawn
        // to it.
        for (const Vertex& vertex : chain)
            texts.push_back(formatted("%g %g %d", vertex.position.x, vertex.position.y, vertex.line.colour));
        return texts;
    }

    std::vector<ControlLineVertex> chain;
    TestEditor editor;
};

TEST_F(ControlLines, TheRightButtonGoesRoundTheCornersAndALineToTheLabelEndsByItself) {
    for (const Point corner : {Point{274, 150}, {326, 150}, {100, 138}, {126, 150}, {74, 150}, {300, 162}}) {
        EXPECT_EQ(editor.click(Button::RIGHT).pointer(), corner);
    }
    // The pointer is on a corner of the second label by now. One click draws the line from (100,
    // 138) and ends the dialogue without Quit.
    EXPECT_TRUE(editor.click(Button::MIDDLE).returned());
    EXPECT_THAT(corners(), ElementsAre("100 138 0", "300 162 6"));
}

TEST_F(ControlLines, MovesCollapseAndALineThatIsTooShortAddsNothing) {
    // Half a millimetre is refused as too short, and the start at (50, 50) stays good for the next
    // line.
    editor.left({50, 50}).middle({50.5, 50});
    EXPECT_THAT(editor.log(), Contains("2: Line too short"));
    // Of the two moves in a row just the last, to (150, 50), is kept. The second beep comes from
    // X, which is no command here.
    editor.middle({90, 50}).left({120, 50}).left({150, 50}).middle({150, 80}).type("X");
    EXPECT_EQ(editor.beeps(), 2);
    EXPECT_EQ(editor.word("Zoom").type("Q").word("Quit").colour_at({70, 50}), 6);
    EXPECT_THAT(corners(), ElementsAre("50 50 0", "90 50 6", "150 50 0", "150 80 6"));
}

}  // namespace
}  // namespace moxten
