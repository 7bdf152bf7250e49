/*
 * Checks the audit trail of a specification: the dated header that is proposed for a new line, the
 * popups that add, edit and remove lines, and where the lines end up. The editor tests draw one
 * stream with a WATER specification on it, reach it through the command bar as a user would, and
 * then look at the popup, the messages or the records. The last of them makes the store fail on
 * writing and on reading.
 */
#include "process/dialogs/audit_trail.h"

#include <gmock/gmock.h>

#include "process/audit_header.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;
using enum SpecKind;
using testing::HasSubstr;

TEST(AuditHeader, ListsTheNumbersOfEachKindOfSpecification) {
    const auto terms = [](SpecKind kind, std::initializer_list<double> values) {
        std::string text;
        for (const double value : values) text += term(kind, "W", value);
        return text;
    };
    // Which numbers are listed depends on the kind. RATIO gives the last term alone, LINEAR leaves
    // out the first coefficient, SPLINEAR takes the first of each pair (2 and 3 out of 2, 9, 3,
    // 9), VARY gives none, and STOICH stops after eight of the nine.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {terms(SPEC_DELETED, {5}), ""},
        {terms(SET, {123.45}), "SET 123.45 "},
        {terms(SET_ZERO, {0}), "SET 0 "},
        {terms(LIMITGT, {7}), "LIMITGT 7 "},
        {terms(VARY, {1}) + data(9), "VARY "},
        {terms(RATIO, {9, 0.5}), "RATIO 0.5 "},
        {terms(PRODUCT, {2, -1}) + data(8), "PRODUCT **2 **-1 8 "},
        {terms(LINEAR, {1, 2.5, 3}) + data(7), "LINEAR *2.5 *3 7 "},
        {terms(SPLINEAR, {2, 9, 3, 9}) + data(4), "SPLINEAR *2 *3 4 "},
        {terms(STOICH, {1, -2}) + data(5), "STOICH 1 -2 "},
        {terms(STOICH, {1e10, 2e10, 3e10, 4e10, 5e10, 6e10, 7e10, 8e10, 9e10}),
         "STOICH 1e+10 2e+10 3e+10 4e+10 5e+10 6e+10 7e+10 8e+10 "},
    };
    for (const auto& [records, header] : cases) {
        TestDrawing plant(element("W", {}) + records);
        const DrawItem& item = *plant.drawing.elements.items.of_kind(ITEM_ANY).front();
        EXPECT_EQ(audit_header(item.as<ControlElement>(), {1993, 6, 30}), "Jun 30/93 " + header);
    }
}

std::string plant_with(const std::string& trail) {
    return water() + stream({100, 100}, {200, 100}, 101) + spec("WATER", {150, 100}, 5) + trail;
}

// The click has to pick the WATER specification that plant_with puts at (150, 100), so the two
// points must be moved together.
TestEditor& adjust_element(TestEditor& editor) {
    return editor.type("A").middle({150, 94});
}

TestEditor& open_trail(TestEditor& editor) {
    return adjust_element(editor).word("More").word("Trail");
}

TEST(AuditTrail, BeginsWithADatedLineAndReachesTheInputFileAfterASave) {
    TestEditor editor(plant_with(""));
    EXPECT_EQ(open_trail(editor).popup(), "Select audit trail line for edit|Feb  3/01 SET 5 ");
    editor.type("\r");
    EXPECT_EQ(editor.message(1), "Edit audit trail entry:");
    EXPECT_EQ(editor.message(3), ": Feb  3/01 SET 5 ");
    // The answer is appended to the proposed line, and its %s has to reach the input file
    // unchanged.
    editor.answer("by %s").choose("Add line of text after").choose("Feb").answer("second").choose("Quit");

    TestEditor next(editor.run_main_loop().quit_and_save());
    next.word("Quit").choose("Create NORVAKE input file");
    EXPECT_THAT(next.host.folder.read("PLANT.DAT"),
                HasSubstr("<Feb  3/01 SET 5 by %s\n<second\nSET       [ 101 FEED WATER ] = 5\n"));
}

TEST(AuditTrail, LinesAreAddedEditedAndRemovedInPlace) {
    TestEditor editor(plant_with(" A one\n A two\n"));
    open_trail(editor).choose("Add line of text before");
    EXPECT_EQ(editor.message(3), "before which one?");
    editor.choose("one").answer("first");
    editor.choose("Add line of text after").choose("one").answer("between");
    // An empty answer adds no line.
    editor.choose("Add line of text after").choose("two").answer("");
    editor.choose("Edit line").choose("one").answer("\b\b\b");
    // A backspace turns two into tw, and the letters after it complete this to twin; the three
    // backspaces above emptied their line, which removed it.
    editor.choose("Edit line").choose("two").answer("\bin");
    EXPECT_EQ(editor.choose("Edit line").popup(), "Select audit trail line for edit|first|between|twin");
    editor.close_window().close_window();
    EXPECT_EQ(editor.popup(), "");
    EXPECT_THAT(editor.items(), HasSubstr("WATER\n A first\n A between\n A twin\n S"));
}

TEST(AuditTrail, AnEmptiedTrailTakesAFirstLineOfAtMost79Characters) {
    TestEditor editor(plant_with(" A x\n"));
    open_trail(editor).choose("Edit line").choose("x").answer("\b");
    EXPECT_TRUE(editor.shell().state.menus.audit_edit_menu.items[1].disabled);
    // The 79th character ends the entry by itself: no Return is typed before the next choice. With
    // no line left, the editor does not ask after which one.
    editor.choose("Add line of text after").type(std::string(79, 'y')).choose("Quit");
    EXPECT_THAT(editor.items(), HasSubstr("WATER\n A " + std::string(79, 'y') + "\n S"));
}

TEST(AuditTrail, AChangedNumberGetsAnEntryOnlyWhereThereIsATrail) {
    TestEditor with_trail(plant_with(" A old\n"));
    adjust_element(with_trail).word("Factor").answer("6.5").type("\r").answer("raised").choose("Quit");
    EXPECT_THAT(with_trail.items(), HasSubstr("WATER\n A old\n A Feb 3/01 SET 6.5 raised\n S"));

    TestEditor without(plant_with(""));
    EXPECT_EQ(adjust_element(without).word("Factor").answer("6.5").popup(), "");
}

TEST(AuditTrail, AFailureOfTheStoreIsReportedAndChangesNoLine) {
    TestEditor editor(plant_with(" A one\n A two\n"));
    open_trail(editor).choose("Edit line").choose("two");
    {
        // Limits the disk for this block, so that both the edit and the added line fail; the check
        // after it shows that the old lines are still listed.
        const FullDisk disk(80);
        EXPECT_THAT(editor.answer("fold").popup(), HasSubstr("CANNOT write the audit trail of WATER"));
        editor.acknowledge().choose("Add line of text after").choose("one").answer("more").acknowledge();
    }
    EXPECT_EQ(editor.choose("Edit line").popup(), "Select audit trail line for edit|one|two");
    EXPECT_THAT(editor.items(), HasSubstr("WATER\n A one\n A two\n S"));

    // A store made from nullopt cannot be read, so the message comes up in place of the trail.
    editor.run_main_loop().shell().audit_lines = AuditLineStore(std::nullopt);
    EXPECT_THAT(open_trail(editor).popup(), HasSubstr("CANNOT read the audit trail of WATER"));
    EXPECT_EQ(editor.acknowledge().popup(), "");
}

}  // namespace
}  // namespace moxten
