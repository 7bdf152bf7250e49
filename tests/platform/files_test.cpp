/*
 * Checks reading, listing, replacing and copying of files in real temporary folders, above all
 * that a write which fails, is given up or is cut short by a signal leaves the old file whole and
 * no stray name beside it. A FileHost passed to Files changes what the system seems to offer:
 * whether new files can be nameless, what access is granted, and a hook that runs when a hidden
 * name is made. Tests that send signals do their work in a forked child, so that the signal ends
 * the child while the parent examines its status and the folder.
 */
#include "platform/files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace moxten {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
namespace fs = std::filesystem;

// As on a file system where a new file has a name from the start.
constexpr FileHost named_files_only{.unnamed_files = false};

// The names in the folder while a file is written: the new one's too, unless it has none.
std::size_t names_while_written(const FileHost& host, std::size_t names_beside) {
    // A new file goes without a name only if both the host setting and the file system of the test
    // folders allow it. With one old file in the folder the result is then 1, otherwise 2.
    return names_beside + (host.unnamed_files && test_folders_have_unnamed_files() ? 0 : 1);
}

// The status of a child process that has ended, or nothing after ten seconds, when it is ended by force.
std::optional<int> end_of(pid_t child) {
    using namespace std::chrono;
    // Polls with WNOHANG instead of waiting in waitpid, which would hang the whole test run if the
    // child never ended.
    for (const auto deadline = steady_clock::now() + seconds(10); steady_clock::now() < deadline;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(milliseconds(1));
    }
    kill(child, SIGKILL);
    // Collects the killed child, so that it does not stay behind as a zombie.
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

// Starts writing PLANT.HP in a fresh child process, lets it wait half way, and ends it with the signal. The
// names are those of the folder while it waited.
std::optional<int> status_after_signal(const TempFolder& folder, FileHost host, int signal,
                                       std::vector<std::string>& names_while_written) {
    // The child sends one byte through this pipe once its data is appended, so the parent looks at
    // the folder and sends the signal only when the write is really half way.
    int started[2];
    if (pipe(started) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        // A child inherits ignored signals, for instance when the tests run under nohup. Without
        // this reset the signal might not end it.
        for (const int usual : {SIGINT, SIGTERM, SIGHUP}) std::signal(usual, SIG_DFL);
        auto file = Files(folder.path(), host).start_writing("PLANT.HP");
        // Leaves with _exit, so that the child runs none of the exit handlers and flushes none of
        // the output buffers it shares by copy with the test program.
        if (!file) _exit(1);
        file->append(std::string(300 * 1024, 'x'));
        const char ready = 1;
        if (write(started[1], &ready, 1) != 1) _exit(1);
        // The file stays open and uncommitted here. The loop matters because pause returns when a
        // signal handler has returned.
        for (;;) pause();
    }
    // Must come before the read: while the parent itself holds the writing end, a child that ends
    // early would leave the read waiting forever instead of giving end of file.
    close(started[1]);
    char ready = 0;
    const bool is_ready = read(started[0], &ready, 1) == 1;
    close(started[0]);
    // Has to be read before the signal, which is expected to make the hidden name vanish.
    names_while_written = folder.names();
    // A child that never got ready is not signalled. Its own exit status comes back, and the
    // caller's check for an end by signal fails.
    if (is_ready) kill(child, signal);
    return end_of(child);
}

// The status of a child process that does the work and ends, with SIGINT, SIGTERM and SIGHUP as a new
// process has them.
template <typename Work>
std::optional<int> status_after(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        for (const int usual : {SIGINT, SIGTERM, SIGHUP}) std::signal(usual, SIG_DFL);
        work();
        // Reached only if the work neither exits by itself nor is ended by a signal, so status 0
        // means that it ran to its end.
        _exit(0);
    }
    return end_of(child);
}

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
    // Without a folder of its own, Files takes the full path, and the case of the names in it is
    // still disregarded.
    EXPECT_EQ(Files().read_text(folder.path("LIB/Valve.Par")), "valve");
    EXPECT_EQ(files.read_text("lib/folder.par"), std::nullopt);
    // The names come in capitals, the two spellings of pump.par count once, and folder.par is left
    // out because it is a folder.
    EXPECT_THAT(files.list("LIB\\", ".PAR"), ElementsAre("PUMP.PAR", "VALVE.PAR"));
    EXPECT_TRUE(files.same_file("LIB/VALVE.PAR", "./Lib/valve.par"));
    EXPECT_FALSE(files.same_file("Lib/pump.par", "Lib/PUMP.PAR"));
}

