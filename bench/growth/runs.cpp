/*
 * Measures cells of the growth table, each in a process of its own, so that a crash costs only
 * that run's result. Worker threads take the next index from one atomic counter, start this
 * program again on that cell, wait for it, and read the cost from a file in a temporary folder
 * that they share. What comes back in a run is a cost or a failure text.
 */
#include "runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "common/text.h"
#include "support/temp_folder.h"
#include "table.h"

namespace moxten::growth {
namespace {

constexpr unsigned seconds_for_a_run = 60;
constexpr unsigned seconds_for_a_counted_run = 900;  // callgrind is some fifty times slower

// Runs this program on one cell, and reads what it gives.
void perform(Run& run, const TempFolder& folder, int number) {
    const Shape& shape = shapes()[static_cast<std::size_t>(run.column)];
    const std::string output = folder.path() + formatted("/%d.out", number);
    const std::string counts = folder.path() + formatted("/%d.callgrind", number);
    std::vector<std::string> words;
    if (run.counted) {
        // Counting is off at the start, so that what runs before the program switches it on stays
        // out of the totals.
        words = {"valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + counts};
    }
    // The link is read here because /proc/self in the child would be that of valgrind. Column 1 at
    // factor 4 under callgrind gives 1000 * 4, so the words end in 1 4000 900.
    words.insert(words.end(),
                 {std::filesystem::read_symlink("/proc/self/exe").string(), "--cell", std::to_string(run.row),
                  std::to_string(run.column), std::to_string(shape.count * run.factor),
                  std::to_string(run.counted ? seconds_for_a_counted_run : seconds_for_a_run)});

    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    // Done after the file is opened, so that both streams share one offset and neither overwrites
    // the other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failed = posix_spawnp(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A failed start leaves child at 0, and waitpid on 0 could take the child of another worker,
    // so the failure is tested first.
    if (failed != 0 || waitpid(child, &status, 0) != child) {
        run.failure = "cannot start " + words.front();
        return;
    }
    const std::string printed = folder.read(std::filesystem::path(output).filename().string());
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
        run.failure = "took too long";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        run.failure = printed.substr(0, printed.find('\n'));
        if (run.failure.empty()) run.failure = formatted("ended with %d", status);
    } else if (!run.counted) {
        const std::size_t cost = printed.rfind(cost_mark);
        if (cost == std::string::npos) {
            run.failure = "no cost was given";
        } else {
            run.cost = std::strtod(printed.c_str() + cost + cost_mark.size(), nullptr);
        }
    } else {
        const std::string text = folder.read(std::filesystem::path(counts).filename().string());
        // The 9 characters skipped below are the line break, the word with its colon, and the
        // space.
        const std::size_t totals = text.rfind("\ntotals: ");
        if (totals == std::string::npos) {
            run.failure = "callgrind gave no totals";
        } else {
            run.cost = std::strtod(text.c_str() + totals + 9, nullptr);
        }
    }
}

}  // namespace

void perform_all(std::vector<Run>& runs, int jobs) {
    const TempFolder folder;
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    workers.reserve(static_cast<std::size_t>(jobs));
    for (int job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            // Each index is given out once, so no two workers touch the same run or the same file
            // names, and no lock is needed.
            for (std::size_t at = next++; at < runs.size(); at = next++) {
                perform(runs[at], folder, static_cast<int>(at));
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
}

// Sorts its own copy: 8, 2, 5, 3 gives (3 + 5) / 2 = 4.
std::optional<double> median(std::vector<double> costs) {
    if (costs.empty()) return std::nullopt;
    std::ranges::sort(costs);
    const std::size_t middle = costs.size() / 2;
    return costs.size() % 2 != 0 ? costs[middle] : (costs[middle - 1] + costs[middle]) / 2.0;
}

}  // namespace moxten::growth
