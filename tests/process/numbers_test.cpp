#include "process/generator/numbers.h"

#include <array>

#include <gtest/gtest.h>

#include "common/text.h"

namespace moxten {
namespace {

// Where a quicker way could part from printf: signs, ties and the edge of six digits.
constexpr std::array<double, 18> awkward = {0.0,      -0.0,    1.0,  -1.0,     0.05,       0.25,
                                            2.5,      -2.5,    95.0, 999999.0, 1e6,        -1e6,
                                            123456.5, 1.0 / 3, 1e-7, 3.4e38,   -12345.675, 99.95};

TEST(Numbers, PrintAsPrintfDoes) {
    for (const double value : awkward) {
        SCOPED_TRACE(value);
        EXPECT_EQ(general(value), formatted("%g", value));
    }
}

}  // namespace
}  // namespace moxten
