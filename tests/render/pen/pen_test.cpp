/*
 * Draws lines, paths, dashes and arcs with a Canvas's pen and checks the result dot by dot. Ink on
 * the screen is read back as a bounding box, a count or a text sketch whose first row is the
 * highest y. For plots, plot_into points the pen at a band that records what it receives, and the
 * returned value is held while drawing goes on. Bounds and counts take in whatever ink is there,
 * so the screen is cleared before a further figure is measured by itself.
 */
#include "render/pen/pen.h"

#include <gtest/gtest.h>

#include "support/canvas.h"
#include "support/picture.h"

namespace moxten {
namespace {

constexpr LineAttributes thin = {.colour = 2};

// Ten dots to the millimetre, in a band of 100 by 100 mm.
struct RecordingBand : PlotTarget {
    struct Line {
        Segment segment;
        double width;
        int style;
    };

    Point resolution() const override { return {10, 10}; }
    Box band() const override { return {{0, 0}, {999, 999}}; }
    void plot_line(Segment line, double width, int style) override { lines.push_back({line, width, style}); }
    // Keeps just the first x of a span, which is enough for thin arcs, whose recorded dots are
    // compared with the radius.
    void draw_span(int x1, int, int y) override { dots.push_back({x1, y}); }
    // Once set, overflow stays set. Just the right edge counts: a box ending at x = 1000 sets it,
    // one ending at 999 does not, and height plays no part.
    void note_extent(const Box& box) override { overflow = overflow || box.max.x > band().max.x; }
    bool band_overflow() const override { return overflow; }

