// Runs another program to its end and collects what it printed.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace moxten {

struct ProgramRun {
    int exit_code =
        0;  // as a shell gives it: 127 when there is no such program, 128 + the signal that ended it
    std::string output;
    std::string errors;
};

// The path of one of the programs that this build made.
std::string built_program(std::string_view name);

// The first word of the command is a path or is looked up on PATH. Each setting is NAME=VALUE and is added to
// the environment. The program has no input, and is ended when it takes more than a minute.
ProgramRun run_program(const std::string& folder, const std::vector<std::string>& command,
                       const std::vector<std::string>& settings = {});

// A program that runs beside the test, which may stop it and send it signals. The folder, the command and the
// settings are as for run_program. It is killed when it is still running at the end.
class RunningProgram {
public:
    RunningProgram(const std::string& folder, const std::vector<std::string>& command,
                   const std::vector<std::string>& settings = {});
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram();

    pid_t id() const { return id_; }

    // Asks again until the answer is yes, for at most a minute. False when it never was, or the program
    // ended.
    template <typename Question>
    bool poll(Question question) const {
        while (!has_ended() && !too_late()) {
            if (question()) return true;
            pause_briefly();
        }
        return false;
    }

    // The program's end, as run_program gives it; killed after a minute.
    ProgramRun wait();

private:
    bool has_ended() const;
    bool too_late() const;
    static void pause_briefly();

    std::string captured_;
    pid_t id_ = -1;
    long long deadline_;  // in nanoseconds of the steady clock
    mutable int status_ = -1;
    mutable bool ended_ = false;
};

// The paths of the files that a running program has open in a folder for writing, as the host shows them:
// a file of no name as "PATH/#NUMBER (deleted)".
std::vector<std::string> files_written(pid_t program, const std::string& folder);

}  // namespace moxten
