#include "process/generator/numbers.h"

#include <array>

#include <gtest/gtest.h>

#include "common/text.h"

namespace moxten {
namespace {

// Where a quicker way could part from printf: signs, ties, the edge of six digits, and what fills a field.
constexpr std::array<double, 18> awkward = {0.0,      -0.0,    1.0,  -1.0,     0.05,       0.25,
                                            2.5,      -2.5,    95.0, 999999.0, 1e6,        -1e6,
                                            123456.5, 1.0 / 3, 1e-7, 3.4e38,   -12345.675, 99.95};

TEST(Numbers, PrintAsPrintfDoes) {
    for (const double value : awkward) {
        SCOPED_TRACE(value);
        EXPECT_EQ(general(value), formatted("%g", value));
        for (const int decimals : {0, 1, 2}) {
            std::string field = "x";
            append_real(field, value, 7, decimals);
            EXPECT_EQ(field, formatted("x%7.*f", decimals, value));
        }
    }
    std::string wholes;
    append_whole(wholes, 7, 3);
    append_whole(wholes, -1234, 3);
    EXPECT_EQ(wholes, formatted("%3d%3d", 7, -1234));
}

}  // namespace
}  // namespace moxten
