#include "dialogs/saving.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "support/small_disk.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr std::string_view old_plant =
    "TT TITLE one\r\nTB END\r\nL 10 10 50 10 1 6 1 0.1 3 101 102\r\nTT late\r\n";

TestEditor& draw_and_quit(TestEditor& editor) {
    return editor.left({50, 10}).middle({50, 40}).type("Q");
}

ino_t inode_of(const TempFolder& folder, std::string_view name) {
    struct stat status {};
    EXPECT_EQ(stat(folder.path(name).c_str(), &status), 0) << name;
    return status.st_ino;
}

// The old file becomes the backup under a second name, and the drawing a new file.
TEST(Saving, KeepsTheOldFileAsTheBackupAndCarriesItsSimulatorText) {
    TestEditor editor(old_plant, "plant.dra");
    const TempFolder& folder = editor.host.folder;
    const auto expect_second_name = [&](ino_t old_file) {
        EXPECT_EQ(inode_of(folder, "BACKUP.DRA"), old_file);
        EXPECT_NE(inode_of(folder, "plant.dra"), old_file);
        EXPECT_EQ(std::filesystem::hard_link_count(folder.path("BACKUP.DRA")), 1U);
    };
    const ino_t first_file = inode_of(folder, "plant.dra");
    draw_and_quit(editor).choose("UPDATE file");
    expect_second_name(first_file);
    EXPECT_THAT(editor.log(), Contains("2: existing PLANT.DRA being saved as BACKUP.DRA"));
    EXPECT_EQ(folder.read("BACKUP.DRA"), old_plant);
    const std::string first = folder.read("plant.dra");
    EXPECT_THAT(first, StartsWith("TT TITLE one\nTB END\nE "));
    EXPECT_EQ(item_records(first), "L 10 10 50 10 1 6 1 0.1 3 101 102\nL 50 10 50 40 1 6 1 0.1 3 102 103\n");

    const ino_t second_file = inode_of(folder, "plant.dra");
    editor.choose("Return to drawing").middle({90, 40}).quit_and_save();
    EXPECT_EQ(folder.read("BACKUP.DRA"), first);
    EXPECT_THAT(folder.names(), ElementsAre("BACKUP.DRA", "plant.dra"));
    expect_second_name(second_file);
}

// Under its other name the old file could still be rewritten in place, so the backup is a copy of it.
TEST(Saving, TheBackupOfAFileWithAnotherNameIsACopy) {
    TestEditor editor(old_plant);
    const TempFolder& folder = editor.host.folder;
    std::filesystem::create_hard_link(folder.path("PLANT.DRA"), folder.path("OTHER.DRA"));
    const ino_t old_file = inode_of(folder, "PLANT.DRA");
    draw_and_quit(editor).choose("UPDATE file");
    EXPECT_EQ(folder.read("BACKUP.DRA"), old_plant);
    EXPECT_NE(inode_of(folder, "BACKUP.DRA"), old_file);
    EXPECT_EQ(inode_of(folder, "OTHER.DRA"), old_file);
    EXPECT_EQ(folder.read("OTHER.DRA"), old_plant);
}

// The head of a large drawing is read first; a simulator text that goes on past it is read again in full.
// The head cuts a line in the middle, behind its first letter, or just after it ends.
TEST(Saving, CarriesASimulatorTextLongerThanTheHeadOfTheFile) {
    constexpr std::size_t head = simulator_text_first_look;
    // The line length, and how much of the cut line lies in the head.
    for (const auto& [length, in_head] : {std::pair<std::size_t, std::size_t>{100, 84}, {127, 1}, {64, 0}}) {
        std::string text;
        for (std::size_t line = 0; text.size() < 46 * 1024; ++line) {
            const std::string start = (line % 5 == 4 ? "TB " : "TT ") + std::to_string(line) + ' ';
            text += start + std::string(length - 1 - start.size(), 'x') + '\n';
        }
        ASSERT_EQ(head % length, in_head);
        TestEditor editor(text + "L 10 10 50 10 1 6 1 0.1 3 101 102\n");
        draw_and_quit(editor).choose("UPDATE file");
        const std::string saved = editor.host.folder.read("PLANT.DRA");
        const std::size_t kept = saved.find("\nE ") + 1;
        EXPECT_EQ(kept, text.size()) << length;
        EXPECT_TRUE(saved.starts_with(text)) << length;
    }
}

TEST(Saving, ANewDrawingTakesItsSimulatorTextFromTheEnvironmentFile) {
    TestEditor editor;
    editor.file("MOXTEN.ENV", "TT from env\n");
    EXPECT_THAT(editor.middle({9, 9}).quit_and_save(), StartsWith("TT from env\nE "));
    EXPECT_FALSE(editor.host.folder.has("BACKUP.DRA"));
}

