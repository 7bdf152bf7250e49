#include "render/plot/band_index.h"

#include <gtest/gtest.h>

#include "support/canvas.h"
#include "support/plotted.h"
#include "support/sample_sheet.h"

namespace moxten {
namespace {

// A band from x = 0 to 99 dots, a dot to the millimetre, that counts the lines drawn into it.
struct CountingBand : PlotTarget {
    Point resolution() const override { return {1, 1}; }
    Box band() const override { return {{0, 0}, {99, 99}}; }
    void plot_line(Segment line, double, int) override {
        ++lines;
        overflow = overflow || line.end.x > 99;
    }
    void draw_span(int, int, int) override {}
    void note_extent(const Box&) override {}
    bool band_overflow() const override { return overflow; }

    int lines = 0;
    bool overflow = false;
};

TEST(BandIndex, ABandDrawsWhatReachesItAndWhatCouldStillCarryThePlotOn) {
    Canvas canvas(
        "LN 10 10 50 10 1 1 1 0 0\nLN 500 10 510 10 1 1 1 0 0\nLN 600 10 610 10 1 1 1 0 0\n"
        "LN -300 10 -200 10 1 1 1 0 0\n");
    BandIndex index;
    const auto count = [&](bool overflow) {
        CountingBand band;
        band.overflow = overflow;
        const auto output = canvas.pen.plot_into(band);
        canvas.renderer.repaint_items(&index);
        return band.lines;
    };
    EXPECT_EQ(count(false), 4) << "the first band notes where each item reaches";
    EXPECT_EQ(count(false), 2) << "the line to the right asks for the next band, then nothing more can";
    EXPECT_EQ(count(true), 1);
}

// Thick lines with round ends, a wide arc, a pattern of many copies and large turned texts cross the bands,
// and beyond the view lie a line and a text above it, a line below it and an arc to its left.
constexpr std::string_view band_crossers = R"(LN 20 130 180 135 1 1 5 6 0
LN 30 5 31 135 1 2 5 3 0
LN 120 0 190 140 6 3 5 2.5 0
PL 2 70 2 110 1 2 5 0.5
 P 3 0.5 3 -0.5 60
CI 100 70 95 10 350 3 5 2 1 0.6
CI 60 20 30 0 360 4 5 4 4 1
LN 300 600 320 600 1 1 5 1 0
LN 150 -400 170 -400 1 1 5 1 0
CI -150 70 10 0 360 1 5 1 1 1
TE
 T 10 60 12 10 30 4 5 0 BANDS
 T 150 100 9 7 -75 4 5 0 DOWN
 T 290 600 5 5 0 4 5 0 ABOVE
)";

TEST(BandIndex, LeavesTheBytesOfEveryPlotAsDrawingEveryItemIntoEveryBandWould) {
    Canvas canvas(std::string(sample_sheet()) + std::string(band_crossers));
    for (const bool zoomed : {false, true}) {
        if (zoomed) {
            canvas.look_at({60, 80}, 3.0);
        } else {
            canvas.show_all_of(sample_sheet_bounds);
        }
        for (const auto& [key, paper] :
             std::vector<std::pair<int, int>>{{2, 0}, {4, 0}, {7, 0}, {15, 0}, {16, 26}, {16, -26}}) {
            for (const std::int64_t memory : {std::int64_t{1} << 34, std::int64_t{30'000}}) {
                const std::string indexed = plot_stream(canvas, {key, paper, memory});
                const std::string plain = plot_stream(canvas, {key, paper, memory, true});
                EXPECT_GT(indexed.size(), 1000U);
                EXPECT_TRUE(indexed == plain) << "key " << key << ", paper " << paper << ", memory " << memory
                                              << (zoomed ? ", zoomed" : "");
            }
        }
    }
}

}  // namespace
}  // namespace moxten
