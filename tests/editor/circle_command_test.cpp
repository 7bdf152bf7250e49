/*
 * Tests the command that builds circles and arcs of ellipses step by step: radius, aspect, begin
 * angle and end angle. The fixture opens the command with its centre at (200, 200); each test then
 * places the handle with Locate, ends steps with keys or buttons, and reads the newest item back
 * as one string. Leaving early keeps what has been set, with a full turn and aspect 1 for the
 * rest.
 */
#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::StartsWith;

class CircleCommand : public testing::Test {
protected:
    // Runs before each test, so each starts in the radius step with nothing drawn.
    CircleCommand() { editor.type("SN").left({200, 200}).word("Circle"); }

    TestEditor& locate(Point place) { return editor.word("Locate").middle(place); }
    Point handle() { return editor.drawing().second_point; }

    // Centre, radius, begin, end and aspect of the newest item.
    std::string arc() {
        // Holds only if the newest item is an arc, so it is read after the command has made one.
        const auto& arc = editor.drawing().elements.items.last()->as<ArcElement>();
        return formatted("(%g %g) %g %g %g %g", arc.centre.x, arc.centre.y, arc.radius, arc.begin, arc.end,
                         arc.aspect);
    }

    TestEditor editor;
};

TEST_F(CircleCommand, FourStepsMakeAnArcOfAnEllipse) {
    EXPECT_EQ(editor.bar(), "Quit  Set  Aspect  Locate");
    // The offset (24, 32) gives radius 40, and the next step starts with the handle straight above
    // the centre at that distance.
    locate({224, 232}).word("Aspect");
    EXPECT_EQ(editor.bar(), "Quit  Set  Radius  Locate");
    EXPECT_EQ(handle(), (Point{200, 240}));
    // Only the height counts for the aspect: 20 / 40 = 0.5. Angles are measured with the aspect
    // taken out, so (-20, 10) becomes (-20, 20), which is 135 degrees.
    locate({250, 180}).click(Button::MIDDLE);
    EXPECT_EQ(editor.bar(), "Quit  Set  Locate");
    locate({180, 210}).type("B");
    EXPECT_THAT(editor.message(3), StartsWith("set end angle:"));
    locate({220, 190});
    save_picture(editor.screen(), "circle");
    editor.click(Button::MIDDLE);
    EXPECT_EQ(arc(), "(200 200) 40 135 315 0.5");
    EXPECT_EQ(editor.drawing().first_point, (Point{220, 190}));
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST_F(CircleCommand, QuitKeepsTheCircleWithARadiusOfWholePixels) {
    // The distance is 14.14, or 28.28 pixels; 28 whole pixels make 14.
    locate({210, 210}).close_window();
    EXPECT_EQ(arc(), "(200 200) 14 0 360 1");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST_F(CircleCommand, TheAspectIsClamped) {
    locate({205, 200}).type("A");
    // 100 / 5 would be 20 and is held at 10. The second circle has a height of 0 and is held at
    // 0.1.
    locate({200, 300}).type("RQ");
    EXPECT_EQ(arc(), "(200 200) 5 0 360 10");
    editor.left({200, 200}).type("C");
    locate({205, 200}).type("A");
    locate({230, 200}).type("Q");
    EXPECT_EQ(arc(), "(200 200) 5 0 360 0.1");
}

TEST_F(CircleCommand, NoRadiusMakesNothing) {
    // Each key ends the command while the radius is still zero, and C opens it again for the next.
    for (const char* keys : {"Q", "A", "R"}) {
        editor.type(keys);
        EXPECT_EQ(editor.status(), "nonprocess") << keys;
        editor.type("C");
    }
    EXPECT_EQ(editor.items(), "");
}

TEST_F(CircleCommand, AnAngleStraightAboveTheCentreIsNinety) {
    locate({220, 200}).type("R");
    // The begin angle would otherwise print as 90.0002.
    editor.type("A").answer("199.9999").answer("230").type("BE");
    EXPECT_EQ(arc(), "(200 200) 20 90 0 1");
}

TEST_F(CircleCommand, DigitsSetTheStepOfADragForLaterCirclesToo) {
    editor.macro("[RelMove 5 0 0]\n");
    EXPECT_EQ(handle(), (Point{201, 200}));
    // The 9 is typed during the first circle; the arrow key in the second one still uses its step.
    editor.type("9Q").left({100, 100}).type("C").press(scan_code::up);
    EXPECT_EQ(handle(), (Point{100, 101.5}));
}

TEST_F(CircleCommand, TheButtonsMoveTheCentreAndSnapTheRadiusAndSetChangesTheLook) {
    editor.drawing().guide_spacing = 25.0;
    locate({100, 100}).click(Button::LEFT).word("Set").word("Line").word("Layer").answer("9");
    // The right button takes the guide crossing at (125, 100), hence radius 25 rather than 22.
    locate({122, 103}).click(Button::RIGHT).type("RBE");
    EXPECT_EQ(arc(), "(100 100) 25 0 0 1");
    EXPECT_EQ(editor.item(0).as<ArcElement>().line.layer, 9);
}

TEST_F(CircleCommand, SetKeepsTheStepsThatAreDoneAndStartsThePresentOneAfresh) {
    locate({220, 200}).type("R");
    locate({180, 200}).type("B");
    // A new aspect of the arrowheads repaints, which must not upset the rubber band.
    locate({200, 180}).type("SAA").answer("");
    // The handle is back at the centre because only the end angle starts again; radius 20 and
    // begin angle 180 are kept, as the final string shows.
    EXPECT_EQ(handle(), (Point{200, 200}));
    EXPECT_THAT(editor.message(3), StartsWith("set end angle:"));
    editor.type("SCP").answer("210").answer("210").type("E");
    EXPECT_EQ(arc(), "(200 200) 20 180 45 1");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

}  // namespace
}  // namespace moxten
