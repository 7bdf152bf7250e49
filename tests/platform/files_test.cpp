#include "platform/files.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace moxten {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

TEST(Files, NamesAreFoundWithoutRegardToCaseAndTheExactSpellingWins) {
    const TempFolder folder;
    folder.write("Lib/pump.par", "lower");
    folder.write("Lib/PUMP.PAR", "upper");
    folder.write("Lib/valve.par", "valve");
    folder.write("Lib/folder.par/x", "");
    const Files files = folder.files();

    EXPECT_EQ(files.read_text("LIB\\VALVE.PAR"), "valve");
    EXPECT_EQ(files.read_text("lib/pump.par"), "lower");
    EXPECT_EQ(files.read_text("lib/PUMP.PAR"), "upper");
    EXPECT_EQ(Files().read_text(folder.path("LIB/Valve.Par")), "valve");
    EXPECT_EQ(files.read_text("lib/folder.par"), std::nullopt);
    EXPECT_THAT(files.list("LIB\\", ".PAR"), ElementsAre("PUMP.PAR", "VALVE.PAR"));
    EXPECT_TRUE(files.same_file("LIB/VALVE.PAR", "./Lib/valve.par"));
    EXPECT_FALSE(files.same_file("Lib/pump.par", "Lib/PUMP.PAR"));
}

TEST(Files, TextEndsAtControlZAndLosesOnlyTheReturnsOfLineEnds) {
    EXPECT_EQ(as_text("a\r\nb\rc\n\r\n\x1A rest"), "a\nb\rc\n\n");
    EXPECT_EQ(as_text("a\r"), "a\r");
}

TEST(Files, AReplacedFileKeepsItsSpellingItsRightsAndItsLinks) {
    const TempFolder folder;
    folder.write("plant.dra", "old");
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.path("plant.dra"), rights);
    fs::create_symlink("plant.dra", folder.path("link.dra"));

    EXPECT_EQ(folder.files().write("LINK.DRA", "new", Durability::SYNCED), WriteResult::WRITTEN);
    EXPECT_EQ(folder.files().write_as_spelled("plant.DRA", "other"), WriteResult::WRITTEN);

    EXPECT_THAT(folder.names(), ElementsAre("link.dra", "plant.DRA", "plant.dra"));
    EXPECT_EQ(folder.read("plant.dra"), "new");
    EXPECT_EQ(fs::status(folder.path("plant.dra")).permissions(), rights);
}

TEST(Files, AFailedWriteLeavesTheOldFileWholeAndNothingBesideIt) {
    const TempFolder folder;
    folder.write("PLANT.DRA", "old");
    folder.write("FOLDER.DRA/x", "");

    EXPECT_EQ(folder.files().write("FOLDER.DRA", "new"), WriteResult::CANNOT_OPEN);
    EXPECT_EQ(folder.files().write("MISSING/A.DRA", "new"), WriteResult::CANNOT_OPEN);
    const WriteResult on_full_disk = [&] {
        const FullDisk full(4);
        return folder.files().write("PLANT.DRA", "much too long");
    }();

    EXPECT_EQ(on_full_disk, WriteResult::CANNOT_WRITE);
    EXPECT_EQ(folder.read("PLANT.DRA"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("FOLDER.DRA", "PLANT.DRA"));
}

TEST(Files, AFileWrittenBitByBitReplacesTheOldOneOnlyWhenItIsCommitted) {
    const TempFolder folder;
    folder.write("PLANT.HP", "old");
    // Small pieces that fill a block unevenly, and one larger than a block.
    const std::string line(999, 'x');
    const std::string large(300 * 1024, 'y');
    std::string whole;
    {
        auto given_up = folder.files().start_writing("plant.hp");
        ASSERT_TRUE(given_up);
        given_up->append("new");
    }
    EXPECT_THAT(folder.names(), ElementsAre("PLANT.HP"));

    auto file = folder.files().start_writing("plant.hp");
    ASSERT_TRUE(file);
    for (int i = 0; i < 1000; ++i) {
        const std::string& piece = i == 500 ? large : line;
        file->append(piece);
        whole += piece;
    }
    EXPECT_EQ(folder.read("PLANT.HP"), "old");
    EXPECT_EQ(file->commit(), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("PLANT.HP"), whole);
    EXPECT_THAT(folder.names(), ElementsAre("PLANT.HP"));
    EXPECT_FALSE(folder.files().start_writing("MISSING/A.HP"));
}

TEST(Files, ACopyOfAFileWithANameOfItsOwnTakesNoRoomAndStaysWhenTheFileIsReplaced) {
    const TempFolder folder;
    folder.write("PLANT.DRA", "old");
    folder.write("BACKUP.DRA", "older");
    const Files files = folder.files();
    const auto copied_on_full_disk = [&] {
        const FullDisk full(1);
        return files.copy("plant.dra", "backup.dra", Durability::SYNCED);
    };

    EXPECT_EQ(copied_on_full_disk(), WriteResult::WRITTEN);
    EXPECT_EQ(files.write("PLANT.DRA", "new"), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("BACKUP.DRA"), "old");

    fs::create_hard_link(folder.path("PLANT.DRA"), folder.path("OTHER.DRA"));
    EXPECT_EQ(copied_on_full_disk(), WriteResult::CANNOT_WRITE);
    EXPECT_EQ(files.copy("PLANT.DRA", "BACKUP.DRA"), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("BACKUP.DRA"), "new");
    EXPECT_FALSE(fs::equivalent(folder.path("BACKUP.DRA"), folder.path("OTHER.DRA")));

    folder.write("FOLDER.DRA/x", "");
    EXPECT_EQ(files.copy("PLANT.DRA", "FOLDER.DRA"), WriteResult::CANNOT_OPEN);
    EXPECT_EQ(files.copy("MISSING.DRA", "BACKUP.DRA"), std::nullopt);
    EXPECT_THAT(folder.names(), ElementsAre("BACKUP.DRA", "FOLDER.DRA", "OTHER.DRA", "PLANT.DRA"));
}

}  // namespace
}  // namespace moxten
