/*
 * Checks the parser, which turns one line into a record, and append_record, which writes a record
 * as a line. The parser keeps state between lines: a record with a leading blank needs a fitting
 * one before it, and short records take over earlier values. Tests therefore pass several lines
 * through one parser and compare the last result, written out again. The number tests set the
 * quick conversions against printf and from_chars, and the last test covers values that the writer
 * must change to keep them readable.
 */
#include "model/file/records.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "common/text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

std::string line_of(const Record& record) {
    std::string text;
    append_record(text, record);
    return text;
}

// The last line of a text as the parser understood it; empty when it is unrecognised.
std::string understood(std::string_view text) {
    // One parser takes all the lines, since the meaning of the last depends on those before.
    // compact() then removes the column padding of the writer.
    RecordParser parser;
    Record last;
    for (const auto line : split_lines(text)) last = parser.parse(line);
    return std::string(trimmed(compact(line_of(last))));
}

// A sign ends the number before it, so "3e1-4." is 30 and -4, and 1e-999 becomes 0. Reading stops
// at the first thing that is no number: in the LN case x hides the 6, and colour, layer and width
// come from the PO record. A part end with four of its five placement numbers falls back to 1 1 0
// 0 0.
TEST(Records, AreReadInFreeFormat) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"LX+1\t.5 3e1-4. 1 2 3 1e-999 5 6 7 rest", "L 1 0.5 30 -4 1 2 3 0 5 6 7"},
        {"EX1 2 3 4", "E 1 2 3 4"},
        {"CI 1 2 3 4 5 6 7 8", "CI 1 2 3 4 5 6 7 8 1 1"},
        {"CI 1 2 3 4 5 6 7 8 9", "CI 1 2 3 4 5 6 7 8 9 1"},
        {"PA   end of A 2 2 90 5", "PA end of A 1 1 0 0 0"},
        {"PA start of A B", "PA start of A"},
        {"TB END\t?", "TB END\t?"},
        {"TE\n T 1 2 3 4 5 6 7 2 left\tright", " T 1 2 3 4 5 6 7 2 left"},
        {"TE\n T 1 2 3 4 5 6 7 2 abcdefghijklmnopqrstuvwxyzABCDEFGH",
         " T 1 2 3 4 5 6 7 2 abcdefghijklmnopqrstuvwxyzABCDE"},
        // What a short record leaves out stays as it was.
        {"L 0 0 1 1", "L 0 0 1 1 1 6 1 0.1 3 13 13"},
        {"PO 0 0 2 3 4 0.5\nLN 1 2 3 4 5 x 6", "LN 1 2 3 4 5 3 4 0.5 3"},
        {"S\n 2 9", " 2 9 3 2.5 2 0 1.5 3 4 1 1 3 4"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(understood(text), expected) << text;
}

// An unrelated or unrecognised line ends the record that a T or V could belong to, and so does a
// refused one: after "PO inf 0" the V has no outline. Reals must fit a float and integers the
// range -32768 to 32767.
TEST(Records, AreUnrecognisedOutOfPlaceOrWithAnUnusableValue) {
    for (const char* text :
         {"l 0 0 1 1", "C", "\tT 1 2", " T 1 2", "LN 0 0 1 1\n H 1 1", "OR 1 1\n T 1 2", "TE\nIN 1\n T 1 2",
          "TE\nXX\n T 1 2", "S\n 5 1", "C \n V 1 1", "C \n S\nC \n D 1 1", "C \n S\n S inf\n V 1 1",
          "E nan 0 1 1", "PO 1e39 0", "PO -1e999 0", "PO 0 0 32768", "IN -32769", "IN 99999999999",
          "PO inf 0\n V 1 1"}) {
        EXPECT_EQ(understood(text), "") << text;
    }
}

TEST(Records, ATextKeepsItsLeadingBlanksOnly) {
    RecordParser parser;
    parser.parse("TE");
    // One blank after the 2 only separates; the other two belong to the text.
    EXPECT_EQ(std::get<record::Text>(parser.parse(" T 1 2 3 4 5 6 7 2   12 a  ")).text, "  12 a");
}