TEST(Files, TextEndsAtControlZAndLosesOnlyTheReturnsOfLineEnds) {
    // The return in "b\rc" stays because no line feed follows it, and the text stops before the
    // 0x1A.
    EXPECT_EQ(as_text("a\r\nb\rc\n\r\n\x1A rest"), "a\nb\rc\n\n");
    EXPECT_EQ(as_text("a\r"), "a\r");
}

TEST(Files, AReplacedFileKeepsItsSpellingItsRightsAndItsLinks) {
    const TempFolder folder;
    folder.write("plant.dra", "old");
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.path("plant.dra"), rights);
    fs::create_symlink("plant.dra", folder.path("link.dra"));

    // The name finds link.dra, and the write goes through the link: plant.dra gets the new text
    // while link.dra stays a link.
    EXPECT_EQ(folder.files().write("LINK.DRA", "new", Durability::SYNCED), WriteResult::WRITTEN);
    // Unlike write, this does not settle for plant.dra, which differs only in case, but makes a
    // second file with the given spelling.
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
    // The lambda keeps the full disk to this one write of 13 characters, so that the checks below
    // run without it.
    const WriteResult on_full_disk = [&] {
        const FullDisk full(4);
        return folder.files().write("PLANT.DRA", "much too long");
    }();

    EXPECT_EQ(on_full_disk, WriteResult::CANNOT_WRITE);
    EXPECT_EQ(folder.read("PLANT.DRA"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("FOLDER.DRA", "PLANT.DRA"));
}

TEST(Files, ANewFileHasNoNameUntilItIsWholeOrAHiddenOneWhereItMustHaveOne) {
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    for (const FileHost& host : {FileHost{}, named_files_only}) {
        const TempFolder folder;
        folder.write("PLANT.HP", "old");
        fs::permissions(folder.path("PLANT.HP"), rights);
        const Files files(folder.path(), host);
        {
            // Goes out of scope without a commit, which must drop the new file together with any
            // hidden name.
            auto given_up = files.start_writing("plant.hp");
            ASSERT_TRUE(given_up);
            EXPECT_THAT(folder.names(), SizeIs(names_while_written(host, 1)));
        }
        EXPECT_THAT(folder.names(), ElementsAre("PLANT.HP"));

        auto file = files.start_writing("plant.hp");
        ASSERT_TRUE(file);
        file->append("new");
        EXPECT_THAT(folder.names(), SizeIs(names_while_written(host, 1)));
        EXPECT_EQ(file->commit(Durability::SYNCED), WriteResult::WRITTEN);
        // The mask 027 turns the usual 0666 of a new file into 0640, the same as the rights set
        // above. It is set only after the commit of PLANT.HP, whose rights must come from the old
        // file, and put back at once because it holds for the whole process.
        const mode_t usual_mask = umask(027);
        EXPECT_EQ(files.write("NEW.HP", "made"), WriteResult::WRITTEN);
        umask(usual_mask);

        EXPECT_THAT(folder.names(), ElementsAre("NEW.HP", "PLANT.HP"));
        EXPECT_EQ(folder.read("PLANT.HP"), "new");
        EXPECT_EQ(fs::status(folder.path("PLANT.HP")).permissions(), rights);
        EXPECT_EQ(fs::status(folder.path("NEW.HP")).permissions(), rights);
    }
}

TEST(Files, ASignalHalfWayLeavesTheOldFileWholeAndNothingBesideItAndEndsTheProcessAsUsual) {
    for (const FileHost host : {FileHost{}, named_files_only}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(testing::Message()
                         << "unnamed files " << host.unnamed_files << ", signal " << signal);
            const TempFolder folder;
            folder.write("PLANT.HP", "old");
            std::vector<std::string> names_while_written;

            const std::optional<int> status = status_after_signal(folder, host, signal, names_while_written);

            ASSERT_TRUE(status);
            // The process must die of the signal itself, not exit with a code, so that whoever
            // started it sees the usual cause.
            EXPECT_TRUE(WIFSIGNALED(*status));
            EXPECT_EQ(WTERMSIG(*status), signal);
            // Needs the namespace, because the local list of names hides the function of the same
            // name.
            EXPECT_THAT(names_while_written, SizeIs(moxten::names_while_written(host, 1)));
            EXPECT_THAT(folder.names(), ElementsAre("PLANT.HP"));
            EXPECT_EQ(folder.read("PLANT.HP"), "old");
        }
    }
}

