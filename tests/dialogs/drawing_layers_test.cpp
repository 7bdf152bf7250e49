/*
 * Types through the layer dialog of a TestEditor and checks its bars and messages, the flags it
 * sets in the drawing, and the pixels that result. The first test goes through the categories, the
 * second through the answers that count as a layer number, and the third through the moment at
 * which a change shows on the screen.
 */
#include "dialogs/drawing_layers.h"

#include "shell/screen/repaint.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::HasSubstr;

TEST(DrawingLayers, EachCategoryOffersTheOthersAndSetsItsOwnFlag) {
    struct Case {
        const char* word;
        const char* name;
        const char* listed;
        const char* list;
        std::string bar;
    };
    // The order matters, as one editor serves them all: each pair first sets the flag of layer 7
    // and then clears it with the opposite category. An empty list after "Visible" proves
    // something only because "Invisible" came before.
    const Case cases[] = {
        {"Invisible", "invisible", "invisible", " 7",
         "Layer(except above)  Visible  Active process  Dormant process  Conventional names  Unique names  "
         "Nonprocess graphics"},
        {"Visible", "visible", "invisible", "",
         "Layer(any of above)  Invisible  Active process  Dormant process  Conventional names  Unique names"},
        {"Dormant", "dormant process", "dormant process", " 7",
         "Layer(except above)  Visible  Invisible  Active process  Conventional names  Unique names"},
        {"Active", "active process", "dormant process", "",
         "Layer(any of above)  Visible  Invisible  Dormant process  Conventional names  Unique names"},
        {"Unique", "unique name", "unique name", " 7",
         "Layer(except above)  Visible  Invisible  Active process  Dormant process  Conventional names"},
        {"Conventional", "conventional name", "unique name", "",
         "Layer(any of above)  Visible  Invisible  Active process  Dormant process  Unique names"},
    };
    TestEditor editor;
    EXPECT_EQ(editor.type("sdln").message(3), "set layers:  choose category of layer management");
    for (const Case& c : cases) {
        EXPECT_EQ(editor.word(c.word).bar(), "Quit  " + c.bar);
        EXPECT_THAT(editor.word("Layer").message(3), HasSubstr(formatted("Enter layer to be %s: ", c.name)));
        EXPECT_EQ(editor.answer("7").message(3), formatted("set layers:  %s", c.name));
        EXPECT_THAT(editor.log(), testing::Contains(formatted("1: Current %s layers are:", c.listed)));
        EXPECT_EQ(editor.message(2), c.list);

        const Layers& layers = editor.drawing().layers;
        // Each flag is checked in every case, so a category that touched the flag of another would
        // show.
        EXPECT_EQ(layers.invisible[7], c.word[0] == 'I');
        EXPECT_EQ(layers.dormant[7], c.word[0] == 'D');
        EXPECT_EQ(layers.unique_names[7], c.word[0] == 'U');
    }
}

TEST(DrawingLayers, AnAnswerCountsByItsLeadingDigits) {
    TestEditor editor;
    editor.run(set_drawing_layers).type("d");
    // Just "254" and "012.9" count, the latter as 12. A blank or a sign in front is no digit, 255
    // is one too many, and 4294967299 would become layer 3 if it wrapped at 32 bits.
    for (const char* answer : {"255", "", "x1", " 2", "-0", "4294967299", "254", "012.9"}) {
        editor.type("l").answer(answer);
    }
    EXPECT_EQ(editor.message(2), " 12 254");

    for (int layer = 100; layer < 150; ++layer) editor.drawing().layers.dormant.set(layer);
    // The list ascends: " 12" and the 19 layers from 100 to 118 take 3 + 19 * 4 = 79 characters,
    // and layer 119 would make it 83.
    EXPECT_THAT(editor.type("d").message(2), testing::EndsWith(" 117 118"));
}

TEST(DrawingLayers, ALayerVanishesOnLeavingAndNonprocessGraphicsAtTheNextRepaint) {
    TestEditor editor("L 10 10 50 10 1 6 7 0.1 0 101 102\nLN 10 50 50 50 1 4 5 0.1 0\n");
    editor.run(set_drawing_layers).type("il").answer("7");
    // The flag is set by now, but the line stays on the screen until the dialog is left.
    EXPECT_EQ(editor.colour_at({30, 10}), 6);
    EXPECT_EQ(editor.type("q").colour_at({30, 10}), 0);

    editor.run(set_drawing_layers).type("i").word("Nonprocess").type("dnq");
    EXPECT_EQ(editor.colour_at({30, 50}), 4);
    EXPECT_EQ(editor.run([](Shell& shell) { repaint_drawing(shell); }).colour_at({30, 50}), 0);

    editor.run(set_drawing_layers).type("v").word("Nonprocess").type("l").answer("7").type("q");
    // Both lines are back after leaving the dialog, without a call of repaint_drawing.
    EXPECT_EQ(editor.colour_at({30, 10}), 6);
    EXPECT_EQ(editor.colour_at({30, 50}), 4);
}

}  // namespace
}  // namespace moxten
