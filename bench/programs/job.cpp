/*
 * Runs a command in a child process and gathers what each run cost. The inputs are written to disk
 * once, when the job is made; each run copies them to a new folder, starts the command there,
 * waits for it, and adds its times to the lists that the medians are taken from. A run that fails
 * throws before its figures are added.
 */
#include "job.h"

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <utility>

namespace moxten {
namespace {

constexpr unsigned longest_run_in_seconds = 60;
constexpr int cannot_run = 127;

double milliseconds(timeval time) {
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

// Of an odd count the middle one, of an even count the mean of the two in the middle; NaN before any run.
double median(std::vector<double> times) {
    if (times.empty()) return std::numeric_limits<double>::quiet_NaN();
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    // Puts the upper middle in its place with nothing greater before it, so the lower middle is
    // the greatest of the front: 5, 1, 9, 3 gives (5 + 3) / 2 = 4.
    std::ranges::nth_element(times, middle);
    if (times.size() % 2 != 0) return *middle;
    return (*middle + *std::max_element(times.begin(), middle)) / 2.0;
}

[[noreturn]] void become(std::vector<std::string>& command, const std::string& folder) {
    // The extra element stays null, which ends the list for execvp.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
    if (chdir(folder.c_str()) == 0) {
        const int console = creat(console_file, S_IRUSR | S_IWUSR);
        dup2(console, STDOUT_FILENO);
        dup2(console, STDERR_FILENO);
        // The alarm outlasts execvp and by default kills the command, which gives a status other
        // than 0.
        alarm(longest_run_in_seconds);
        execvp(words.front(), words.data());
    }
    // Reached only when a step failed; _exit leaves output buffers copied from the parent
    // unwritten.
    _exit(cannot_run);
}

}  // namespace

Job::Job(std::vector<std::string> command, const std::vector<File>& inputs, std::string product)
    : command_(std::move(command)), product_(std::move(product)) {
    for (const File& input : inputs) inputs_->write(input.name, input.content);
}

void Job::run() {
    const TempFolder folder;
    std::filesystem::copy(inputs_->path(), folder.path());
    // Gives free heap back before the fork, since it could count in the child's peak.
    malloc_trim(0);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) become(command_, folder.path());
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) throw std::runtime_error("cannot fork");
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    if (status != 0 || !folder.has(product_)) {
        throw std::runtime_error(command_.front() + " did not write " + product_ + "\n" +
                                 folder.read(console_file));
    }
    elapsed_.push_back(elapsed.count());
    processor_.push_back(milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime));
    // Linux gives ru_maxrss in kilobytes: 65536 is 64 MB.
    memory_ = std::max(memory_, static_cast<double>(usage.ru_maxrss) / 1024.0);
}

Cost Job::cost() const {
    return {median(elapsed_), median(processor_), memory_};
}

}  // namespace moxten
