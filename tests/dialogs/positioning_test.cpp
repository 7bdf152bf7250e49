/*
 * Drives a Positioning object in a small read-and-apply loop and checks where the place ends up
 * after typed, pointed and dragged moves. The loop runs inside the test editor but works on the
 * fixture's place and step_factor, so a test can read both between inputs. Each test has to call
 * start() before it sends input.
 */
#include "dialogs/positioning.h"

#include "support/test_editor.h"

namespace moxten {
namespace {

// A pixel is half a millimetre.
class PositioningSteps : public testing::Test {
protected:
    TestEditor& start(Locate locate = Locate::RELATIVE_OR_ABSOLUTE) {
        return editor.run([this, locate](Shell& shell) {
            Positioning steering(shell, step_factor, locate);
            shell.messages.show_message(3, Align::CENTRED, "position it");
            while (true) {
                const PickResult pick = steering.read_position_key(place);
                if (pick.is('Q')) return;
                // What comes back is a displacement, even for Absolute. A key that yields none
                // adds a zero Point, so the place stays.
                place += steering.apply_position_key(pick, place).value_or(Point{});
            }
        });
    }

    void expect_place(double x, double y) const {
        EXPECT_NEAR(place.x, x, 1e-9);
        EXPECT_NEAR(place.y, y, 1e-9);
    }

    Point place = {100, 100};
    double step_factor = 1.0;
    TestEditor editor;
};

TEST_F(PositioningSteps, NothingMovesUntilDraggingIsOn) {
    EXPECT_EQ(start().bar(), "Quit  Drag enable  Relative  Locate (digitize movement positions)  Absolute");
    editor.press(scan_code::right, 3).type("x").left({30, 30}).right({40, 40}).type("0");
    expect_place(100, 100);
    EXPECT_EQ(step_factor, 0.5);
    EXPECT_EQ(editor.message(3), "position it");

    EXPECT_THAT(editor.type("9d").bar(), testing::HasSubstr("Drag stop"));
    // After key 9 a step is five pixels: 5 * 0.5 mm takes x from 100 to 102.5.
    editor.press(scan_code::right);
    expect_place(102.5, 100);
    editor.type("1").press(scan_code::down);
    expect_place(102.5, 99.5);
    // The pointer goes as far as x = 50, yet the place takes just one step, from 102.5 to 102.
    editor.move_to({50, 99.5});
    expect_place(102, 99.5);
    EXPECT_EQ(editor.message(3), "position it");

    editor.type("d").press(scan_code::up);
    expect_place(102, 99.5);
    EXPECT_TRUE(editor.click(Button::MIDDLE).returned());
}

TEST_F(PositioningSteps, TypedAndPointedMoves) {
    const std::string words = start().bar();
    editor.word("Relative").answer("5").answer("-2.25");
    expect_place(105, 97.75);
    EXPECT_EQ(trimmed(editor.message(3)), "");
    // An empty answer keeps its coordinate, so y stays 97.75.
    editor.word("Absolute").answer("20").answer("");
    expect_place(20, 97.75);

    EXPECT_EQ(editor.word("Locate").bar(), "Quit");
    EXPECT_EQ(editor.middle({60, 70}).bar(), words);
    expect_place(60, 70);
    EXPECT_TRUE(editor.type("lq").close_window().returned());
}

TEST_F(PositioningSteps, AMoveWithoutAPlaceOfItsOwnIsOnlyRelative) {
    EXPECT_EQ(start(Locate::RELATIVE_ONLY).bar(),
              "Quit  Drag enable  Relative  Locate (digitize movement positions)");
    // The middle click moves nothing here. The two left clicks give the move: (30, 15) - (10, 10)
    // = (20, 5).
    editor.type("l").middle({60, 70}).left({10, 10}).left({30, 15});
    expect_place(120, 105);
}

}  // namespace
}  // namespace moxten
