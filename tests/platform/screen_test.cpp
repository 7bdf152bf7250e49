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
        // Near the edges the matrix's empty columns fall off the screen; in the middle all of them fit.
        Screen screen({5, 5});
        screen.draw_matrix(letter_l, {2, 2}, turns, {7}, screen.bounds());
        EXPECT_EQ(sketch(screen, screen.bounds()), expected);

        Screen roomy({20, 20});
        roomy.draw_matrix(letter_l, {10, 10}, turns, {7}, roomy.bounds());
        EXPECT_EQ(sketch(roomy, {{8, 8}, {12, 12}}), expected);
        EXPECT_EQ(count_colour(roomy, 7), 4);
    }
}

// Half of a full matrix lies past the screen's left or right edge, or past the top or bottom of the clip
// box, in each of the directions it can be turned in.
TEST(Screen, AMatrixAcrossAnEdgeDrawsOnlyWhatLiesInside) {
    std::array<std::uint8_t, 8> block{};
    block.fill(0xFF);
    constexpr PixelBox whole = {{0, 0}, {15, 15}};
    struct Case {
        QuarterTurns turns;
        Pixel origin;
        PixelBox clip;
        PixelBox inked;
    };
    const Case cases[] = {
        {QuarterTurns::NONE, {12, 4}, whole, {{12, 4}, {15, 11}}},
        {QuarterTurns::ONE, {3, 4}, whole, {{0, 4}, {3, 11}}},
        {QuarterTurns::TWO, {3, 11}, whole, {{0, 4}, {3, 11}}},
        {QuarterTurns::THREE, {12, 11}, whole, {{12, 4}, {15, 11}}},
        {QuarterTurns::NONE, {4, 4}, {{0, 0}, {15, 7}}, {{4, 4}, {11, 7}}},
        {QuarterTurns::TWO, {11, 11}, {{0, 8}, {15, 15}}, {{4, 8}, {11, 11}}},
    };
    for (const auto& [turns, origin, clip, inked] : cases) {
        Screen screen({16, 16});
        screen.draw_matrix(block, origin, turns, {7}, clip);
        EXPECT_EQ(count_colour(screen, 7), 32) << origin.x << ' ' << origin.y;
        EXPECT_EQ(ink_bounds(screen), inked) << origin.x << ' ' << origin.y;
    }
}

// A full matrix one pixel past its clip box on any side, or past the screen's edge, turned each way, loses
// just that line of pixels. One has fewer rows than its 8 columns and one more, so that the two are told
// apart.
TEST(Screen, AMatrixOnePixelOverAnEdgeLosesOnlyThatLine) {
    std::array<std::uint8_t, 12> block{};
    block.fill(0xFF);
    struct Case {
        std::size_t rows;
        QuarterTurns turns;
        Pixel origin;
        PixelBox covered;
    };
    const Case cases[] = {
        {5, QuarterTurns::NONE, {12, 12}, {{12, 12}, {19, 16}}},
        {5, QuarterTurns::ONE, {16, 12}, {{12, 12}, {16, 19}}},
        {5, QuarterTurns::TWO, {19, 16}, {{12, 12}, {19, 16}}},
        {5, QuarterTurns::THREE, {12, 19}, {{12, 12}, {16, 19}}},
        {12, QuarterTurns::NONE, {12, 12}, {{12, 12}, {19, 23}}},
        {12, QuarterTurns::ONE, {23, 12}, {{12, 12}, {23, 19}}},
        {12, QuarterTurns::TWO, {19, 23}, {{12, 12}, {19, 23}}},
        {12, QuarterTurns::THREE, {12, 19}, {{12, 12}, {23, 19}}},
    };
    const auto shifted = [](PixelBox box, Pixel by) { return PixelBox{box.min + by, box.max + by}; };
    for (const auto& [rows, turns, origin, covered] : cases) {
        const BitMatrix matrix = BitMatrix(block).first(rows);
        for (const Pixel shift : {Pixel{0, 0}, Pixel{1, 0}, Pixel{-1, 0}, Pixel{0, 1}, Pixel{0, -1}}) {
            SCOPED_TRACE(testing::Message() << rows << " rows, " << static_cast<int>(turns) << " turns, by "
                                            << shift.x << ' ' << shift.y);
            Screen screen({32, 32});
            screen.draw_matrix(matrix, origin + shift, turns, {7}, covered);
            const PixelBox inked = shifted(covered, shift).intersection(covered);
            EXPECT_EQ(count_colour(screen, 7), inked.width() * inked.height());
            EXPECT_EQ(ink_bounds(screen), inked);
        }

        // Past the right edge of the screen, under a clip box that would let it through.
        SCOPED_TRACE(testing::Message()
                     << rows << " rows, " << static_cast<int>(turns) << " turns, over the edge");
        Screen narrow({covered.max.x + 1, 32});
        narrow.draw_matrix(matrix, origin + Pixel{1, 0}, turns, {7}, narrow.bounds().widened(8));
        const PixelBox inked = {covered.min + Pixel{1, 0}, covered.max};
        EXPECT_EQ(count_colour(narrow, 7), inked.width() * inked.height());
        EXPECT_EQ(ink_bounds(narrow), inked);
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
