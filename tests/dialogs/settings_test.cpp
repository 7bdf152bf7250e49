/*
 * Plays the settings dialogue through a test editor and checks the stored attributes, the bar, the
 * messages and the lines drawn afterwards. Keys reach the dialogue in two ways: from the drawing
 * editor they begin with s or the word Set, while after run(settings_command) the dialogue is
 * already open and that first key is left out. In the second case returned() tells whether the
 * command has ended. A setting lives both in the working values and in the slot of the present
 * drawing mode, and many tests check that the two agree.
 */
#include "dialogs/settings.h"

#include "model/network/dormant.h"
#include "support/invariants.h"
#include "support/sample_sheet.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;

// The bar shows style and colour as letters where the records hold numbers: A is style 1 and F is
// colour 6, as in the default "1 6 1 0.1 3" of describe_line.
constexpr std::string_view process_line_words =
    "Quit  Style(A)  Color(F)  Layer(1)  Thickness(0.10)  Resembling";

// The order is that of an L record after its coordinates, so expected strings can be compared with
// records by eye. %g drops trailing zeros: a width of 1.0 reads "1".
std::string describe_line(const ModeSettings& s) {
    return formatted("%d %d %d %g %g", s.line_style, s.line_colour, s.layer, s.line_width, s.arrowhead_size);
}

std::string describe_text(const ModeSettings& s) {
    return formatted("%g %g %g %d %d", s.text_height, s.text_width, s.text_angle, s.text_colour,
                     s.text_layer);
}

// The settings of the present mode, which must be the same in its slot and in the working values.
std::string stored_settings(TestEditor& editor, std::string (*describe)(const ModeSettings&)) {
    const Attributes& attributes = editor.drawing().attributes;
    // Only what the given describe function prints is compared, so a difference in any other
    // setting goes unnoticed here.
    EXPECT_EQ(describe(attributes.current), describe(attributes.slot(attributes.drawing_mode)));
    return describe(attributes.current);
}

// Process and Nonprocess each offer the way to the other mode, polygon and format modes offer
// neither, and the unit ID belongs to process mode alone.
TEST(Settings, TheBarSuitsTheDrawingMode) {
    const std::string common = "Quit  Line  Arrow  Text  Cursor  Drawing layers  ";
    const std::pair<DrawingMode, std::string> cases[] = {
        {DrawingMode::PROCESS, "Nonprocess  Guide/snap(0/0.0)  Unit ID(100)"},
        {DrawingMode::NONPROCESS, "Process  Guide/snap(0/0.0)"},
        {DrawingMode::POLYGON, "Guide/snap(0/0.0)"},
        {DrawingMode::FORMAT, "Guide/snap(0/0.0)"},
    };
    TestEditor editor;
    for (const auto& [mode, words] : cases) {
        editor.drawing().attributes.switch_mode(mode);
        editor.run(settings_command);
        EXPECT_EQ(editor.bar(), common + words);
        EXPECT_EQ(editor.status(), "setting");
        EXPECT_EQ(editor.message(3), "select the item to change");
        EXPECT_THAT(editor.word("Guide").message(3), HasSubstr("enter guideline spacing (mm) (0) = "));
    }
}

TEST(Settings, AnythingElseBeepsOnceAndChangesNothing) {
    TestEditor editor;
    editor.drawing().attributes.switch_mode(DrawingMode::CONTROL);
    const std::string before = editor.records();
    // Even q beeps. The keys p and n stand for words that the bar offers only in nonprocess and
    // process mode, so in control mode they count as unknown.
    for (const char* key : {"q", "p", "n", "x"}) {
        EXPECT_EQ(editor.clear_log().run(settings_command).type(key).beeps(), 1) << key;
        EXPECT_TRUE(editor.returned());
    }
    editor.run(settings_command).middle({40, 40});
    // The middle click must not be taken as a drawing point: the second point still lies on the
    // first.
    EXPECT_EQ(editor.drawing().second_point, editor.drawing().first_point);
    EXPECT_EQ(editor.records(), before);
}