// The signal comes as soon as a hidden name is made, before it is in the table of hidden names, and waits
// until it is: for a new file with a name from the start, for a whole one that had none, and for the second
// name that a copy takes before it is renamed over the copy's old file.
TEST(Files, ASignalAsAHiddenNameIsMadeRemovesItToo) {
    // The hook raises the signal inside the very call that makes the name, a moment that a signal
    // from outside could not hit reliably.
    constexpr FileHost signalled{.hidden_name_made = [] { raise(SIGTERM); }};
    FileHost named_and_signalled = signalled;
    named_and_signalled.unnamed_files = false;
    const auto write = [](const Files& files) {
        if (auto file = files.start_writing("PLANT.HP")) {
            file->append("new");
            (void)file->commit();
        }
    };
    // The results are dropped because the process is expected to be gone before either call
    // returns.
    const auto copy = [](const Files& files) { (void)files.copy("PLANT.HP", "BACKUP.HP"); };
    // The work is held as plain function pointers, so the lambdas above must stay without
    // captures.
    const std::tuple<std::string_view, FileHost, void (*)(const Files&)> cases[] = {
        {"a new file with a name", named_and_signalled, write},
        {"a whole new file", signalled, write},
        {"a copy", signalled, copy},
    };
    for (const auto& [what, host, work] : cases) {
        SCOPED_TRACE(what);
        const TempFolder folder;
        folder.write("PLANT.HP", "old");
        folder.write("BACKUP.HP", "older");
        const Files files(folder.path(), host);

        // The hook would end the test program itself if this ran in the parent.
        const std::optional<int> status = status_after([&] { work(files); });

        ASSERT_TRUE(status);
        EXPECT_TRUE(WIFSIGNALED(*status));
        EXPECT_EQ(WTERMSIG(*status), SIGTERM);
        EXPECT_THAT(folder.names(), ElementsAre("BACKUP.HP", "PLANT.HP"));
        EXPECT_EQ(folder.read("PLANT.HP"), "old");
        EXPECT_EQ(folder.read("BACKUP.HP"), "older");
    }
}

// As in a program started in the background, or under nohup.
TEST(Files, AnIgnoredSignalStaysIgnoredWhileAFileIsWritten) {
    const TempFolder folder;
    folder.write("PLANT.HP", "old");
    // The hook raises SIGINT as the hidden name is made, and the work raises it once more half
    // way, so both moments are covered.
    const Files files(folder.path(), {.unnamed_files = false, .hidden_name_made = [] { raise(SIGINT); }});

    const std::optional<int> status = status_after([&] {
        // Must be set inside the work, since status_after has just reset the signal, and before
        // the writing starts, so that the writer finds it ignored.
        std::signal(SIGINT, SIG_IGN);
        auto file = files.start_writing("PLANT.HP");
        if (!file) _exit(1);
        file->append("new");
        raise(SIGINT);
        if (file->commit() != WriteResult::WRITTEN) _exit(2);
        // std::signal returns the setting it replaces, which shows whether the commit left the
        // signal ignored. The exit codes tell the failures apart: 1 for the start, 2 for the
        // commit, 3 for a changed setting.
        if (std::signal(SIGINT, SIG_IGN) != SIG_IGN) _exit(3);
    });

    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(folder.read("PLANT.HP"), "new");
    EXPECT_THAT(folder.names(), ElementsAre("PLANT.HP"));
}

// Each takes the next hidden name that is free.
TEST(Files, FilesWrittenAtOnceInOneFolderEachHaveAHiddenNameOfTheirOwn) {
    const TempFolder folder;
    const Files files(folder.path(), named_files_only);
    // Keeps all three files open at once. If each were committed inside the loop, one hidden name
    // could serve them all in turn.
    std::vector<ReplacingFile> written;
    for (const std::string_view name : {"A.HP", "B.HP", "C.HP"}) {
        auto file = files.start_writing(name);
        ASSERT_TRUE(file) << name;
        file->append(name);
        written.push_back(std::move(*file));
    }
    EXPECT_THAT(folder.names(), SizeIs(3));
    for (ReplacingFile& file : written) EXPECT_EQ(file.commit(), WriteResult::WRITTEN);
    EXPECT_THAT(folder.names(), ElementsAre("A.HP", "B.HP", "C.HP"));
    EXPECT_EQ(folder.read("B.HP"), "B.HP");
}

