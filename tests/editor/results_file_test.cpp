/*
 * Checks the clean-up that normalised_results does on printed results: first a table with the
 * exact text expected for each input, then random strings on which a second pass must change
 * nothing.
 */
#include "editor/parts/results_file.h"

#include <random>

#include <gtest/gtest.h>

namespace moxten {
namespace {

TEST(ResultsFile, MarksPaddingAndTheControlColumnGo) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"\n LN 0 0\n  T 1 >    .50> t/d\n\n  T 2 >   12.> C\n", "LN 0 0\n T 1 0.50 t/d\n T 2 12 C\n"},
        {"LN 0 0\n T 1 >  -.5/   3.25/  7.>\n", "LN 0 0\n T 1 -0.5/3.25/7\n"},
        {"LN\n T .5 No.1>   .5>", "LN\n T .5 No.10.5"},
        {" TE\n  T 1 A\n LN 0\n", "TE\n T 1 A\nLN 0\n"},
        {" LN\n  T 1 P > 5\n  T 2 > 3.0> bar\n", "LN\n T 1 P 5\n T 2 3.0 bar\n"},
        {"TE\n T 1 A LINE\n", "TE\n T 1 A LINE\n"},
        {" \n", ""},
    };
    for (const auto& [printed, normal] : cases) EXPECT_EQ(normalised_results(printed), normal) << printed;
}

TEST(ResultsFile, ASecondPassChangesNothing) {
    // The space stands twice among the eight letters, so it is drawn twice as often as the others.
    constexpr std::string_view letters = "  \n>.5LT";
    std::mt19937 random(6);
    for (int run = 0; run < 5000; ++run) {
        // Lengths run from 0 to 13, so the empty string is tried too.
        std::string text(random() % 14, ' ');
        for (char& c : text) c = letters[random() % letters.size()];
        const std::string normal = normalised_results(text);
        ASSERT_EQ(normalised_results(normal), normal) << text;
    }
}

}  // namespace
}  // namespace moxten
