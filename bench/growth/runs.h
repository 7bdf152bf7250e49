// The runs of this program, each on one cell at one size, a few at a time, and what each of them cost.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace moxten::growth {

inline constexpr int growth = 4;  // from N to this many times N
// What a run on one cell prints before its processor time.
inline constexpr std::string_view cost_mark = "processor milliseconds: ";

struct Run {
    int row = 0;
    int column = 0;
    int factor = 1;              // of N
    bool counted = false;        // under callgrind
    std::optional<double> cost;  // in milliseconds, or in instructions where counted
    std::string failure;
};

// Runs this program with --cell for each, under callgrind where a run is counted, so many at a time.
void perform_all(std::vector<Run>& runs, int jobs);

// Of an odd count the middle one, of an even count the mean of the two in the middle; none of none.
std::optional<double> median(std::vector<double> costs);

}  // namespace moxten::growth