TEST(Records, NumbersComeOutAsPrintfGivesThem) {
    std::mt19937 random(1);
    // Chosen for rounding: 0.0625 and 0.125 are exact ties at three and two decimals, and -0.0004
    // must keep its sign as -0.000.
    std::vector<double> values = {0.0, -0.0, -0.0004, 0.0625, 0.125, 999999.5, 1e-5, 1e20, -3e38};
    for (int i = 0; i < 500; ++i) {
        // Scales by powers of two from -60 to 19, so tiny and large values of both signs occur.
        values.push_back(std::ldexp(static_cast<int>(random()), static_cast<int>(random() % 80) - 60));
    }
    for (const double v : values) {
        EXPECT_EQ(line_of(record::Spec{{{v, v}, v, v, v}, v, SpecKind::SET, "X"}),
                  formatted(" S %10.3f %10.3f %6.3f %6.3f %7.2f %g  1 X\n", v, v, v, v, v, v));
    }
    // The writer clamps a layer to 16 bits, so 40000 comes out as 32767, while longer numbers may
    // overrun the four columns.
    for (const int layer : {0, 7, -5, -999, 12345, -32768, 40000}) {
        EXPECT_EQ(line_of(record::LayerFlag{record::Flag::INVISIBLE, layer}),
                  formatted("IN %4d\n", std::clamp(layer, -32768, 32767)));
    }
}

// The reals of a file are read on a quicker path than from_chars, and must come out as it reads them.
TEST(Records, RealsAreReadToTheNearestDouble) {
    std::mt19937_64 random(2);
    // Includes texts where reading stops early, such as 1.5.5, and digits beyond what a double
    // holds: 9007199254740993 is 2^53 + 1 and must be rounded.
    std::vector<std::string> numbers = {"0",
                                        "-0.000",
                                        "1.",
                                        ".5",
                                        "-.5",
                                        "1.5e3",
                                        "2E-2",
                                        "1.5.5",
                                        "0x10",
                                        "7-3",
                                        "9,5",
                                        "12a",
                                        "0.1",
                                        "-99.99",
                                        "00012.500",
                                        "123456789012345",
                                        "1234567890123456",
                                        "0.1234567890123456789",
                                        "9007199254740993",
                                        "4.35",
                                        "0.30000000000000004"};
    for (int i = 0; i < 2000; ++i) {
        // The random shift gives numbers of one to twenty digits. Two of the possible positions
        // for the point lie past the last digit and leave an integer.
        std::string digits = std::to_string(random() >> (random() % 64));
        const auto point = random() % (digits.size() + 2);
        if (point < digits.size()) digits.insert(point, ".");
        numbers.push_back(random() % 2 == 0 ? digits : "-" + digits);
    }
    for (const std::string& number : numbers) {
        double expected = 0.0;
        std::from_chars(number.data(), number.data() + number.size(), expected);
        const auto read = std::get<record::Extents>(RecordParser().parse("E " + number + " 1 2 3"));
        // Compares bits, as == would take -0.0 and 0.0 for the same.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.box.min.x), std::bit_cast<std::uint64_t>(expected))
            << number;
    }
}

TEST(Records, WhateverIsWrittenCanBeReadAgain) {
    using Limits = std::numeric_limits<double>;
    // Infinity is written as the largest float and NaN as 0, because the parser would refuse both.
    const auto line = RecordParser().parse(line_of(
        record::Line{{{Limits::infinity(), Limits::quiet_NaN()}, {-1e300, 0}}, {40000, -40000, 1, 0}, 0}));
    EXPECT_EQ(std::get<record::Line>(line).segment.start, (Point{std::numeric_limits<float>::max(), 0}));
    EXPECT_EQ(std::get<record::Line>(line).line.style, 32767);

    // The blank becomes an underscore, since a name ends at the first blank when it is read.
    EXPECT_EQ(understood(line_of(record::PartEnd{"MY PUMP", record::Placement{2, 3, 4, {5, 6}}})),
              "PA end of MY_PUMP 2 3 4 5 6");
}

}  // namespace
}  // namespace moxten