TEST(Saving, ACopyCarriesTheDrawingsOwnTextAndOverwritesOnlyWhenToldTo) {
    TestEditor editor(old_plant);
    const TempFolder& folder = editor.host.folder;
    editor.file("VERYLONG.DRA", "TT other\n");
    draw_and_quit(editor).choose("SAVE file").answer("verylongname.x");
    EXPECT_EQ(editor.message(2), "VERYLONG.DRA already exists.  Overwrite? Yes or No: ");
    EXPECT_EQ(editor.answer("n").status(), "process 0");
    EXPECT_EQ(folder.read("VERYLONG.DRA"), "TT other\n");

    editor.type("Q").choose("SAVE file").answer("verylong").answer("y");
    EXPECT_THAT(folder.read("VERYLONG.DRA"), StartsWith("TT TITLE one\nTB END\nE "));
    EXPECT_EQ(folder.read("BACKUP.DRA"), "TT other\n");
    EXPECT_EQ(folder.read("PLANT.DRA"), old_plant);
    EXPECT_EQ(editor.shell().state.drawing_name, "PLANT.DRA");
    EXPECT_THAT(editor.popup(), HasSubstr("EXIT from drawing"));
}

TEST(Saving, TheNewNameCanBecomeTheDrawings) {
    TestEditor editor(old_plant);
    editor.run([](Shell& shell) { run_update_menu(shell, NewName::RENAMES_THE_DRAWING); });
    editor.choose("SAVE file").answer("new");
    EXPECT_EQ(editor.shell().state.drawing_name, "NEW.DRA");
    EXPECT_THAT(editor.host.folder.read("NEW.DRA"), StartsWith("TT TITLE one\n"));
}

TEST(Saving, ADrawingNamedLikeTheBackupKeepsItsContent) {
    TestEditor editor(old_plant, "BACKUP.DRA");
    editor.file("OTHER.DRA", "TT other\n");
    draw_and_quit(editor).choose("SAVE file").answer("other").answer("y");
    EXPECT_EQ(editor.host.folder.read("BACKUP.DRA"), old_plant);
    EXPECT_THAT(editor.choose("Return").middle({90, 40}).quit_and_save(),
                StartsWith("TT TITLE one\nTB END\nE "));
}

// Through a symbolic link, writing the backup would replace the drawing's own file.
TEST(Saving, NoBackupGoesOverTheDrawingBehindALink) {
    TestEditor editor(old_plant);
    const TempFolder& folder = editor.host.folder;
    std::filesystem::rename(folder.path("PLANT.DRA"), folder.path("BACKUP.DRA"));
    std::filesystem::create_symlink("BACKUP.DRA", folder.path("PLANT.DRA"));
    editor.file("OTHER.DRA", "TT other\n");
    draw_and_quit(editor).choose("SAVE file").answer("other").answer("y");
    EXPECT_THAT(editor.log(), Not(Contains(HasSubstr("being saved as BACKUP.DRA"))));
    EXPECT_EQ(folder.read("PLANT.DRA"), old_plant);
    EXPECT_THAT(folder.read("OTHER.DRA"), StartsWith("TT TITLE one\nTB END\nE "));

    std::filesystem::create_symlink("BACKUP.DRA", folder.path("LINKED.DRA"));
    editor.choose("Return to drawing")
        .middle({90, 40})
        .type("Q")
        .choose("SAVE file")
        .answer("linked")
        .answer("y");
    EXPECT_THAT(editor.log(), Not(Contains(HasSubstr("being saved as BACKUP.DRA"))));
    EXPECT_THAT(folder.read("PLANT.DRA"), StartsWith("TT TITLE one\nTB END\nE "));
}

void expect_failed_save(TestEditor& editor, const std::string& message,
                        std::string_view old_drawing = old_plant) {
    EXPECT_EQ(editor.message(3), message);
    EXPECT_EQ(editor.popup(), "Please acknowledge:|" + message);
    EXPECT_EQ(editor.acknowledge().status(), "process 0");
    EXPECT_TRUE(editor.drawing().drawing_changed);
    EXPECT_EQ(editor.drawing().elements.items.size(), 2U);
    EXPECT_EQ(editor.host.folder.read("PLANT.DRA"), old_drawing);
}

// The old drawing becomes the backup only once the new one is whole. A drawing with a name of its own becomes
// the backup under a second name, for which the disk needs no room; one that shares its file with another
// name is copied, and there the copy may be what no longer fits.
TEST(Saving, AFullDiskLeavesTheDrawingAndTheBackupWholeAndNothingBesideThem) {
    // Longer than the drawing that replaces it, by what the reader leaves behind.
    std::string long_plant(old_plant);
    for (int line = 0; line < 100; ++line) long_plant += "TT late\r\n";
    struct Case {
        bool has_other_name;
        std::size_t room;
        std::string_view message;
    };
    for (const auto& [has_other_name, room, message] :
         {Case{false, 10, "Cannot write drawing: PLANT.DRA"},
          Case{true, 10, "Cannot write drawing: PLANT.DRA"},
          Case{true, long_plant.size() - 1, "Cannot write backup drawing BACKUP.DRA"}}) {
        SCOPED_TRACE(message);
        TestEditor editor(long_plant);
        const TempFolder& folder = editor.host.folder;
        if (has_other_name)
            std::filesystem::create_hard_link(folder.path("PLANT.DRA"), folder.path("OTHER.DRA"));
        draw_and_quit(editor.file("BACKUP.DRA", "older"));
        {
            const FullDisk full(room);
            editor.choose("UPDATE file");
        }
        expect_failed_save(editor, std::string(message), long_plant);
        EXPECT_EQ(folder.read("BACKUP.DRA"), "older");
        EXPECT_EQ(folder.names().size(), has_other_name ? 3U : 2U);

        editor.type("Q").choose("UPDATE file");
        EXPECT_EQ(editor.message(2), "existing PLANT.DRA being saved as BACKUP.DRA");
        EXPECT_EQ(folder.read("BACKUP.DRA"), long_plant);
        EXPECT_LE(folder.read("PLANT.DRA").size(), room == 10 ? long_plant.size() : room);
        EXPECT_FALSE(editor.drawing().drawing_changed);
    }
}

