#include "common/fixed_point.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "common/text.h"

namespace moxten {
namespace {

TEST(FixedPoint, PrintsAsPrintfDoes) {
    std::vector<double> values = {0.0, 1e-9, 0.9999996, 2147483647.5, 999999999999.7, 1e15, 1e308, INFINITY};
    for (int n = 1; n < 500; ++n) {
        // Exact ties, values that only look like ties, and a spread of all sizes.
        values.insert(values.end(), {n / 128.0, n * 0.0005, 999999.0 + n * 5e-7, std::pow(1.07, n) * 1e-3});
    }
    // Every count of digits, at both of its ends.
    for (double power = 1.0; power <= 1e13; power *= 10.0) values.insert(values.end(), {power - 1.0, power});
    for (const double magnitude : values) {
        for (const double value : {magnitude, -magnitude}) {
            for (int decimals = 0; decimals <= most_fixed_decimals; ++decimals) {
                std::string text;
                append_fixed(text, value, decimals);
                ASSERT_EQ(text, formatted("%.*f", decimals, value));
            }
        }
    }
}

TEST(FixedPoint, PrintsRandomValuesAsPrintfDoes) {
    // Any bits at all, and values of the sizes that drawings hold, with and without a few decimals.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> size(-9.0, 14.0);
    for (int n = 0; n < 200'000; ++n) {
        double value;
        if (n % 4 == 0) {
            const std::uint64_t bits = random();
            std::memcpy(&value, &bits, sizeof value);
        } else {
            value = std::pow(10.0, size(random)) * (random() % 2 != 0 ? -1.0 : 1.0);
            if (n % 4 == 2) value = std::round(value * 1000.0) / 1000.0;
        }
        const int decimals = static_cast<int>(random() % (most_fixed_decimals + 1));
        std::string text;
        append_fixed(text, value, decimals);
        ASSERT_EQ(text, formatted("%.*f", decimals, value)) << value;
    }
}

// Where the quick way with whole numbers could part from printf: signs, ties, the edge of six digits, and
// the ends of the range of a double.
TEST(FixedPoint, PrintsGeneralAsPrintfDoes) {
    std::vector<double> values = {0.0,  -0.0,     1.0,        0.05,     0.25,  2.5,      95.0,  999999.0,
                                  1e6,  999999.5, 123456.5,   1.0 / 3,  1e-7,  3.4e38,   99.95, -12345.675,
                                  1e-5, 1e16,     2147483648, 4.9e-324, 1e308, INFINITY, NAN};
    std::mt19937_64 random(20260103);
    for (int n = 0; n < 100'000; ++n) {
        const std::uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        values.insert(values.end(),
                      {value, static_cast<double>(static_cast<int>(bits % 2'400'000) - 1'200'000),
                       static_cast<double>(bits % 10'000'000) / 8});
    }
    for (const double magnitude : values) {
        for (const double value : {magnitude, -magnitude}) {
            ASSERT_EQ(general(value), formatted("%g", value));
            std::string field;
            append_general(field, value, 13);
            ASSERT_EQ(field, formatted("%13g", value));
        }
    }
}

// A field takes blanks in front up to its width, and never cuts a number that is wider.
TEST(FixedPoint, AlignsNumbersInTheirFieldsAsPrintfDoes) {
    for (const double value : {0.0, -0.0, 2.5, -2.5, 99.95, 1.0 / 3, -12345.675, 123456789.0, 3.4e38}) {
        SCOPED_TRACE(value);
        std::string fields = "x";
        append_fixed(fields, value, 7, 0);
        append_fixed(fields, value, 7, 2);
        append_fixed(fields, value, 16, 6);
        append_fixed(fields, value, 0, 1);
        append_general(fields, value, 13);
        EXPECT_EQ(fields, formatted("x%7.0f%7.2f%16.6f%.1f%13g", value, value, value, value, value));
    }
    std::string wholes;
    for (const int value : {7, -7, 99, -1234, INT_MIN}) {
        append_int(wholes, value, 3);
        append_int(wholes, value, 16);
        append_int(wholes, value);
    }
    EXPECT_EQ(wholes, formatted("%3d%16d%d%3d%16d%d%3d%16d%d%3d%16d%d%3d%16d%d", 7, 7, 7, -7, -7, -7, 99, 99,
                                99, -1234, -1234, -1234, INT_MIN, INT_MIN, INT_MIN));
}

}  // namespace
}  // namespace moxten
