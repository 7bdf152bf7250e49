/*
 * Checks searching, case, trimming, splitting and formatting of text, mostly at the edges: empty
 * input, bytes outside the plain letters, and names that are too long.
 */
#include "common/text.h"

#include <gmock/gmock.h>

namespace moxten {
namespace {

TEST(Text, AnEmptyNeedleOrPrefixMatchesNothing) {
    EXPECT_EQ(find_substring("", "flow"), std::nullopt);
    EXPECT_EQ(find_substring_nocase("", "flow"), std::nullopt);
    EXPECT_FALSE(has_prefix("", "flow"));
    EXPECT_FALSE(has_prefix_nocase("", "flow"));
}

TEST(Text, OnlyPlainLettersHaveACase) {
    EXPECT_EQ(find_substring_nocase("FLOW", "mass flow"), 5U);
    EXPECT_FALSE(has_prefix_nocase("FLOWS", "flow"));
    EXPECT_EQ(prefix_length_nocase("FLOWS", "flower"), 4U);
    // '{' comes right after 'z' in ASCII, so it catches a range that is one too wide.
    EXPECT_EQ(upper_case("a{\xE4z"), "A{\xE4Z");
}

TEST(Text, CuttingComesBeforeTrimming) {
    // The first six characters end in a blank and a tab, which are trimmed; the blank in front
    // stays.
    EXPECT_EQ(trim_to_length(" a b \tc", 6), " a b");
    EXPECT_EQ(trimmed(" \t\r\n\v\f"), "");
    // A name is cut to eight characters only when it gets the extension.
    EXPECT_EQ(with_default_extension("VERYLONGNAME", ".DRA"), "VERYLONG.DRA");
    EXPECT_EQ(with_default_extension("VERYLONGNAME.X", ".DRA"), "VERYLONGNAME.X");
}

TEST(Text, LinesMayBeEmptyAndTheLastNeedsNoEnd) {
    EXPECT_THAT(split_lines("a\n\nb"), testing::ElementsAre("a", "", "b"));
    EXPECT_THAT(split_lines("a\n"), testing::ElementsAre("a"));
}

TEST(Text, AFormattedTextHasNoLimitOfLength) {
    const std::string name(1000, 'x');
    EXPECT_EQ(formatted("%d %s.", -5, name.c_str()), "-5 " + name + ".");
}

}  // namespace
}  // namespace moxten
