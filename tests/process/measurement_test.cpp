/*
 * Plays a user's keystrokes and clicks in a whole editor to put a measurement on a control
 * element, then reads the outcome from the messages, the item text and the simulator input file.
 * The drawings are made of one stream and an element at 150,100 on it, or of the element alone.
 * The tests go through begin_measurement first, since it opens the dialogue, and the calls chained
 * after it must follow the order in which the dialogue asks.
 */
#include "process/dialogs/measurement.h"

#include <gmock/gmock.h>

#include "support/plant_text.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;
using testing::HasSubstr;

const std::string pipe = water() + stream({100, 100}, {200, 100}, 101);

// Its bubble stands above the stream, out of the way of a new one.
std::string element_with(const std::string& colour_and_layer = "4 201") {
    return "C 150 100 2.5 2 180 " + colour_and_layer + " 4 WATER\n" + term(SpecKind::SET, "WATER", 5);
}

TestEditor& begin_measurement(TestEditor& editor) {
    return editor.type("A").middle({150, 106}).word("More").word("Measurement");
}

TEST(Measurement, IsDrawnSavedAndWrittenIntoTheInputFile) {
    TestEditor editor(pipe + element_with());
    begin_measurement(editor).type("LP").choose("WATER");

    // The repaint of a zoom loses neither the bubble nor the colour.
    editor.type("ZMQ");
    editor.left({150, 80}).middle({170, 80}).type("Q");
    EXPECT_EQ(editor.message(3), "enter measurement value for WATER (123.45) = ");
    editor.answer("4.75");
    EXPECT_EQ(editor.message(3), "enter significant weighting for measurement of WATER (1) = ");
    editor.answer("0.5");
    // The element has colour 4 and layer 201, so the measurement gets the next of each, 5 and 202.
    // The two bubbles stand where the left and middle clicks fell, and 4.75 and 0.5 are the
    // answers given.
    EXPECT_THAT(editor.items(), HasSubstr(" M 155 100 2 2 0 5 202 4.75 0.5 22 WATER\n"
                                          " V 150 80 4 0 201 0.1\n V 170 80 4 5 201 0.1\n"));
    EXPECT_EQ(editor.drawing().attributes.drawing_mode, DrawingMode::PROCESS);
    EXPECT_EQ(editor.drawing().attributes.slot(DrawingMode::CONTROL).text_colour, 4);
    EXPECT_TRUE(editor.run_main_loop().screen_matches_repaint());

    TestEditor next(editor.quit_and_save());
    next.word("Quit").choose("Create NORVAKE input file").choose("use measurements");
    EXPECT_THAT(next.host.folder.read("PLANT.DAT"),
                HasSubstr("      [ 101 FEED WATER ] = 4.75  WEIGHT = 0.5\n"));
}

TEST(Measurement, TheLastColourIsFollowedByTheFirstAndTheLastLayerByItself) {
    // Colour 15 is followed by 1. Layers 254 and 255 both lead to 254, so one expected line serves
    // both cases; the empty answers keep the offered 123.45 and 1.
    for (const char* colour_and_layer : {"15 254", "15 255"}) {
        TestEditor editor(pipe + element_with(colour_and_layer));
        begin_measurement(editor).type("LP").choose("WATER").type("Q").answer("").answer("");
        EXPECT_THAT(editor.items(), HasSubstr(" M 155 100 2 2 0 1 254 123.45 1 22 WATER\n"));
    }
}

TEST(Measurement, LeavingBeforeItHasAVariableLeavesNothingBehind) {
    TestEditor alone(element_with());
    const std::string before = alone.items();
    begin_measurement(alone).word("Quit");
    EXPECT_EQ(alone.drawing().attributes.drawing_mode, DrawingMode::PROCESS);
    EXPECT_EQ(alone.items(), before);

    TestEditor closed(pipe + element_with());
    begin_measurement(closed).type("LP");
    EXPECT_THAT(closed.popup(), HasSubstr("WATER"));
    closed.close_window();
    // The stream is item 1, which makes the element item 2.
    EXPECT_TRUE(closed.item(2).as<ControlElement>().measurements.empty());
    EXPECT_TRUE(closed.screen_matches_repaint());
}

}  // namespace
}  // namespace moxten
