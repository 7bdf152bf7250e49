/*
 * Checks how band sizes follow from printer, paper and memory, and which dots a PrintRaster sets
 * for lines, spans and arcs. Most tests draw into the first band of a plot and read its bytes back
 * as a text sketch, with the highest y in the top row. The fixture's layout and band are one unit:
 * a change to the layout after the band is built still takes effect on what is drawn.
 */
#include "render/plot/print_raster.h"

#include <gtest/gtest.h>

#include "support/canvas.h"

namespace moxten {
namespace {

BandSize band_size(int key, int paper, std::int64_t memory) {
    // An unknown key throws here, while an unknown paper, such as the 0 used for dot matrix
    // printers, falls back to an empty Paper.
    return choose_band_size(find_plot_mode(key).value(), find_paper(paper).value_or(Paper{}), memory);
}

TEST(BandSize, FollowsTheFreeMemory) {
    struct Case {
        int key;
        int paper;
        std::int64_t memory;
        int rows;
        int bands_per_page;
    };
    // More memory does not always mean more rows: one byte past 33'000 they fall from 20 to 18,
    // and past 120'000 from 71 to 62. On the laser 34 bands of 99 rows cover 3366 dots, nearly the
    // 3377 of 11 bands of 307.
    for (const Case& c : std::vector<Case>{{1, 0, 33'000, 20, 1},
                                           {1, 0, 33'001, 18, 1},
                                           {1, 0, 120'000, 71, 1},
                                           {1, 0, 120'001, 62, 1},
                                           {7, 0, 1'000, 6, 1},
                                           {7, 0, 100'000, 18, 1},
                                           {3, 0, std::int64_t{1} << 40, 96, 1},
                                           {16, 26, std::int64_t{1} << 40, 307, 11},
                                           {16, -26, 29'100, 99, 34},
                                           {16, 2, 0, 7, 398}}) {
        const BandSize size = band_size(c.key, c.paper, c.memory);
        EXPECT_EQ(size.band_rows, c.rows) << c.key << " with " << c.memory;
        EXPECT_EQ(size.bands_per_page, c.bands_per_page) << c.key << " with " << c.memory;
    }
}

// The first band of an eight-pin plot, 768 dots long, in which a millimetre is a dot.
struct PrintRasterTest : testing::Test {
    // The box must lie within the band, as nothing here checks it. A row of bytes holds eight dots
    // of x, the lowest in the highest bit: x = 10, y = 4 is bit 0x20 of byte 4 in row 1.
    std::string sketch(PixelBox box) const {
        std::string text;
        for (int y = box.max.y; y >= box.min.y; --y) {
            for (int x = box.min.x; x <= box.max.x; ++x)
                text += (band.rows()[x / 8][y] << x % 8 & 0x80) != 0 ? '#' : '.';
            text += '\n';
        }
        return text;
    }

    // Has to stay ahead of the band, which is built from it: members are set up in the order they
    // are declared.
    BandLayout layout = {band_size(2, 0, 1 << 20), {1.0, 1.0}, {}};
    PrintRaster band{layout, 0, default_line_styles};
};

TEST_F(PrintRasterTest, ALineStopsShortOfItsEndAndAThickOneIsRounded) {
    // Inks x = 0 to 3 and leaves out the end at 4. The thick line after it goes 2 beyond both
    // ends, while the one in style 5 has no round ends and stops at y = 1, short of 0.
    band.plot_line({{0, 0}, {4, 2}}, 0.0, 1);
    band.plot_line({{8, 2}, {16, 2}}, 4.0, 1);
    band.plot_line({{22, 4}, {22, 0}}, 2.0, 5);
    EXPECT_EQ(sketch({{0, 0}, {23, 4}}),
              ".......###########...###\n"
              "......#############..###\n"
              "......#############..###\n"
              "..##..#############..###\n"
              "##.....###########......\n");
}

TEST_F(PrintRasterTest, WithinOneDotOnlyAThickLineLeavesItsRoundEnd) {
    band.plot_line({{2.1, 2.1}, {2.3, 2.2}}, 0.0, 1);
    band.plot_line({{10.1, 2.0}, {10.3, 2.2}}, 4.0, 1);
    EXPECT_EQ(sketch({{0, 0}, {12, 4}}),
              ".........###.\n"
              "........#####\n"
              "........#####\n"
              "........#####\n"
              ".........###.\n");
}

TEST_F(PrintRasterTest, ADashPatternLastsSixteenOrThirtyTwoSteps) {
    band.plot_line({{0, 0}, {34, 0}}, 0.0, 4);
    EXPECT_EQ(sketch({{0, 0}, {34, 0}}), "....####....####....####....####...\n");

    // Along y the pattern takes 32 steps instead of 16: 7 blank, 8 inked, 8 blank and 9 inked.
    band.plot_line({{50, 41}, {50, 0}}, 0.0, 4);
    std::string column = sketch({{50, 1}, {50, 41}});
    std::erase(column, '\n');
    EXPECT_EQ(column, ".......########........#########.......##");
}

TEST_F(PrintRasterTest, ATinyThickLineGrowsNoSpike) {
    band.plot_line({{20.49, 20.0}, {20.51, 20.9}}, 4.0, 1);
    EXPECT_EQ(sketch({{0, 26}, {40, 100}}).find('#'), std::string::npos);
}

TEST_F(PrintRasterTest, TheRowsOfARoundEndSpreadWhereDotsAreNotSquare) {
    // A millimetre is now 5 / 3 dots along y, so the line at y = 18 lies in row 30. Its round end
    // leaves row 31 out, which starts at x = 20 like the line itself.
    layout.resolution.y = 120.0 / 72.0;
    band.plot_line({{20, 18}, {40, 18}}, 4.0, 1);
    EXPECT_EQ(sketch({{17, 30}, {21, 34}}),
              ".....\n"
              "..###\n"
              ".####\n"
              "...##\n"
              ".####\n");
}

TEST_F(PrintRasterTest, AThickCircleIsARingOfRadialStrokes) {
    Canvas canvas;
    const auto output = canvas.pen.plot_into(band);
    canvas.pen.draw_arc({{100, 100}, 80}, {.colour = 1, .width = 6.0F});
    // Each goes from radius 77 to 83, and stops short of its end.
    EXPECT_EQ(sketch({{175, 100}, {184, 100}}), "..######..\n");
    // On this side the outer end is x = 100 - 83 = 17, and that is the dot left blank.
    EXPECT_EQ(sketch({{16, 100}, {25, 100}}), "..######..\n");
}

TEST_F(PrintRasterTest, ASpanOverflowsOnlyWithinTheHeightOfTheBand) {
    // The ends of a span may come in either order. This one passes x = 767, but y = 960 is just
    // outside the band, so it neither overflows nor leaves ink.
    band.draw_span(900, 760, 960);
    band.draw_span(767, -5, 1);
    EXPECT_FALSE(band.band_overflow());
    band.draw_span(768, 765, 0);
    EXPECT_TRUE(band.band_overflow());
    EXPECT_EQ(sketch({{763, 0}, {767, 1}}), "#####\n..###\n");
}

TEST_F(PrintRasterTest, HugeLinesCostOnlyTheBand) {
    band.plot_line({{-1e30, 3}, {1e30, 3}}, 0.0, 1);
    EXPECT_EQ(sketch({{0, 2}, {3, 4}}), "....\n####\n....\n");
    band.plot_line({{-1e38, 1e38}, {1e38, -1e38}}, -5.0, 99);
    // The line runs far outside the band, but half its width covers the whole of it, so even the
    // far corner is filled.
    band.plot_line({{-9e9, 5e7}, {9e9, 6e7}}, 1e30, 1);
    EXPECT_EQ(sketch({{760, 950}, {767, 959}}).find('.'), std::string::npos);
}

}  // namespace
}  // namespace moxten
