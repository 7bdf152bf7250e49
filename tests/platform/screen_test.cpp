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
        Screen screen({5, 5});
        screen.draw_matrix(letter_l, {2, 2}, turns, {7}, screen.bounds());
        EXPECT_EQ(sketch(screen, screen.bounds()), expected);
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
