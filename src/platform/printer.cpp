/*
 * Prints by running `lp` as a child process with a pipe as its standard input. Bytes for the
 * printer go through that pipe, while a file to spool is passed as an argument and the pipe stays
 * empty. Both ways share run_lp, which starts the child, feeds it, closes the pipe and waits for
 * the exit status, in that order.
 */
#include "platform/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <optional>
#include <vector>

namespace moxten {
namespace {

// While this lives, writing to a pipe that nobody reads fails instead of ending the program.
class BrokenPipeGuard {
public:
    BrokenPipeGuard() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
    }

    BrokenPipeGuard(const BrokenPipeGuard&) = delete;
    BrokenPipeGuard& operator=(const BrokenPipeGuard&) = delete;

    ~BrokenPipeGuard() {
        // A failed write leaves SIGPIPE pending. It is taken here, without waiting, before the old
        // mask returns; otherwise unblocking it would deliver it and end the program.
        const timespec at_once{};
        sigtimedwait(&signals_, nullptr, &at_once);
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }

private:
    sigset_t signals_{};
    sigset_t previous_{};
};

bool write_all(int descriptor, std::string_view bytes) {
    const BrokenPipeGuard guard;
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A pipe may take only part of the bytes; the loop goes on with the rest.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

std::optional<pid_t> start_lp(std::vector<std::string> files, int input) {
    files.insert(files.begin(), {"lp", "-o", "raw"});
    std::vector<char*> arguments;
    arguments.reserve(files.size() + 1);
    // These pointers lead into the strings of `files`, which must stay unchanged until the spawn
    // is done.
    for (std::string& argument : files) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
    pid_t process = 0;
    const bool started = posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO) == 0 &&
                         posix_spawnp(&process, "lp", &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? std::optional(process) : std::nullopt;
}

bool ends_well(pid_t process) {
    int status = 0;
    while (waitpid(process, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A short job fits into the pipe, so writing it succeeds even when `lp` never reads it.
bool is_taken(int write_end) {
    constexpr int pause_milliseconds = 2;
    // No events are asked for, yet poll still reports POLLERR once the pipe has no reader.
    pollfd reader_gone = {.fd = write_end};
    int waiting = 0;
    while (ioctl(write_end, FIONREAD, &waiting) == 0 && waiting > 0) {
        if (reader_gone.revents != 0) return false;
        poll(&reader_gone, 1, pause_milliseconds);
    }
    return true;
}

PrintResult run_lp(std::vector<std::string> files, std::string_view input) {
    std::array<int, 2> ends{};
    // Close-on-exec keeps the write end out of `lp`, which would otherwise never see the end of
    // its input. The copy made by dup2 stays open there.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) return PrintResult::NO_PRINTER;
    const auto [read_end, write_end] = ends;
    const std::optional<pid_t> process = start_lp(std::move(files), read_end);
    // With this end open here, the pipe would still have a reader after `lp` had gone, and neither
    // writing nor is_taken would notice.
    close(read_end);
    const bool written = process && write_all(write_end, input) && is_taken(write_end);
    // Has to come before the wait, as `lp` may read until the pipe closes.
    close(write_end);
    if (!process) return PrintResult::NO_PRINTER;
    // ends_well stands first so that the child is reaped even when writing failed.
    return ends_well(*process) && written ? PrintResult::PRINTED : PrintResult::FAILED;
}

}  // namespace

PrintResult send_to_printer(std::string_view bytes) {
    return run_lp({}, bytes);
}

PrintResult send_to_spooler(const std::string& path) {
    // Keeps `lp` from reading the name as an option: "-a" becomes "./-a".
    return run_lp({path.starts_with('-') ? "./" + path : path}, {});
}

}  // namespace moxten
