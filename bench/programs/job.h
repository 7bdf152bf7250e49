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

    // The shortest times, as other work on the machine can only add to them, and the most memory.
    const Cost& cost() const { return cost_; }

private:
    std::vector<std::string> command_;
    // Not kept in memory, which would count as that of each process started from this one.
    std::unique_ptr<TempFolder> inputs_ = std::make_unique<TempFolder>();
    std::string product_;
    Cost cost_;
};

// Where a job finds what its command printed.
inline constexpr const char* console_file = "console";

}  // namespace moxten
