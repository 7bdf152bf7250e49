// The programs, ended by a signal while they write their output: the old file stays whole, and nothing is
// left beside it.
#include <signal.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <utility>

#include <gmock/gmock.h>

#include "common/text.h"
#include "support/big_plant.h"
#include "support/run_program.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

using testing::ElementsAreArray;
using testing::EndsWith;
using testing::StartsWith;

bool is_hidden(const std::string& name) {
    return name.starts_with(".moxten-");
}

bool is_stopped(pid_t program) {
    std::ifstream status("/proc/" + std::to_string(program) + "/stat");
    std::string identity, name, state;
    status >> identity >> name >> state;
    return state == "T";
}

struct Interruption {
    std::vector<std::string> command;
    std::string output;
    int signal;
};

// Sends the signal once the program has started its output, and while it is stopped, so that it cannot have
// finished before the signal comes. Nothing when the program was done with its output before it could be
// stopped, as it may be on a busy machine.
std::optional<ProgramRun> interrupt(const TempFolder& folder, const Interruption& interruption,
                                    const std::vector<std::string>& settings = {}) {
    std::vector<std::string> command = interruption.command;
    command.front() = built_program(command.front());
    RunningProgram program(folder.path(), command, settings);
    const auto written = [&] { return files_written(program.id(), folder.path()); };
    if (!program.poll([&] { return !written().empty(); })) return std::nullopt;
    kill(program.id(), SIGSTOP);
    EXPECT_TRUE(program.poll([&] { return is_stopped(program.id()); }));
    const std::vector<std::string> half_way = written();
    if (half_way.empty()) return std::nullopt;
    // Stopped in the instant between the naming of a whole file and its renaming, where a kill leaves it
    // under a hidden name: as late as when it was done.
    if (test_folders_have_unnamed_files() && std::ranges::any_of(folder.names(), is_hidden))
        return std::nullopt;
    // A new file has no name until it is whole, where the file system allows it, and a hidden one elsewhere.
    for (const std::string& path : half_way) {
        if (test_folders_have_unnamed_files()) {
            EXPECT_THAT(path, EndsWith(" (deleted)"));
        } else {
            EXPECT_THAT(std::filesystem::path(path).filename().string(), StartsWith(".moxten-"));
        }
    }
    kill(program.id(), interruption.signal);
    kill(program.id(), SIGCONT);
    return program.wait();
}

// Sets up a folder and interrupts the program in it, again in a new folder as long as the program was too
// quick, a few times at most. Gives the folder of the interrupted run.
template <typename SetUp>
std::optional<std::pair<std::unique_ptr<TempFolder>, ProgramRun>> interrupt_in_new_folder(
    SetUp set_up, const Interruption& interruption, const std::vector<std::string>& settings = {}) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        auto folder = std::make_unique<TempFolder>();
        set_up(*folder);
        if (std::optional<ProgramRun> run = interrupt(*folder, interruption, settings)) {
            return std::pair{std::move(folder), std::move(*run)};
        }
    }
    ADD_FAILURE() << "the output was always finished before the signal";
    return std::nullopt;
}

// The names in the folder once the program has ended. A kill leaves the hidden name of a new file behind
// where it must have one from the start, as nothing can remove it; that one is left out.
std::vector<std::string> names_left(const TempFolder& folder, int signal) {
    std::vector<std::string> names = folder.names();
    const auto hidden = std::ranges::remove_if(names, is_hidden);
    const bool kill_leaves_one = signal == SIGKILL && !test_folders_have_unnamed_files();
    EXPECT_EQ(hidden.size(), kill_leaves_one ? 1U : 0U);
    names.erase(hidden.begin(), hidden.end());
    return names;
}

TEST(Interrupted, ToolsLeaveTheirOldOutputWholeAndNothingBesideIt) {
    const std::string drawing = big_plant(20000);
    std::string text;
    for (int line = 0; line < 200000; ++line) text += "PUMP P" + std::to_string(line) + "  FEED\tDRAIN\n";
    const Interruption interruptions[] = {
        {{"hpplot", "plant"}, "plant.HP", SIGINT},
        {{"wpplot", "plant", "2"}, "plant.WP", SIGTERM},
        {{"scrmaker", "plant"}, "plant.SCR", SIGHUP},
        {{"dgnmaker", "plant", "/usr/share/gdal/seed_2d.dgn", "2048", "3048"}, "plant.DGN", SIGINT},
        {{"PRTBUILD", "plant.TXT"}, "plant.PAR", SIGTERM},
        {{"hpplot", "plant"}, "plant.HP", SIGKILL},
    };
    for (const Interruption& interruption : interruptions) {
        SCOPED_TRACE(interruption.command.front());
        std::vector<std::string> names;
        const auto set_up = [&](const TempFolder& folder) {
            folder.write("plant.DRA", drawing);
            folder.write("plant.TXT", text);
            folder.write(interruption.output, "old output");
            names = folder.names();
        };

        const auto interrupted = interrupt_in_new_folder(set_up, interruption);
        if (!interrupted) continue;
        const auto& [folder, run] = *interrupted;

        EXPECT_EQ(run.exit_code, 128 + interruption.signal) << run.output << run.errors;
        EXPECT_THAT(names_left(*folder, interruption.signal), ElementsAreArray(names));
        EXPECT_EQ(folder->read(interruption.output), "old output");
    }
}

// A drawing of some megabytes: a polygon of many corners, clear of the stream that the editor's macro draws.
std::string large_drawing() {
    std::string text = "PO     40.000     40.000  1  0   0      0.750\n";
    constexpr int corners = 120000;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        text += formatted(" V %10.3f %10.3f  1  1   3      0.750\n", 300 + 50 * std::cos(angle),
                          300 + 50 * std::sin(angle));
    }
    return text;
}

TEST(Interrupted, TheEditorLeavesTheDrawingAndItsBackupWholeAndNothingBesideThem) {
    const std::string drawing = large_drawing();
    for (const int signal : {SIGINT, SIGTERM, SIGKILL}) {
        const auto set_up = [&](const TempFolder& folder) {
            folder.write("PLANT.DRA", drawing);
            folder.write("BACKUP.DRA", "older");
            folder.write("ALT-K.MAC",
                         "[AbsMove 20 20 0][LMB][RelMove 80 0 0][MMB]\n[MenubarQ 0][MMB]U[Enter]E[Enter]\n");
        };

        const auto interrupted = interrupt_in_new_folder(
            set_up, {{"plfed", "-sK", "plant"}, "PLANT.DRA", signal}, {"SDL_VIDEODRIVER=dummy"});
        if (!interrupted) continue;
        const auto& [folder, run] = *interrupted;

        EXPECT_EQ(run.exit_code, 128 + signal) << run.errors;
        EXPECT_THAT(names_left(*folder, signal), ElementsAreArray({"ALT-K.MAC", "BACKUP.DRA", "PLANT.DRA"}));
        EXPECT_EQ(folder->read("PLANT.DRA"), drawing);
        EXPECT_EQ(folder->read("BACKUP.DRA"), "older");
    }
}

}  // namespace
}  // namespace moxten
