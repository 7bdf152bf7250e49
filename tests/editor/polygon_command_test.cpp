/*
 * Draws the outline of a unit edge by edge and then names it, checking the records, the status
 * line and the point from which drawing goes on. Finishing an outline, by a pick on its start or
 * by Quit, leads straight into naming, so these sequences must answer the name prompt or close the
 * window before the editor is back in process mode. Naming is also run on its own, for a part.
 */
#include "editor/naming.h"
#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Three sides of a rectangle, from its lower left corner.
TestEditor& draw_three_sides(TestEditor& editor) {
    return editor.word("Polygon").left({100, 100}).middle({100, 140}).middle({160, 140}).middle({160, 100});
}

TEST(PolygonCommand, ComingBackToTheStartEndsTheOutlineAndAsksForTheName) {
    TestEditor editor;
    draw_three_sides(editor);
    EXPECT_EQ(editor.status(), "polygon 0");
    editor.middle({101, 100}).answer("TANK").answer("");
    EXPECT_EQ(editor.message(3), "name polygon: Move<left mouse>  Text entry(polygon_name)<middle mouse>");
    editor.left({110, 110}).click(Button::MIDDLE).answer("T1").answer("").click(Button::RIGHT);
    // The closing corner stays at 101 100, as picked. TANK gets the default place, 2 in from the
    // left side and 3.75 below the top one, while T1 goes where the left button moved it.
    EXPECT_EQ(editor.items(),
              "PO 100 100 1 0 0 0.75\n V 100 140 1 1 3 0.75\n V 160 140 1 1 3 0.75\n V 160 100 1 1 3 0.75\n"
              " V 101 100 1 1 3 0.75\n T 102 136.25 2.5 2 0 3 4 2 TANK\n T 110 110 2.5 2 0 3 4 2 T1\n");
    // Without an inlet the current point is left halfway down the right side, between 140 and 100.
    EXPECT_EQ(editor.drawing().first_point, (Point{160, 120}));
    EXPECT_EQ(editor.status(), "process 0");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(PolygonCommand, MovesAndQuitAddInvisibleEdges) {
    TestEditor editor;
    editor.type("P").left({100, 100}).middle({100, 140}).middle({101, 140});
    EXPECT_THAT(editor.log(), Contains("2: Line too short"));
    editor.left({160, 120}).type("Q").answer("A").answer("").type("Q");
    // The second number after the position is 0 for the edge moved with the left button and for
    // the one that Quit adds back to the start.
    EXPECT_THAT(editor.items(),
                HasSubstr(" V 100 140 1 1 3 0.75\n V 160 120 1 0 3 0.75\n V 100 100 1 0 3 0.75\n T "));
    EXPECT_EQ(editor.drawing().first_point, (Point{160, 120}));
}

TEST(PolygonCommand, JoinsTheInletAndLeavesTheCurrentPointAcrossTheUnit) {
    TestEditor editor("L 70 100 100 110 1 6 1 0.1 3 101 102\n");
    draw_three_sides(editor).type("Q").answer("A").answer("").type("Q");
    const auto& inlets = editor.item(1).as<UnitPolygon>().inlets;
    ASSERT_EQ(inlets.size(), 1U);
    EXPECT_EQ(inlets[0]->point_id, 102);
    // The inlet's slope is carried on across the unit: it rises 10 over 30, so 60 further on it
    // has climbed from 110 to 130.
    EXPECT_TRUE(within(editor.drawing().first_point, {160, 130}, 0.001));
}

TEST(PolygonCommand, ASnapOntoTheStartDoesNotCloseIt) {
    TestEditor editor;
    editor.drawing().guide_spacing = 20.0;
    draw_three_sides(editor).right({104, 97});
    // The snap puts the pointer exactly on 100 100 but adds no corner; the outline waits for the
    // click.
    EXPECT_EQ(editor.status(), "polygon 0");
    editor.click(Button::MIDDLE);
    EXPECT_EQ(editor.status(), "naming");
    EXPECT_THAT(editor.items(), HasSubstr(" V 100 100 1 1 3 0.75\n"));
}

TEST(PolygonCommand, QuitWithoutAnEdgeAbortsButKeepsWhatWasSet) {
    TestEditor editor;
    editor.type("P").word("Set").word("Line").word("Layer").answer("23");
    EXPECT_EQ(editor.status(), "polygon 2");
    editor.left({50, 50}).word("Quit");
    EXPECT_EQ(editor.message(2), "polygon aborted");
    EXPECT_EQ(editor.items(), "");
    // The layer stays with the polygon mode for the next outline, while the process mode gets its
    // own layer 1 back.
    EXPECT_EQ(editor.drawing().attributes.slot(DrawingMode::POLYGON).layer, 23);
    EXPECT_EQ(editor.drawing().attributes.current.layer, 1);
}

TEST(NamingCommand, InsistsOnANameUnlessTheWindowCloses) {
    TestEditor editor;
    draw_three_sides(editor).type("Q").answer("").type("Q");
    EXPECT_EQ(editor.message(2), "You cannot Quit until you give me a name");
    EXPECT_EQ(editor.status(), "naming");
    save_picture(editor.screen(), "naming");
    // Closing the window is the way out without a name, and the unit stays in the drawing.
    editor.close_window();
    EXPECT_EQ(editor.status(), "process 0");
    EXPECT_TRUE(editor.item(0).is<UnitPolygon>());
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(NamingCommand, StaysInProcessModeAndMakesNames) {
    TestEditor editor("L 70 100 100 110 1 6 1 0.1 3 101 102\n");
    DrawItem& item = editor.item(0);
    editor.shell().state.current_tag_type = TagType::FORMAT;
    editor.run([&](Shell& shell) { naming_command(shell, item, "part"); }).answer("").type("SN");
    EXPECT_EQ(editor.message(2), "unchanged");
    editor.type("T").answer("P1").answer("").type("Q");
    EXPECT_TRUE(editor.returned());
    // The tag is written as type 2, as other names are, although the current type was FORMAT.
    EXPECT_THAT(editor.items(), HasSubstr(" 7 2 2 P1\n"));
    EXPECT_EQ(editor.shell().state.pick_mask, ITEM_ANY);
}

}  // namespace
}  // namespace moxten