TEST(Settings, NewLinesTakeWhatWasSetAndEachModeKeepsItsOwn) {
    TestEditor editor;
    EXPECT_EQ(editor.word("Set").word("Line").bar(), process_line_words);
    // The layer 254.6 is refused with a message to acknowledge and asked for again; 12.5 is then
    // rounded up to layer 13. Style C and colour B become 3 and 2 in the records.
    editor.type("sc").type("slcb").type("sll").answer("254.6").acknowledge().answer("12.5");
    editor.type("slt").answer("0.5").type("sal").answer("7");
    EXPECT_THAT(editor.log(), IsSupersetOf({"2: line style = C", "2: line color = B", "2: line layer = 13"}));

    // Colour O is 15, the place of the letter in the alphabet. Going to process mode and back must
    // bring this colour back for the third line without setting it again.
    editor.type("sn").type("slco").left({10, 50}).middle({60, 50});
    editor.type("sp").left({10, 10}).middle({60, 10});
    editor.type("sn").left({10, 70}).middle({60, 70});
    EXPECT_EQ(
        editor.items(),
        "LN 10 50 60 50 1 15 5 0.1 3\nL 10 10 60 10 3 2 13 0.5 7 101 102\nLN 10 70 60 70 1 15 5 0.1 3\n");
    // The pick mask has to follow the mode, so it is read once in nonprocess mode and once more
    // after the return to process mode.
    EXPECT_EQ(static_cast<int>(editor.shell().state.pick_mask), 226);
    EXPECT_EQ(static_cast<int>(editor.type("sp").shell().state.pick_mask), 13);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(Settings, EveryTextWordChangesItsOwnAttribute) {
    TestEditor editor;
    // Numbers need a return to end them, letter choices do not. The second Type gets a key that
    // fits no type and must leave the first choice, which the bar below shows as NORVAKE.
    const std::pair<const char*, const char*> answers[] = {
        {"Angl", "-45\r"}, {"Color", "d"},   {"Layer", "9\r"}, {"Hgt", "4\r"},
        {"Wdt", "3\r"},    {"Space", "2\r"}, {"Type", "k"},    {"Type", "x"},
    };
    for (const auto& [word, keys] : answers) editor.word("Set").word("Text").word(word).type(keys);
    EXPECT_THAT(editor.log(),
                IsSupersetOf({"2: text color = D", "2: text layer = 9", "2: Tag type unchanged"}));
    EXPECT_EQ(stored_settings(editor, describe_text), "4 3 -45 4 9");
    // Spacing and tag type are not part of describe_text, so the bar is what proves them.
    EXPECT_EQ(
        editor.type("st").bar(),
        "Quit  Angl(-45.0)  Color(D)  Layer(9)  Hgt(4.000)  Wdt(3.000)  Space/hgt(2.000)  Type(NORVAKE)  "
        "Resembling");
}

// A caller may change a working value for its own use before it opens the dialogue. Storing a new
// height must copy that one setting to the slot; copying the whole set would make the borrowed
// angle of 33 permanent. The two differ on purpose here, so stored_settings cannot be used.
TEST(Settings, AWorkingValueThatTheCallerBorrowedIsNotStored) {
    TestEditor editor;
    Attributes& attributes = editor.drawing().attributes;
    editor.run([&](Shell& shell) {
        attributes.current.text_angle = 33.0;
        settings_command(shell);
    });
    editor.type("th").answer("4");
    EXPECT_EQ(describe_text(attributes.current), "4 2 33 7 2");
    EXPECT_EQ(describe_text(attributes.slot(DrawingMode::PROCESS)), "4 2 0 7 2");
}

// The lines that the cases below pick differ in style, colour, layer and thickness, so the
// settings taken show which record they came from. Indented records belong to the element above
// them.
constexpr std::string_view examples = R"(L 10 10 50 10 2 3 11 0.5 4 101 102
 T 20 20 5 4 30 9 12 5 TAG
LN 10 50 50 50 3 4 21 1 2
PL 100 10 100 50 4 5 31 1.5
 P 10 0 10 0 2
PO 10 100 1 0 0 0.75
 V 50 100 5 6 41 2
 V 50 140 6 7 42 2.5
 V 10 100 1 1 3 0.75
CI 200 200 10 0 360 2 5 1.5 1 1
C 300 100 3 1.5 200 8 201 2 FLOW
 S 300 200 4 2.5 -100 5 1 FLOW
 V 340 150 4 0 201 0.1
 V 380 150 7 10 202 0.25
 M 400 300 2 2 0 2 202 12.5 1 22 FLOW
C 300 30 3 1.5 170 11 203 2 TEMP
 S 400 30 3 1.5 170 5 1 TEMP
)";

// One pick: where the middle button is pressed, the settings expected afterwards, and the beeps.
// Where nothing suitable is hit, taken holds the defaults and one beep is due.
struct Example {
    Point at;
    const char* taken = nullptr;
    int beeps = 0;
};

void expect_resemblance(const char* keys, std::string (*describe)(const ModeSettings&),
                        const Example& example) {
    TestEditor editor(examples);
    const Point start = editor.drawing().first_point;
    const ItemKind mask = editor.shell().state.pick_mask;
    editor.run(settings_command).type(keys).middle(example.at);
    EXPECT_EQ(stored_settings(editor, describe), example.taken);
    EXPECT_EQ(editor.beeps(), example.beeps) << example.taken;
    // The pick lends its position to the search only. Neither drawing point may stay there, and
    // the pick mask must come out as it went in.
    EXPECT_EQ(editor.drawing().first_point, start);
    EXPECT_EQ(editor.drawing().second_point, start);
    EXPECT_EQ(editor.shell().state.pick_mask, mask);
}