    std::vector<Line> lines;
    std::vector<Pixel> dots;
    bool overflow = false;
};

class PenTest : public testing::Test, protected Canvas {
protected:
    // Needs some ink: on a blank screen value() throws and the test fails.
    PixelBox inked() const { return ink_bounds(screen).value(); }
    bool has_ink(int x, int y) const { return screen.pixel({x, y}) != 0; }
};

TEST_F(PenTest, AFarOffLineNeitherWrapsRoundNorLosesItsPlace) {
    pen.set_stroke(thin);
    // Cut down to 16 bits, these ends would land at 10 and 90, in plain sight.
    pen.world_line({{65536 + 10, 10}, {65536 + 90, 10}});
    EXPECT_EQ(count_ink(screen), 0);
    pen.world_line({{-1e12, 2.5}, {1e12, 2.5}});
    EXPECT_EQ(inked(), (PixelBox{{0, 3}, {639, 3}}));
}

TEST_F(PenTest, APathSkipsItsGapsAndItsHeadNeedsRoomAfterTheLast) {
    const Segment gaps[] = {{{3, 2}, {6, 2}}};
    // The gap from 3 to 6 leaves its own end dots inked, so just 4 and 5 stay blank. From 6 to the
    // tip at 16 there are 10, and a head of 9 fits, reaching back to x = 7.
    pen.draw_line_path({{0, 2}, {16, 2}}, thin, 9.0, gaps);
    EXPECT_EQ(sketch(screen, {{0, 2}, {17, 2}}), "####..###########.\n");
    EXPECT_EQ(inked(), (PixelBox{{0, 0}, {16, 4}})) << "9 long and 2 to each side";
    EXPECT_TRUE(has_ink(7, 0) && has_ink(7, 4));

    device.clear_screen();
    // A head of 10 would take up the whole stretch after the gap, so it is left out and one row of
    // ink remains.
    pen.draw_line_path({{0, 2}, {16, 2}}, thin, 10.0, gaps);
    EXPECT_EQ(inked().height(), 1);
}

TEST_F(PenTest, APlotGetsTheLineWithItsStyleAndASolidHead) {
    RecordingBand band;
    const auto plotting = pen.plot_into(band);
    pen.draw_line_path({{0, 5}, {20, 5}}, {4, 2, 1, 0.25F}, 0.5);
    ASSERT_EQ(band.lines.size(), 1U) << "that head is too small";
    // Adds four lines to the one before: the path in its own style 4, then three strokes of the
    // head in style 1. The head starts at 20 - 4.5 = 15.5 and spreads 1 to the side, from y = 5 to
    // 6.
    pen.draw_line_path({{0, 5}, {20, 5}}, {4, 2, 1, 0.25F}, 4.5);
    ASSERT_EQ(band.lines.size(), 5U);
    EXPECT_EQ(band.lines[1].style, 4);
    EXPECT_EQ(band.lines[2].style, 1);
    EXPECT_EQ(band.lines[2].width, 0.25);
    EXPECT_EQ(band.lines[2].segment.end, (Point{15.5, 6}));
    EXPECT_EQ(count_ink(screen), 0);
}

TEST_F(PenTest, ADirectionMarkKeepsItsSizeAtAnyZoom) {
    for (const double zoom : {1.0, 16.0}) {
        look_at({}, zoom);
        pen.set_stroke(thin);
        // Taking the ends from pixels makes the line run from pixel 100 to 300 at either zoom, so
        // the expected boxes, 15 along and 15 to each side, can stay the same.
        const Point start = drawing.view.to_world(100, 100);
        const Segment line = {start, drawing.view.to_world(300, 100)};
        device.clear_screen();
        pen.draw_direction_mark(line, MarkPlace::NEAR_START);
        EXPECT_EQ(inked(), (PixelBox{{100, 85}, {115, 115}}));
        device.clear_screen();
        pen.draw_direction_mark(line, MarkPlace::AT_END);
        EXPECT_EQ(inked(), (PixelBox{{285, 85}, {300, 115}}));
    }
}

TEST_F(PenTest, DashesKeepTheirPhaseHoweverFarOffTheLineStarts) {
    pen.set_stroke(thin);
    pen.draw_dashed_line({{0, 0}, {13, 0}}, 2, 4);
    // A dash of 2 inks three dots and the pattern repeats every 6. The start lies a whole number
    // of repeats to the left of 0, so this row must match the one drawn from 0.
    pen.draw_dashed_line({{-6e11, 1}, {16, 1}}, 2, 4);
    // A vanishing dash with a negative gap comes out as a solid line.
    pen.draw_dashed_line({{0, 2}, {9, 2}}, 1e-9, -1);
    EXPECT_EQ(sketch(screen, {{0, 0}, {16, 2}}),
              "##########.......\n"
              "###...###...###..\n"
              "###...###...##...\n");
}

TEST_F(PenTest, ASmallCircleHasItsExactShapeAlsoInXor) {
    const auto in_xor = pen.output_to(OUTPUT_SCREEN_XOR);
    // The outline stays one dot wide although a width of 5 is asked for. In XOR a dot drawn twice
    // would vanish, so a full outline also shows that no dot was hit an even number of times.
    pen.draw_arc({{3, 3}, 3}, {4, 2, 1, 5.0F});
    EXPECT_EQ(sketch(screen, {{0, 0}, {6, 6}}),
              "..###..\n"
              ".#...#.\n"
              "#.....#\n"
              "#.....#\n"
              "#.....#\n"
              ".#...#.\n"
              "..###..\n");
}

TEST_F(PenTest, ArcsRunClockwiseWithTheirAspectAndWidth) {
    struct Case {
        double begin, end, aspect;
        float width;
        PixelBox around_centre;
    };
    // Angles count anticlockwise from the right, but the arc runs clockwise: 90 to 0 is the upper
    // right quarter, 0 to 90 the other three. Whole turns drop out, and equal ends mean a full
    // circle. The aspect stretches the height alone, and half the width is added outside that: 40
    // by 2 is 80, and a width of 8 makes it 84.
    const Case cases[] = {
        {90, 0, 1, 0, {{1, 0}, {40, 40}}},        {90 + 360e6, -360e6, 1, 0, {{1, 0}, {40, 40}}},
        {0, 90, 1, 0, {{-40, -40}, {40, 40}}},    {180, 180, 1, 0, {{-40, -40}, {40, 40}}},
        {90.2, 90, 1, 0, {{1, 40}, {1, 40}}},  // both ends on one pixel
        {0, 360, 0.5, 0, {{-40, -20}, {40, 20}}}, {0, 360, 2, 0, {{-40, -80}, {40, 80}}},
        {0, 360, 2, 8, {{-44, -84}, {44, 84}}},   {0, 360, 0.5, 8, {{-44, -24}, {44, 24}}},
        {90, 0, 1, 8, {{-4, -4}, {44, 44}}},  // with round ends
    };
    for (const Case& c : cases) {
        device.clear_screen();
        pen.draw_arc({{100, 100}, 40, c.begin, c.end, c.aspect}, {1, 2, 1, c.width});
        const Pixel centre = {100, 100};
        EXPECT_EQ(inked(), (PixelBox{centre + c.around_centre.min, centre + c.around_centre.max}))
            << c.begin << " to " << c.end << ", aspect " << c.aspect << ", width " << c.width;
    }
}

TEST_F(PenTest, AThickRingIsFilled) {
    pen.draw_arc({{100, 100}, 60}, {1, 2, 1, 10.0F});
    int holes = 0;
    int strays = 0;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 200; ++y) {
            // The ring covers 5 to each side of its middle. Dots between 4 and 6.5 away are not
            // judged, which leaves room for rounding at the edges.
            const double off_middle = std::abs(std::hypot(x - 100, y - 100) - 60);
            holes += off_middle < 4 && !has_ink(x, y) ? 1 : 0;
            strays += off_middle > 6.5 && has_ink(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(holes, 0);
    EXPECT_EQ(strays, 0);
}

TEST_F(PenTest, AnArcsDashesRepeatEverySeventeenSteps) {
    // The top of the circle is at y = 10, and 35 to the right it has dropped by about 0.3, so the
    // pattern can be read from a single row: dashes begin at 17 and 34.
    pen.draw_arc({{0, -1990}, 2000, 90, 45}, {2, 2, 1, 0});
    EXPECT_EQ(sketch(screen, {{0, 10}, {35, 10}}), ".#######.........########.........##\n");
}

TEST_F(PenTest, AHugeCircleIsDrawnWhereItCrossesTheScreen) {
    for (const double radius : {3000.0, 70000.0, 1e9, 1e12}) {
        device.clear_screen();
        // As 0.6 and 0.8 make a vector of length 1, the circle passes through (320, 200) whatever
        // its radius.
        const Point centre = Point{320, 200} - Point{0.6, 0.8} * radius;
        pen.draw_arc({centre, radius}, thin);
        // Columns without ink are skipped below, so this count keeps the loop from passing on an
        // empty screen.
        EXPECT_GE(count_ink(screen), 500) << radius;
        for (int x = 0; x < 640; ++x) {
            if (const auto column = ink_bounds(screen, {{x, 0}, {x, 479}})) {
                EXPECT_NEAR(point_distance(centre, {1.0 * x, 1.0 * column->min.y}), radius, 1.5);
            }
        }
    }
}

TEST_F(PenTest, AnArcBeyondTheBandAsksForAnother) {
    // Ten dots to the millimetre put the right edge just short of 100 mm. A circle round x = 90
    // reaches 110 and asks for more, but its left half, clockwise from 270 to 90, ends at 90.
    // Lying off to the left asks for nothing.
    const std::pair<Arc, bool> cases[] = {
        {{{50, 50}, 20}, false}, {{{500, 50}, 20}, true},          {{{-500, 50}, 20}, false},
        {{{90, 50}, 20}, true},  {{{90, 50}, 20, 270, 90}, false},
    };
    for (const auto& [arc, beyond] : cases) {
        RecordingBand band;
        const auto plotting = pen.plot_into(band);
        pen.draw_arc(arc, thin);
        EXPECT_EQ(band.overflow, beyond) << arc.centre.x << " from " << arc.begin;
        EXPECT_EQ(band.dots.empty(), std::abs(arc.centre.x) > 100);
        for (const Pixel dot : band.dots) {
            ASSERT_NEAR(point_distance(arc.centre * 10, {1.0 * dot.x, 1.0 * dot.y}), 200, 1);
        }
    }
}

}  // namespace
}  // namespace moxten
