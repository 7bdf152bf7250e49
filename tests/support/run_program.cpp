/*
 * Starts child processes whose output goes to files in a temporary folder, and reads those files
 * back once the child has ended. run_program blocks until then and leaves the time limit to
 * `timeout`; RunningProgram asks without blocking and keeps a deadline of its own. Both go through
 * spawn and run_of. files_written looks into /proc, and so needs Linux.
 */
#include "support/run_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "support/temp_folder.h"

namespace moxten {

namespace fs = std::filesystem;

std::string built_program(std::string_view name) {
    return std::string(MOXTEN_BIN_DIR "/").append(name);
}

namespace {
long long steady_now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool is_open_for_writing(const fs::path& information) {
    std::ifstream lines(information);
    for (std::string word; lines >> word;) {
        if (word != "flags:") continue;
        unsigned flags = 0;
        lines >> std::oct >> flags;
        // The access mode is a field of its own within the flags, not a single bit, so it is
        // masked out before comparing: octal 0100002 leaves 2, which is O_RDWR. An unreadable file
        // ends in the false below.
        return (flags & O_ACCMODE) != O_RDONLY;
    }
    return false;
}

// Starts the words as a program with no input, whose output and errors go to files in the folder `captured`.
pid_t spawn(std::vector<std::string> words, const std::string& captured) {
    // These point into the strings of `words`, which must not change until the program has been
    // spawned. The null pointer marks the end of the list.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const std::string output = captured + "/output";
    const std::string errors = captured + "/errors";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    // Gives an error number instead of setting errno; the caller sees any failure as -1.
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failure == 0 ? child : -1;
}

ProgramRun run_of(int status, const std::string& captured) {
    // A program killed by signal 9 gives 128 + 9 = 137.
    const int exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {exit_code, read_file(captured + "/output"), read_file(captured + "/errors")};
}

}  // namespace

ProgramRun run_program(const std::string& folder, const std::vector<std::string>& command,
                       const std::vector<std::string>& settings) {
    // `timeout` asks the program to stop after 60 seconds and kills it 5 seconds later. As
    // `timeout` is what gets spawned, a command that does not exist shows up as exit code 127 and
    // not as a failure to spawn.
    std::vector<std::string> words = {"timeout", "--kill-after=5", "60", "env", "--chdir=" + folder};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), command.begin(), command.end());
    // Has to live until run_of has read the files in it.
    const TempFolder captured;
    const pid_t child = spawn(std::move(words), captured.path());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        throw std::runtime_error("cannot run " + command.front());
    }
    return run_of(status, captured.path());
}

RunningProgram::RunningProgram(const std::string& folder, const std::vector<std::string>& command,
                               const std::vector<std::string>& settings)
    : deadline_(steady_now() + 60'000'000'000LL) {
    captured_ = fs::temp_directory_path() / "moxten-run-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so captured_ is the folder's path from
    // here on.
    if (mkdtemp(captured_.data()) == nullptr) throw std::runtime_error("cannot make " + captured_);
    // env replaces itself with the program, which so keeps the identity that the test sends signals to.
    std::vector<std::string> words = {"env", "--chdir=" + folder};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), command.begin(), command.end());
    id_ = spawn(std::move(words), captured_);
    if (id_ < 0) throw std::runtime_error("cannot run " + command.front());
}

RunningProgram::~RunningProgram() {
    // Asked first because a child that has been waited for gives up its ID, and the signal could
    // then reach another process. The wait after the kill keeps a zombie from staying behind.
    if (!has_ended()) {
        kill(id_, SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(captured_, ignored);
}

bool RunningProgram::has_ended() const {
    // waitpid reports an end just once, so the answer and the status are kept. With WNOHANG it
    // gives 0 while the program runs.
    if (!ended_) ended_ = waitpid(id_, &status_, WNOHANG) == id_;
    return ended_;
}

bool RunningProgram::too_late() const {
    return steady_now() > deadline_;
}

void RunningProgram::pause_briefly() {
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

ProgramRun RunningProgram::wait() {
    // A question that is never answered yes makes this wait for the end or the deadline.
    poll([] { return false; });
    if (!has_ended()) {
        kill(id_, SIGCONT);
        kill(id_, SIGKILL);
        ended_ = waitpid(id_, &status_, 0) == id_;
    }
    return run_of(status_, captured_);
}

std::vector<std::string> files_written(pid_t program, const std::string& folder) {
    const std::string process = "/proc/" + std::to_string(program);
    // The slash at the end keeps a folder "/tmp/a" from matching "/tmp/ab/file". Links are
    // resolved first, since /proc shows resolved paths.
    const std::string within = fs::weakly_canonical(folder).string() + "/";
    std::vector<std::string> paths;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(process + "/fd", error)) {
        const fs::path path = fs::read_symlink(entry.path(), error);
        // A descriptor may be closed between the listing and this look at it, and is then passed
        // over. Pipes and sockets fail the test of the prefix.
        if (error || !path.string().starts_with(within)) continue;
        if (is_open_for_writing(process + "/fdinfo/" + entry.path().filename().string())) {
            paths.push_back(path.string());
        }
    }
    return paths;
}

}  // namespace moxten
