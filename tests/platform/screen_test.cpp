#include "platform/screen.h"

#include <gtest/gtest.h>

#include "support/picture.h"

namespace moxten {
namespace {

TEST(Screen, TurnsAMatrixAboutItsLowerLeftPixel) {
    constexpr std::array<std::uint8_t, 3> letter_l = {0x80, 0x80, 0xC0};
    const std::pair<QuarterTurns, const char*> cases[] = {
        {QuarterTurns::NONE, "..#..\n..#..\n..##.\n.....\n.....\n"},
        {QuarterTurns::ONE, ".....\n..#..\n###..\n.....\n.....\n"},
        {QuarterTurns::TWO, ".....\n.....\n.##..\n..#..\n..#..\n"},
        {QuarterTurns::THREE, ".....\n.....\n..###\n..#..\n.....\n"},
    };
    for (const auto& [turns, expected] : cases) {
        // Near the edges some of the matrix's 8 columns fall off the screen; in the middle all of them fit.
        Screen screen({5, 5});
        screen.draw_matrix(letter_l, {2, 2}, turns, {7}, screen.bounds());
        EXPECT_EQ(sketch(screen, screen.bounds()), expected);

        Screen roomy({20, 20});
        roomy.draw_matrix(letter_l, {10, 10}, turns, {7}, roomy.bounds());
        EXPECT_EQ(sketch(roomy, {{8, 8}, {12, 12}}), expected);
        EXPECT_EQ(count_colour(roomy, 7), 4);
    }
}

TEST(Screen, AMatrixInXorComesOffAgainWhereverItLies) {
    constexpr std::array<std::uint8_t, 2> block = {0xFF, 0xFF};
    for (const Pixel origin : {Pixel{1, 1}, Pixel{6, 6}, Pixel{1, 12}}) {
        Screen screen({16, 16});
        screen.fill(screen.bounds(), {5});
        screen.draw_matrix(block, origin, QuarterTurns::ONE, {3, WriteMode::XOR}, screen.bounds());
        EXPECT_GT(count_colour(screen, 5 ^ 3), 0);
        screen.draw_matrix(block, origin, QuarterTurns::ONE, {3, WriteMode::XOR}, screen.bounds());
        EXPECT_EQ(count_colour(screen, 5), 16 * 16);
    }
}

TEST(Screen, ShowsThePointerInXorWithoutTouchingThePixels) {
    Screen screen({3, 2});
    screen.fill({{-9, 0}, {9, 0}}, {16 + 3});
    screen.mark_shown();
    const PointerSprite pointer = {
        {.rows = {0xE000, 0x6000, 0xFFFF}, .hot_column = 1, .hot_row = 1}, {0, 0}, 15};
    screen.set_pointer(pointer);
    EXPECT_TRUE(screen.changed());
    EXPECT_EQ(screen.shown(), (std::vector<std::uint8_t>{15, 15, 0, 12, 12, 3}));
    EXPECT_EQ(count_colour(screen, 3), 3);

    screen.mark_shown();
    screen.set_pointer(pointer);
    EXPECT_FALSE(screen.changed());
}

}  // namespace
}  // namespace moxten