TEST(Settings, ResemblingALine) {
    // The picks lie about 1 mm beside their lines. A side takes the settings of the vertex it ends
    // at: (51, 120) lies between the vertices at y = 100 and y = 140 and gives those of the
    // latter. A vertex holds no arrowhead size, so that becomes 0 and not the former 3. The last
    // pick hits a text, which is no line.
    const Example cases[] = {
        {{30, 9}, "2 3 11 0.5 4"},   {{30, 51}, "3 4 21 1 2"},        {{119, 30}, "4 5 31 1.5 0"},
        {{51, 120}, "6 7 42 2.5 0"}, {{360, 151}, "7 10 202 0.25 0"}, {{22, 24}, "1 6 1 0.1 3", 1},
    };
    for (const Example& example : cases) expect_resemblance("lr", describe_line, example);
}

TEST(Settings, ResemblingAText) {
    // Angles are turned by half a circle where needed: 200 gives 20 and -100 gives 80, while 170
    // stays. The S record at (300, 200) gives its own height and width, but colour 8 and layer 201
    // come from the C record above it.
    const Example cases[] = {
        {{22, 24}, "5 4 30 9 12"},       {{300, 100}, "3 1.5 20 8 201"}, {{300, 200}, "4 2.5 80 8 201"},
        {{300, 30}, "3 1.5 170 11 203"}, {{210, 200}, "2.5 2 0 7 2", 1}, {{400, 300}, "2.5 2 0 7 2", 1},
    };
    for (const Example& example : cases) expect_resemblance("tr", describe_text, example);

    TestEditor editor(examples);
    editor.type("str").middle({22, 24});
    // A text also passes on its tag type, which describe_text does not print.
    EXPECT_EQ(editor.shell().state.current_tag_type, TagType::MOXTEN);
}

TEST(Settings, ResemblingAsksAgainUntilSelectOrQuit) {
    TestEditor editor;
    editor.run(settings_command).type("lr").left({30, 30}).type("x");
    EXPECT_EQ(editor.message(3), "Select line to resemble <middle mouse>        Quit <right mouse>");
    EXPECT_EQ(editor.bar(), "Quit");
    EXPECT_TRUE(editor.right({30, 30}).returned());
    // The left click, the x and the right click add up to three beeps, but only the right click
    // ends the command.
    EXPECT_EQ(editor.beeps(), 3);

    EXPECT_TRUE(editor.clear_log().run(settings_command).type("lrs").returned());
    EXPECT_EQ(editor.beeps(), 1) << "an empty drawing has nothing to resemble";
}

TEST(Settings, LinePresetsComeFromTheSettingsFile) {
    TestEditor editor;
    editor.file("MOXTEN.INI", "LINE_MENU steam 2 5 11 0.5 4\nLINE_MENU water 3 4 21 1 0\n");
    // The word Menu appears only when the settings file holds presets; process_line_words shows
    // the bar without it.
    EXPECT_THAT(editor.type("sl").bar(), EndsWith("Resembling  Menu"));
    editor.word("Menu").choose("water");
    EXPECT_EQ(stored_settings(editor, describe_line), "3 4 21 1 0");
    editor.type("slm").choose("cancel");
    EXPECT_EQ(stored_settings(editor, describe_line), "3 4 21 1 0");
    EXPECT_TRUE(editor.run(settings_command).type("lm").close_window().returned());

    TestEditor without;
    EXPECT_TRUE(without.run(settings_command).type("lm").returned());
}

TEST(Settings, CursorStyle) {
    TestEditor editor;
    // A reference into the slot, so each check reads the stored value anew. The words are listed
    // in the order of their numbers, 1 to 4.
    const int& style = editor.drawing().attributes.slot(DrawingMode::PROCESS).cursor_style;
    int expected = 1;
    for (const char* word : {"Pointer", "Full crosshairs", "Horizontal/vertical", "Rubber band"}) {
        editor.type("sc").word("Style").word(word);
        EXPECT_EQ(style, expected++);
    }
    EXPECT_THAT(editor.type("scsq").log(), Contains("2: Cursor style unchanged"));
    EXPECT_EQ(style, 4);
}