TEST(Files, AFileWrittenBitByBitReplacesTheOldOneOnlyWhenItIsCommitted) {
    const TempFolder folder;
    folder.write("PLANT.HP", "old");
    // Small pieces that fill a block unevenly, and one larger than a block.
    const std::string line(999, 'x');
    const std::string large(300 * 1024, 'y');
    std::string whole;
    {
        // The Files object is a temporary that is gone after this statement, so the file being
        // written must not depend on it.
        auto given_up = folder.files().start_writing("plant.hp");
        ASSERT_TRUE(given_up);
        given_up->append("new");
    }
    EXPECT_THAT(folder.names(), ElementsAre("PLANT.HP"));

    auto file = folder.files().start_writing("plant.hp");
    ASSERT_TRUE(file);
    for (int i = 0; i < 1000; ++i) {
        // The large piece comes amid the small ones, when earlier data may still be waiting, so a
        // wrong order would show. The whole is 999 times 999 bytes plus 307200, or 1305201 bytes.
        const std::string& piece = i == 500 ? large : line;
        file->append(piece);
        whole += piece;
    }
    // Over a megabyte has been appended by now, and still the old file is what a reader finds.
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
    // Each call has its own full disk, which lasts only for that one copy. A copy that succeeds
    // there cannot have written the text anew.
    const auto copied_on_full_disk = [&] {
        const FullDisk full(1);
        return files.copy("plant.dra", "backup.dra", Durability::SYNCED);
    };

    EXPECT_EQ(copied_on_full_disk(), WriteResult::WRITTEN);
    // The backup is now a second name of the same file, so this write must put a new file in place
    // of PLANT.DRA. Writing into the old one would change the backup too.
    EXPECT_EQ(files.write("PLANT.DRA", "new"), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("BACKUP.DRA"), "old");

    // With two names PLANT.DRA no longer qualifies for a further one, so the copy has to write the
    // bytes: it fails on the full disk and succeeds without it.
    fs::create_hard_link(folder.path("PLANT.DRA"), folder.path("OTHER.DRA"));
    EXPECT_EQ(copied_on_full_disk(), WriteResult::CANNOT_WRITE);
    EXPECT_EQ(files.copy("PLANT.DRA", "BACKUP.DRA"), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("BACKUP.DRA"), "new");
    EXPECT_FALSE(fs::equivalent(folder.path("BACKUP.DRA"), folder.path("OTHER.DRA")));

    folder.write("FOLDER.DRA/x", "");
    EXPECT_EQ(files.copy("PLANT.DRA", "FOLDER.DRA"), WriteResult::CANNOT_OPEN);
    // A missing source gives no result at all, which sets it apart from a copy that was tried and
    // failed.
    EXPECT_EQ(files.copy("MISSING.DRA", "BACKUP.DRA"), std::nullopt);
    EXPECT_THAT(folder.names(), ElementsAre("BACKUP.DRA", "FOLDER.DRA", "OTHER.DRA", "PLANT.DRA"));
}

// These are template arguments of read_only, which makes each instance a plain function that fits
// may_access without a capture.
constexpr std::string_view lib_folder = "/Lib";
constexpr std::string_view plant_file = "/Lib/PLANT.HP";

TEST(Files, AReadOnlyFileOrFolderIsNotReplaced) {
    // Runs once with the file refused and once with its folder, since either must be enough to
    // prevent the replacement.
    for (bool (*const may_access)(const char*, int) : {read_only<plant_file>, read_only<lib_folder>}) {
        const TempFolder folder;
        folder.write("Lib/PLANT.HP", "old");
        const Files files(folder.path(), {.may_access = may_access});

        EXPECT_FALSE(files.can_write("LIB/PLANT.HP"));
        EXPECT_EQ(files.write("LIB/PLANT.HP", "new"), WriteResult::CANNOT_OPEN);
        EXPECT_EQ(files.copy("LIB/PLANT.HP", "LIB/PLANT.HP"), WriteResult::CANNOT_OPEN);
        EXPECT_EQ(folder.read("Lib/PLANT.HP"), "old");
        // Counts every entry of the folder, so a hidden file left behind by a refused write would
        // be noticed.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path("Lib")), fs::directory_iterator()), 1);
    }
}

TEST(Files, ACopyIsNoSecondNameOfAFileThatItsUserMayNotReadAndWriteNorOfTheFileItself) {
    const TempFolder folder;
    folder.write("PLANT.DRA", "old");
    // Refused for the file that is copied alone, whose rights are the ones that count.
    const Files refused(folder.path(), {.may_access = [](const char* path, int mode) {
                            // Reading PLANT.DRA alone is granted, but a question that includes
                            // writing is refused. Every other path is granted everything.
                            return !std::string_view(path).ends_with("/PLANT.DRA") || mode == R_OK;
                        }});
    // The copy succeeds by writing a file of its own, as the source may be read but not shared
    // under a second name.
    EXPECT_EQ(refused.copy("PLANT.DRA", "BACKUP.DRA"), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("BACKUP.DRA"), "old");
    EXPECT_FALSE(fs::equivalent(folder.path("PLANT.DRA"), folder.path("BACKUP.DRA")));

    // A rename between two names of one file does nothing.
    EXPECT_EQ(folder.files().copy("PLANT.DRA", "plant.dra"), WriteResult::WRITTEN);
    EXPECT_EQ(folder.read("PLANT.DRA"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("BACKUP.DRA", "PLANT.DRA"));
    // A hidden second name left over from copying the file onto itself would make this count 2.
    EXPECT_EQ(fs::hard_link_count(folder.path("PLANT.DRA")), 1);
}

}  // namespace
}  // namespace moxten
