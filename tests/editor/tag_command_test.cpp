/*
 * Works the tagging command of a simulated editor with keys, menu words and clicks, and compares
 * item records, messages and popups with what is expected. In the records a text belongs to the
 * item above it and stands on a line that begins with a blank and T. The later tests call
 * enter_text_lines directly, to edit a text that an item already has. Where the screen is compared
 * with a repaint, anything drawn and not taken off again makes the test fail.
 */
#include "editor/text_chain.h"
#include "editor/text_entry.h"
#include "support/picture.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

const std::string stream = "L 100 100 200 100 1 6 1 0.1 3 101 102\n";

std::vector<std::string> texts_of(const DrawItem& item) {
    std::vector<std::string> texts;
    for (const TextRecord& text : item.texts) texts.push_back(text.text);
    return texts;
}

TEST(TagCommand, LinesGoDownwardsAndALongOneBecomesAChain) {
    const std::string a(31, 'a');
    const std::string b(31, 'b');
    TestEditor editor(stream);
    editor.word("Text");
    EXPECT_EQ(editor.bar(), "Quit  View  Zoom  Format results");
    editor.middle({120, 110}).answer("FEED").answer(a + b + "cccccccc").answer("");
    EXPECT_THAT(editor.message(3), StartsWith("appending to tag:"));
    save_picture(editor.screen(), "tagging");
    editor.click(Button::RIGHT);
    // The 70 characters of the second answer are cut into pieces of 31, 31 and 8. At width 2 a
    // piece of 31 takes 62, so the pieces start at 120, 182 and 244. A new line lies 1.5 heights
    // lower: 110 - 1.5 * 2.5 = 106.25.
    EXPECT_EQ(editor.items(), stream + " T 120 110 2.5 2 0 7 2 2 FEED\n" + " T 120 106.25 2.5 2 0 7 2 2 " +
                                  a + "\n T 182 106.25 2.5 2 0 7 2 2 " + b +
                                  "\n T 244 106.25 2.5 2 0 7 2 2 cccccccc\n");
    EXPECT_EQ(editor.shell().state.pick_mask, ITEM_ANY);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(TagCommand, BlocksAreKeptInReadingOrderWithoutBreakingAChain) {
    const std::string piece(31, 'm');
    TestEditor editor(stream);
    // A chain that runs downwards passes the height of the block typed next.
    editor.drawing().attributes.slot(DrawingMode::PROCESS).text_angle = -90.0;
    editor.type("T").middle({120, 150}).answer(piece + "n").answer("");
    editor.left({140, 120}).type("T").answer("below").answer("");
    editor.left({140, 200}).click(Button::MIDDLE).answer("above").answer("beside").answer("").type("Q");
    // The first piece starts at y 150 and runs down 31 * 2 = 62 to 88, where n starts. Sorted by
    // height alone, the block at 120 would fall between the two and break the chain.
    EXPECT_THAT(texts_of(editor.item(0)), ElementsAre("above", "beside", piece, "n", "below"));
    // At -90 degrees the next line lies to the left instead of below: 140 - 1.5 * 2.5 = 136.25.
    EXPECT_THAT(editor.items(), HasSubstr(" T 136.25 200 2.5 2 -90 7 2 2 beside\n"));
}

TEST(TagCommand, WarnsOfAnotherTagType) {
    TestEditor editor(stream);
    // A reference into the state of the shell, so the expectation below sees what the command did
    // to the type.
    TagType& type = editor.shell().state.current_tag_type;
    type = TagType::FORMAT;
    editor.type("T");
    EXPECT_THAT(editor.popup(), StartsWith("tags currently set to FORMAT type|and not NAME type|"));
    editor.choose("OK, continue as is").type("Q");
    EXPECT_EQ(type, TagType::FORMAT);

    // Going on as is left the type at FORMAT, so the same warning comes up again and can be
    // answered the other way.
    editor.type("T").choose("set tags to NORVAKE");
    EXPECT_EQ(editor.message(2), "tags currently set to NORVAKE type");
    editor.middle({120, 110}).answer("T=5").answer("").type("Q");
    EXPECT_EQ(editor.item(0).texts.front().tag_type, TagType::NORVAKE);
}

TEST(TagCommand, WarnsOfAnElementOfTheOtherMode) {
    TestEditor editor(stream + "LN 100 200 200 200 1 4 5 0.1 0\n");
    // The click is 10 away from the nonprocess line at y 200 and 90 from the stream, so it picks
    // the line.
    editor.type("T").middle({120, 190});
    EXPECT_THAT(editor.popup(), HasSubstr("|tagging nonproc. element in process mode|"));
    editor.choose("not OK");
    EXPECT_EQ(editor.status(), "process 0");

    editor.type("SNT").middle({120, 110});
    EXPECT_THAT(editor.popup(), HasSubstr("|tagging process element in nonproc. mode|"));
    editor.choose("OK, continue").answer("note").answer("").type("Q");
    EXPECT_THAT(texts_of(editor.item(0)), ElementsAre("note"));
}

TEST(TagCommand, NeedsSomethingToTagUnlessTheTextIsSolitary) {
    TestEditor editor;
    editor.type("T");
    EXPECT_EQ(editor.message(2), "Nothing to receive tag");
    // The log is emptied first, because the T above has already put the same message there.
    editor.type("SNT").clear_log().middle({50, 50});
    EXPECT_THAT(editor.log(), Contains("2: Nothing to receive tag"));

    editor.left({60, 70}).word("Text").word("Text (solitary)").answer("Title").answer("").word("Quit");
    // With no element to belong to, the text gets a TE item of its own at the point of the last
    // left click.
    EXPECT_EQ(editor.items(), "TE\n T 60 70 2.5 2 0 6 6 2 Title\n");
}

TEST(TagCommand, OffersViewZoomAndSetAndLeavesNoTrace) {
    TestEditor editor(stream);
    editor.type("T").word("View").type("Q").word("Zoom").type("Q").middle({120, 110}).answer("");
    EXPECT_THAT(editor.message(3), StartsWith("new tag:"));
    editor.word("Set").word("Text").word("Angl").answer("90").word("View").type("Q").clear_log().type("x");
    EXPECT_EQ(editor.beeps(), 1);
    // The window is closed while "up" is typed but not yet entered. The text is kept all the same,
    // at the point picked before the detour through the menus and with the angle of 90 set on the
    // way.
    editor.type("Tup").close_window().close_window().close_window();
    EXPECT_EQ(editor.status(), "process 0");
    EXPECT_EQ(editor.items(), stream + " T 120 110 2.5 2 90 7 2 2 up\n");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(TagCommand, GraphicsThatAreSwitchedOffOnlyFlash) {
    TestEditor editor(
        "LN 100 50 120 50 1 4 5 0.1 0\n"
        "PA start of X\nCI 200 200 20 0 360 4 5 0.1\nPA   end of X\n T 300 300 2 2 0 7 2 2 P1\n");
    editor.type("SDINQR");
    editor.type("T").middle({110, 50}).choose("not OK");
    editor.type("T").middle({301, 301}).answer("").type("Q");
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(TextEntry, AChainIsEditedAsOneLineWithItsOwnAttributes) {
    const std::string other = " T 20 10 2.5 2 0 7 2 2 other\n";
    // The mark for half a line up takes no room, so the second text starts after two characters.
    TestEditor editor(stream +
                      " T 20 50 5 4 0 3 9 6 a\x1f"
                      "b\n T 28.5 50 5 4 0 3 9 6 cd\n" +
                      other);
    DrawItem& item = editor.item(0);
    const TextRecord& second = *std::next(item.texts.begin());
    // A record that is not one of the item's own texts belongs to no chain.
    EXPECT_FALSE(find_text_chain(item, TextRecord{}, 0.75));
    // The first text ends at 20 + 2 * 4 = 28, so the second starts 0.5 too far right. That is more
    // than 0.2, and the chain found starts at the second text itself.
    EXPECT_EQ(find_text_chain(item, second, 0.2)->position(), (Point{28.5, 50}));

    editor.run([&](Shell& shell) { enter_text_lines(shell, item, TagType::NORVAKE, &second); });
    editor.answer("\bx").answer("");
    // The literal is split after the mark because a hex escape would take the b that follows as
    // one more digit.
    EXPECT_EQ(editor.items(), stream +
                                  " T 20 50 5 4 0 3 9 6 a\x1f"
                                  "bcx\n" +
                                  other);
    // The chain was edited at its own height of 5, which must not stay behind as the current one.
    EXPECT_EQ(editor.drawing().attributes.current.text_height, 2.5);
    EXPECT_TRUE(editor.screen_matches_repaint(0));

    editor.run([&](Shell& shell) { enter_text_lines(shell, item, TagType::NAME, &item.texts.front()); });
    // Five backspaces remove a, the mark, b, c and x. With nothing left the record itself goes.
    editor.answer("\b\b\b\b\b");
    EXPECT_EQ(editor.items(), stream + other);
    EXPECT_TRUE(editor.screen_matches_repaint(0));
}

TEST(TextEntry, ATextWithoutHeightOrWidthIsTypedAgainAtTheLeastSizeThatItsFrameShows) {
    for (const auto& [size, raised] : {std::pair("5 0", "5 0.01"), {"0 4", "0.01 4"}}) {
        TestEditor editor(stream + " T 20 50 " + size + " 0 3 9 6 ab\n");
        DrawItem& item = editor.item(0);
        editor.run(
            [&](Shell& shell) { enter_text_lines(shell, item, TagType::NORVAKE, &item.texts.front()); });
        editor.answer("c").answer("");
        EXPECT_EQ(editor.items(), stream + " T 20 50 " + raised + " 0 3 9 6 abc\n");
        EXPECT_TRUE(editor.screen_matches_repaint(0));
    }
}

}  // namespace
}  // namespace moxten
