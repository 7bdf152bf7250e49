/*
 * Draws lines and discs on a small screen and compares the pixels, as a sketch, as a count of
 * inked pixels or as the bounds of the ink. Each fixture test starts with a new screen and device,
 * so settings such as width and style carry over within a test but not between tests. Clipping of
 * segments and the rows of a disc are checked directly as functions, without a screen.
 */
#include "render/device/device.h"

#include <climits>
#include <cmath>

#include <gtest/gtest.h>

#include "support/picture.h"

namespace moxten {
namespace {

struct DeviceTest : testing::Test {
    // Both corners of a box belong to it, hence length - 1.
    std::string row(int y, int length) const { return sketch(screen, {{0, y}, {length - 1, y}}); }

    // Must stay ahead of the device, which is built on it: members are constructed in this order
    // and destroyed in reverse.
    Screen screen{{120, 100}};
    Device device{screen};
};

TEST(ClipSegment, MovesEndsToTheNearestPixelOfTheirCrossing) {
    const PixelBox box = {{0, 0}, {10, 10}};
    // The direction of a segment is kept, so the one from (15, 20) to (-5, -20) starts at (10, 10)
    // and ends at (5, 0). The row from INT_MIN to INT_MAX has a length that doesn't fit an int.
    const struct {
        PixelSegment segment;
        std::optional<PixelSegment> expected;
    } cases[] = {
        {{{1, 2}, {9, 8}}, {{{1, 2}, {9, 8}}}},
        {{{-2, 2}, {2, 3}}, {{{0, 3}, {2, 3}}}},  // crosses at 2.5
        {{{15, 20}, {-5, -20}}, {{{10, 10}, {5, 0}}}},
        {{{INT_MIN, 4}, {INT_MAX, 4}}, {{{0, 4}, {10, 4}}}},
        {{{-5, 8}, {2, 20}}, std::nullopt},  // passes the corner
        {{{11, 0}, {30, 10}}, std::nullopt},
    };
    for (const auto& [segment, expected] : cases) EXPECT_EQ(clip_segment(segment, box), expected);
}

TEST_F(DeviceTest, AThinLineHasBothEndsAndOneDotForEachStep) {
    // Six steps give seven dots. The sketch shows the highest y first, so the start is at the
    // bottom left.
    device.draw_line({0, 0}, {6, 2});
    EXPECT_EQ(sketch(screen, {{0, 0}, {7, 2}}),
              ".....##.\n"
              "..###...\n"
              "##......\n");
}

TEST_F(DeviceTest, ALineOutsideTheClipWindowOnlyMovesThePosition) {
    device.clip_to_drawing_area();
    device.draw_line({0, 90}, {10, 70});
    EXPECT_EQ(count_ink(screen), 0);
    // Starts from (10, 70), the end of the line that left no ink. That the ink stops at y = 62
    // shows both the moved position and the top of the window.
    device.line_to({10, 60});
    EXPECT_EQ(ink_bounds(screen), (PixelBox{{10, 60}, {10, 62}}));
}

TEST_F(DeviceTest, DashesRepeatAfter16StepsWhenThinAnd17WhenWide) {
    device.set_line_style(1);
    device.draw_line({0, 0}, {39, 0});
    // Eight dots on and eight off.
    EXPECT_EQ(row(0, 40), "########........########........########\n");

    device.set_line_width(2);
    device.draw_line({1, 10}, {38, 10});  // lengthened by one step at each end
    // The wide dash is eight on and nine off. Lengthened, the line covers x = 0 to 39, so each of
    // its three rows has 8 + 8 + 6 = 22 dots.
    for (const int y : {9, 10, 11}) EXPECT_EQ(row(y, 41), "########.........########.........######.\n");
    EXPECT_EQ(count_ink(screen), 24 + 3 * 22);
}

TEST_F(DeviceTest, AStyleWithoutAPatternIsSolid) {
    for (const int entry : {-1, 9, INT_MAX}) {
        device.clear_screen();
        device.set_line_style(entry);
        device.draw_line({0, 0}, {39, 20});
        // One dot for each of the 39 steps in x and one for the start; a gap would lower the
        // count.
        EXPECT_EQ(count_ink(screen), 40);
    }
}

TEST_F(DeviceTest, AWideLineHasRoundEnds) {
    device.set_line_width(5);
    device.draw_line({2, 2}, {8, 2});
    EXPECT_EQ(sketch(screen, {{0, 0}, {11, 5}}),
              "............\n"
              ".#########..\n"
              "###########.\n"
              "###########.\n"
              "###########.\n"
              ".#########..\n");
}

TEST_F(DeviceTest, AWideLineIsAsWideInEveryDirection) {
    const Point centre = {60, 50};
    device.set_line_width(11);
    for (int degrees = 0; degrees < 360; degrees += 15) {
        device.clear_screen();
        const Point along = direction(degrees);
        device.move_to_nearest(centre - along * 40);
        device.line_to_nearest(centre + along * 40);
        for (int y = 0; y < screen.height(); ++y) {
            for (int x = 0; x < screen.width(); ++x) {
                // Turns the pixel back by the angle of the line, so that the line lies along the x
                // axis from -40 to 40.
                const Point local = turned(Point{x * 1.0, y * 1.0} - centre, {along.x, -along.y});
                // The distance from the nearest point of the line, which makes the ends round. A
                // pixel at local (42, 1) is hypot(2, 1) = 2.2 away and must be inked. Pixels
                // within 1.8 of the edge at 5.5 are left out, as rounding decides them.
                const double distance = std::hypot(std::max(std::abs(local.x) - 40, 0.0), local.y);
                if (std::abs(distance - 5.5) < 1.8) continue;
                ASSERT_EQ(screen.pixel({x, y}) != 0, distance < 5.5) << degrees << ": " << x << "," << y;
            }
        }
    }
}

TEST_F(DeviceTest, DrawingTwiceInXorRestoresAndErasingLeavesNothing) {
    // Includes strokes that leave the screen and a line of no length. A pixel touched twice within
    // one stroke would cancel itself in XOR.
    const auto draw = [&] {
        device.draw_line({-30, 5}, {100, 77});
        device.line_to({100, 20});
        device.line_to({100, 20});
        device.draw_disc({20, 90}, 15);
    };
    for (const int width : {1, 3, 12}) {
        for (const int style : {0, 4}) {
            device.set_line_width(width);
            device.set_line_style(style);
            device.set_colour(6);
            draw();
            const Screen drawn = screen;
            {
                // The mode lasts as long as this object. The erasing below needs the normal mode
                // again, since colour 0 changes nothing in XOR.
                const auto in_xor = device.with_write_mode(WriteMode::XOR);
                device.set_colour(12);
                draw();
                // 6 ^ 12 is 10, a colour that appears just where the second drawing met the first.
                EXPECT_GT(count_colour(screen, 6 ^ 12), 0);
                draw();
            }
            EXPECT_TRUE(same_pixels(screen, drawn));
            device.set_colour(0);
            draw();
            EXPECT_EQ(count_ink(screen), 0);
        }
    }
}

TEST_F(DeviceTest, FarOffEndsKeepALineInItsPlace) {
    Screen expected(screen.size());
    Device(expected).draw_line({10, 10}, {118, 46});
    for (const double far : {1e5, 1e9, 1e30}) {
        device.clear_screen();
        const auto clip = device.with_clip_window({{0, 0}, {118, 99}});
        device.move_to({10, 10});
        // Rises by 1 in 3 like the expected line, which goes 108 across and 36 up, and the window
        // cuts it at x = 118. The larger ends don't fit an int.
        device.line_to_nearest({10 + 3 * far, 10 + far});
        EXPECT_TRUE(same_pixels(screen, expected)) << far;
    }
    // An end that is not finite must add no ink.
    device.line_to_nearest({NAN, 5});
    device.line_to_nearest({5, INFINITY});
    EXPECT_TRUE(same_pixels(screen, expected));
}

TEST_F(DeviceTest, TheSideOfAHugeLineOrDiscShowsWhereItsMiddleIsFarOff) {
    const PixelBox lower_half = {{0, 0}, {119, 50}};
    // A width of 2,000,001 reaches 1,000,000 to either side of the middle, so the upper edge is at
    // y = 50. The disc's top is there too and drops by about two millionths of a pixel across the
    // screen, so it looks just as flat.
    device.set_line_width(2'000'001);
    device.draw_line({-900'000'000, 50 - 1'000'000}, {900'000'000, 50 - 1'000'000});
    EXPECT_EQ(ink_bounds(screen), lower_half);

    device.clear_screen();
    device.draw_disc({60, 50 - 1'000'000'000}, 1'000'000'000);
    EXPECT_EQ(ink_bounds(screen), lower_half);
    EXPECT_EQ(count_ink(screen), 120 * 51);

    device.set_line_width(INT_MAX);
    device.draw_line({-1'000'000'000, -700'000'000}, {1'000'000'000, 800'000'000});
    EXPECT_EQ(count_ink(screen), 120 * 100);
}

TEST(DiscSpans, GivesEachRowOnce) {
    using Spans = std::vector<Span>;
    // A span is left, right and row. Radius 0 gives nothing, and -2 counts as 2. Rows come in
    // pairs from the outside inwards with the middle last; the last two arguments limit them, and
    // the factor 0.4 flattens the disc to rows 4 to 6 without narrowing it.
    EXPECT_EQ(disc_spans({{5, 5}, 0}, 0, 99), Spans{});
    EXPECT_EQ(disc_spans({{5, 5}, 1}, 0, 99), (Spans{{4, 6, 5}}));
    EXPECT_EQ(disc_spans({{5, 5}, -2}, 0, 99),
              (Spans{{4, 6, 7}, {4, 6, 3}, {3, 7, 6}, {3, 7, 4}, {3, 7, 5}}));
    EXPECT_EQ(disc_spans({{5, 5}, 2, Fill::OUTLINE}, 6, 7),
              (Spans{{4, 4, 7}, {6, 6, 7}, {3, 3, 6}, {7, 7, 6}}));
    EXPECT_EQ(disc_spans({{5, 5}, 2, Fill::FILLED, 0.4}, 0, 99), (Spans{{4, 6, 6}, {4, 6, 4}, {3, 7, 5}}));
}

TEST_F(DeviceTest, ASavedBoxComesBackWhole) {
    const PixelBox box = {{10, 10}, {18, 19}};
    // Nine pixels in a row count as five, two to a unit with the odd one rounded up, times ten
    // rows. The odd width also shows whether the restored box spills over its edge.
    EXPECT_EQ(screen_box_size(box), 5U * 10);
    device.fill_box(box, 3);
    const SavedBox saved = device.save_screen_box(box);
    device.clear_screen();
    device.restore_screen_box(saved);
    EXPECT_EQ(ink_bounds(screen), box);
    EXPECT_EQ(count_colour(screen, 3), 9 * 10);
}

}  // namespace
}  // namespace moxten