// A polygon of many corners, some pages long, clear of the stream that draw_and_quit draws.
std::string drawing_of_pages() {
    std::string text = "PO     40.000     40.000  1  0   0      0.750\n";
    constexpr int corners = 600;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        text += formatted(" V %10.3f %10.3f  1  1   3      0.750\n", 300 + 50 * std::cos(angle),
                          300 + 50 * std::sin(angle));
    }
    return text;
}

// On a disk that fills, the new drawing takes its room first. The old one then becomes the backup under a
// second name, which takes none, or as a copy, which may no longer fit.
TEST(Saving, ADiskThatFillsLeavesTheDrawingAndTheBackupWhole) {
    const std::string old_drawing = drawing_of_pages();
    struct Case {
        bool has_other_name;
        double room_in_drawings;
        std::string_view message;  // none when the save succeeds
    };
    for (const auto& [has_other_name, room_in_drawings, message] :
         {Case{false, 0.5, "Cannot write drawing: PLANT.DRA"},
          Case{true, 1.5, "Cannot write backup drawing BACKUP.DRA"}, Case{false, 1.5, ""}}) {
        SCOPED_TRACE(message);
        TestEditor editor;
        const TempFolder& folder = editor.host.folder;
        const SmallDisk disk(folder.path(), 256 * 1024);
        if (!disk.is_mounted()) GTEST_SKIP() << "no file system of the test's own can be mounted here";
        editor.file("PLANT.DRA", old_drawing).file("BACKUP.DRA", "older");
        if (has_other_name)
            std::filesystem::create_hard_link(folder.path("PLANT.DRA"), folder.path("OTHER.DRA"));
        disk.fill("FILLER",
                  static_cast<std::size_t>(room_in_drawings * static_cast<double>(old_drawing.size())));

        draw_and_quit(editor).choose("UPDATE file");

        if (message.empty()) {
            EXPECT_FALSE(editor.drawing().drawing_changed);
            EXPECT_EQ(folder.read("BACKUP.DRA"), old_drawing);
            EXPECT_THAT(item_records(folder.read("PLANT.DRA")), HasSubstr("\nL 50 10 50 40 "));
        } else {
            expect_failed_save(editor, std::string(message), old_drawing);
            EXPECT_EQ(folder.read("BACKUP.DRA"), "older");
        }
        EXPECT_EQ(folder.names().size(), has_other_name ? 4U : 3U);
    }
}

constexpr std::string_view drawing_file = "/PLANT.DRA";
constexpr std::string_view backup_file = "/BACKUP.DRA";

TEST(Saving, AFileThatItsUserMayNotWriteLeavesTheDrawingAndTheBackupWhole) {
    const std::pair<bool (*)(const char*, int), std::string> cases[] = {
        {read_only<drawing_file>, "Cannot open drawing: PLANT.DRA"},
        {read_only<backup_file>, "Cannot open backup drawing BACKUP.DRA"},
        // The backup is asked about first, as the message that says it is made comes first.
        {[](const char* path, int mode) {
             return read_only<drawing_file>(path, mode) && read_only<backup_file>(path, mode);
         },
         "Cannot open backup drawing BACKUP.DRA"},
    };
    for (const auto& [may_access, message] : cases) {
        SCOPED_TRACE(message);
        TestEditor editor(old_plant);
        const TempFolder& folder = editor.host.folder;
        editor.host.files() = Files(folder.path(), {.may_access = may_access});
        draw_and_quit(editor.file("BACKUP.DRA", "older")).choose("UPDATE file");
        expect_failed_save(editor, message);
        EXPECT_EQ(folder.read("BACKUP.DRA"), "older");
        EXPECT_THAT(folder.names(), ElementsAre("BACKUP.DRA", "PLANT.DRA"));
    }
}

TEST(Saving, AFileThatCannotBeOpenedIsReported) {
    TestEditor editor(old_plant);
    editor.file("BACKUP.DRA/in the way", "");
    draw_and_quit(editor).choose("UPDATE file");
    expect_failed_save(editor, "Cannot open backup drawing BACKUP.DRA");
    editor.type("Q").choose("SAVE file").answer("no/dir");
    expect_failed_save(editor, "Cannot open drawing: NO/DIR.DRA");
}

}  // namespace
}  // namespace moxten
