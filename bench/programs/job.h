// One piece of work for a whole program, and what it costs from the start of the process to its end.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace moxten {

struct Cost {
    double elapsed = 0.0;    // milliseconds
    double processor = 0.0;  // milliseconds, those in the kernel included
    double memory = 0.0;     // megabytes, at the peak
};

class Job {
public:
    struct File {
        std::string name;
        std::string content;
    };

    // The job is done when the command succeeds and has written the file `product`.
    Job(std::vector<std::string> command, const std::vector<File>& inputs, std::string product);

    // Runs the command once more, in a fresh folder with the inputs. Throws when the job is not done.
    void run();

    // The median times of the runs so far, which a busy moment moves little, and the most memory.
    Cost cost() const;

private:
    std::vector<std::string> command_;
    // Not kept in memory, which would count as that of each process started from this one.
    std::unique_ptr<TempFolder> inputs_ = std::make_unique<TempFolder>();
    std::string product_;
    std::vector<double> elapsed_;    // milliseconds, one for each run
    std::vector<double> processor_;  // milliseconds, one for each run
    double memory_ = 0.0;            // megabytes, the most of any run
};

// Where a job finds what its command printed.
inline constexpr const char* console_file = "console";

}  // namespace moxten