TEST(Settings, ACursorPositionOutsideTheViewBecomesItsCentre) {
    TestEditor editor(examples);
    const DrawingGlobals& drawing = editor.drawing();
    const Point centre = drawing.view.centre;
    editor.run(settings_command).type("cp").answer("500").answer("20.25");
    // x = 500 is still in view, so only the point moves. The second position, at x = -30, is not,
    // and the view is centred on it.
    EXPECT_EQ(drawing.second_point, (Point{500, 20.25}));
    EXPECT_EQ(drawing.view.centre, centre);

    editor.run(settings_command).type("cp").answer("-30").answer("40");
    EXPECT_EQ(drawing.view.centre, (Point{-30, 40}));
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(Settings, OnlyWhatChangesThePictureRepaints) {
    // An empty answer keeps the value, so the first two cases change the snap alone and the guide
    // spacing alone. An arrowhead length for new lines leaves the picture as it is, but the answer
    // to aa repaints even when it is empty.
    const std::pair<const char*, bool> cases[] = {
        {"g\r2.5\r", false}, {"g50\r\r", true}, {"al5\r", false}, {"aa\r", true}, {"aa1\r", true}};
    TestEditor editor(examples);
    const Pixel speck = {900, 20};
    for (const auto& [keys, repaints] : cases) {
        // The speck is put straight on the screen and belongs to no item, so a repaint wipes it
        // out. It is set again in each round because an earlier one may have removed it.
        editor.run(settings_command).shell().device.fill_box({speck, speck}, 3);
        editor.type(keys);
        EXPECT_EQ(editor.screen().pixel(speck) != 3, repaints) << keys;
    }
    EXPECT_EQ(editor.drawing().attributes.arrowhead_length, 1.0);
    EXPECT_THAT(editor.run(settings_command).bar(), HasSubstr("Guide/snap(50/2.5)"));
}

TEST(Settings, TheAnswerIsTheIdOfTheNextNewPoint) {
    TestEditor editor;
    EXPECT_THAT(editor.type("su").message(3), HasSubstr("enter next possible ID (101) = "));
    editor.answer("").left({10, 10}).middle({50, 10});
    // 499.7 is rounded to 500. Only the new end point takes that ID; the second line still starts
    // at point 102, where the first one ended.
    editor.type("su").answer("499.7").middle({50, 50});
    EXPECT_EQ(editor.items(), "L 10 10 50 10 1 6 1 0.1 3 101 102\nL 50 10 50 50 1 6 1 0.1 3 102 500\n");
}

TEST(Settings, WorksAmidHalfBuiltElementsAndDisconnectedLayers) {
    TestEditor editor(sample_sheet());
    DrawingGlobals& drawing = editor.drawing();
    const std::string network = describe_network(drawing.elements);
    drawing.layers.dormant.set(11);

    editor.run([&](Shell& shell) {
        const auto dormant = set_dormant_connections(drawing.elements, drawing.layers.dormant);
        const ScopedDrawingMode mode(drawing.attributes, DrawingMode::CONTROL);
        ControlElement control;
        control.label = {{180, 100}, 3, 3, 0};
        control.specifications.emplace_back();
        UnitPolygon unit;
        unit.vertices.push_back({{160, 100}, {}});
        // A control with a label and an empty specification, one with nothing at all, and a
        // polygon of a single vertex. Their pointers are kept while further items are added, so
        // items must not move in memory.
        const std::array unfinished = {&drawing.elements.items.new_draw_item(control),
                                       &drawing.elements.items.new_draw_item(ControlElement{}),
                                       &drawing.elements.items.new_draw_item(unit)};
        // Four runs, used up by the input below: the layers dialogue up to its q, the aa answer,
        // the line pick and the text pick.
        for (int i = 0; i < 4; ++i) settings_command(shell);
        for (DrawItem* item : unfinished) drawing.elements.items.remove(*item);
    });
    editor.type("dal").answer("11").type("dl").answer("1").type("q");
    editor.type("aa").answer("2").type("lr").middle({160, 100}).type("tr").middle({180, 100});

    EXPECT_TRUE(editor.returned());
    EXPECT_EQ(describe_network(drawing.elements), network);
    // The label's height of 3 went to the control slot, as that was the mode during the pick. The
    // process values come back untouched once the scoped mode ends.
    EXPECT_EQ(drawing.attributes.slot(DrawingMode::CONTROL).text_height, 3.0);
    EXPECT_EQ(describe_text(drawing.attributes.current), "2.5 2 0 7 2");
}

TEST(Settings, ClosingTheWindowLeavesEveryItem) {
    // Each string stops at a different prompt or depth. Closing the window there has to end the
    // whole command, not just the innermost question.
    for (const char* keys : {"", "l", "ls", "lc", "lr", "tt", "cs", "d", "di"}) {
        TestEditor editor;
        EXPECT_TRUE(editor.run(settings_command).type(keys).close_window().returned()) << keys;
    }
}

}  // namespace
}  // namespace moxten
