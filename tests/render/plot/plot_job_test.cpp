// Whole plots, judged by what a printer makes of them.
#include <gmock/gmock.h>

#include "common/text.h"
#include "support/canvas.h"
#include "support/picture.h"
#include "support/plotted.h"
#include "support/printout.h"
#include "support/sample_sheet.h"

namespace moxten {
namespace {

using testing::EndsWith;
using testing::StartsWith;

constexpr double inch = paper_units_per_inch;
constexpr int laser_dot = paper_units_per_inch / 300;
// The page starts 60 dots down, as the cursor command in the laser's opening bytes says.
constexpr int laser_top = 60 * laser_dot;
constexpr std::int64_t little_memory = 30'000;

// A positive paper number stands for a portrait page, a negative one for landscape. The dot matrix
// entries leave it unset and are read as landscape.
struct Printer {
    PlotChoice choice;
    PrinterKind kind;
    double inches;      // of a line; on a laser, of the printable width
    double dpi = 300;   // along the coarser axis
    double length = 0;  // of a laser's printable page, in inches
};

// Tests below pick entries by their index: 1, 3 and 7 are keys 2, 4 and 8, and 17 is the laser on
// paper -26. A new entry belongs at the end, or those numbers must change too.
const std::vector<Printer> printers = {
    {{1}, PrinterKind::NINE_PIN, 13.6, 72},
    {{2}, PrinterKind::NINE_PIN, 8, 72},
    {{3}, PrinterKind::NINE_PIN, 13.6, 216},
    {{4}, PrinterKind::NINE_PIN, 8, 216},
    {{5}, PrinterKind::TWENTY_FOUR_PIN, 13.6, 180},
    {{6}, PrinterKind::TWENTY_FOUR_PIN, 8, 180},
    {{7}, PrinterKind::NEC, 13.6, 360},
    {{8}, PrinterKind::NEC, 8, 360},
    {{14}, PrinterKind::IBM, 13.6, 180},
    {{15}, PrinterKind::IBM, 8, 180},
    {{16, 2}, PrinterKind::LASER, 2392 / 300.0, 300, 10.6},
    {{16, -2}, PrinterKind::LASER, 2392 / 300.0, 300, 10.6},
    {{16, 3}, PrinterKind::LASER, 2392 / 300.0, 300, 13.6},
    {{16, -3}, PrinterKind::LASER, 2392 / 300.0, 300, 13.6},
    {{16, 6}, PrinterKind::LASER, 3144 / 300.0, 300, 16.6},
    {{16, -6}, PrinterKind::LASER, 3144 / 300.0, 300, 16.6},
    {{16, 26}, PrinterKind::LASER, 2328 / 300.0, 300, 11.29},
    {{16, -26}, PrinterKind::LASER, 2328 / 300.0, 300, 11.29},
    {{16, 27}, PrinterKind::LASER, 3352 / 300.0, 300, 16.13},
    {{16, -27}, PrinterKind::LASER, 3352 / 300.0, 300, 16.13},
};

// The sheets glued together and turned upright, in millimetres of the drawing.
struct Pasted {
    Pasted(const Printer& printer, const std::vector<Sheet>& sheets, const Box& view) {
        const bool portrait = printer.choice.paper > 0;
        const bool laser = printer.kind == PrinterKind::LASER;
        const double line = printer.inches * inch;
        // Dots are measured from where the first band lies. A dot matrix band follows a line end,
        // so it starts one line down: a ninth of an inch on nine pins, 24 / 180 = 1 / 7.5 inch on
        // the others.
        const double top = laser ? laser_top : inch / (printer.kind == PrinterKind::NINE_PIN ? 9 : 7.5);
        const double length = sheets.at(0).length - top;
        // The height of the view fills the page's length in portrait and the printed line in
        // landscape, which gives the millimetres to a paper unit.
        const double millimetres = view.height() / (portrait ? length : line);
        dot = inch / printer.dpi * millimetres;

        double left = 0.0;
        for (const Sheet& sheet : sheets) {
            for (const auto& [across, down] : sheet.dots) {
                // In portrait, down the paper is down the drawing, so y is turned over, and the
                // last row of dots lands on 0. In landscape the way down the paper is the
                // drawing's x and the way across is its y.
                const Point upright = portrait ? Point{left + across, length - laser_dot - (down - top)}
                                               : Point{left + down - top, 1.0 * across};
                points.push_back(view.min + upright * millimetres);
            }
            // The next sheet continues to the right, by the width of a line in portrait and by the
            // length of a page in landscape.
            left += portrait ? line : length;
        }
    }

    std::vector<Point> points;
    double dot = 0.0;
};

// The places along a figure at which it has dots.
struct Trace {
    void add(double along) { places.push_back(along); }

    double largest_gap(double length) {
        // The two ends go in as places too, so a figure that starts late or stops early shows as a
        // gap. Places 1, 2 and 5 on a length of 6 give 3, and no places at all give the whole
        // length. The places are changed by this call.
        places.insert(places.end(), {0.0, length});
        std::ranges::sort(places);
        double gap = 0.0;
        for (std::size_t at = 1; at < places.size(); ++at) gap = std::max(gap, places[at] - places[at - 1]);
        return gap;
    }

    std::vector<double> places;
};

class EveryPrinter : public testing::TestWithParam<Printer> {};

// The circle lies wholly beyond the view and the line, so nothing but itself asks for its bands.
TEST_P(EveryPrinter, BringsAFigureBackInItsPlaceWithoutSeams) {
    // The first line is 150 long, as 120 across and 90 up make a 3-4-5 triangle. The last line
    // lies to the left of the view, and dots from it would count as strays.
    Canvas canvas("LN -10 -20 110 70 1 1 1 0 0\nCI 190 30 20 0 360 1 1 0 1 1\nLN -90 0 -30 9 1 1 1 0 0\n");
    canvas.look_at({55, 25}, 4.0);
    const Printer& printer = GetParam();
    // The second round has little memory, so the same figure is put together from smaller bands
    // and has more seams to show.
    for (const std::int64_t memory : {printer.choice.free_memory, little_memory}) {
        const std::vector<Sheet> sheets =
            print_out(printer.kind, plot_stream(canvas, {printer.choice.key, printer.choice.paper, memory}));
        if (printer.kind == PrinterKind::LASER) {
            EXPECT_EQ(sheets.back().paper_code, std::abs(printer.choice.paper));
            EXPECT_NEAR((sheets.back().length - laser_top) / inch, printer.length - 0.1, 0.1);
            EXPECT_FALSE(sheets.back().dots.empty());
        }

        const Pasted plot(printer, sheets, canvas.drawing.view.window);
        Trace line;
        Trace circle;
        int strays = 0;
        for (const Point point : plot.points) {
            // Turns the line onto the x axis: its far end, (120, 90) from its start, becomes (150,
            // 0). Then x is the place along the line and y the distance from it.
            const Point on_line = turned(point - Point{-10, -20}, {0.8, -0.6});
            const Point on_circle = point - Point{190, 30};
            // Allows three dots to either side and beyond both ends, measured on the coarser axis
            // of the printer.
            if (std::abs(on_line.y) < 3.0 * plot.dot && std::abs(on_line.x - 75) < 75 + 3.0 * plot.dot) {
                line.add(on_line.x);
            } else if (std::abs(std::hypot(on_circle.x, on_circle.y) - 20) < 3.0 * plot.dot) {
                // The angle runs from -pi to pi, so adding pi and multiplying by the radius gives
                // a place from 0 to 40 pi along the circle.
                circle.add(20 * (std::numbers::pi + std::atan2(on_circle.y, on_circle.x)));
            } else {
                ++strays;
            }
        }
        EXPECT_EQ(strays, 0) << memory;
        EXPECT_LT(line.largest_gap(150), 3.0 * plot.dot) << memory;
        EXPECT_LT(circle.largest_gap(40 * std::numbers::pi), 3.0 * plot.dot) << memory;
    }
}

// Test names must differ and hold nothing but letters, digits and underscores. The minus sign is
// therefore dropped and portrait marked by a P: paper 26 gives key16_paper26P, paper -26 gives
// key16_paper26.
INSTANTIATE_TEST_SUITE_P(Plot, EveryPrinter, testing::ValuesIn(printers), [](const auto& test) {
    const PlotChoice& choice = test.param.choice;
    return formatted("key%d_paper%d%s", choice.key, std::abs(choice.paper), choice.paper > 0 ? "P" : "");
});

TEST(Plot, TheSizeOfTheBandsChangesNoDot) {
    Canvas canvas(sample_sheet());
    canvas.look_at({100, 50}, 1.5);
    for (const Printer& printer : {printers[1], printers[3], printers[7]}) {
        const auto dots = [&](std::int64_t memory) {
            return print_out(printer.kind, plot_stream(canvas, {printer.choice.key, 0, memory})).at(0).dots;
        };
        const std::vector<PrintedDot> whole = dots(1 << 20);
        // Guards against two nearly empty pages being found equal.
        EXPECT_GT(whole.size(), 5000U);
        EXPECT_TRUE(dots(0) == whole) << printer.choice.key;
    }
}

// Also leaves pictures/plot.png to be looked at.
TEST(Plot, ALaserPageHasTheLetteringOfTheSampleSheet) {
    Canvas canvas(sample_sheet());
    canvas.show_all_of(sample_sheet_bounds);
    const Sheet page = print_out(PrinterKind::LASER, plot_stream(canvas, {16, -26})).at(0);
    save_picture(picture_of(page, 150), "plot");

    // The heading is 5 mm high, with its first stroke at x = 5.
    std::vector<Point> heading = Pasted(printers[17], {page}, canvas.drawing.view.window).points;
    // Keeps the dots around the first letter of the heading, whose bounds then give its place and
    // height.
    std::erase_if(heading, [](Point point) { return !Box{{0, 19}, {8.5, 28}}.contains(point); });
    ASSERT_FALSE(heading.empty());
    Box capital = {heading.front(), heading.front()};
    for (const Point point : heading) capital.include(point);
    EXPECT_TRUE(within(capital.min, {5, 20}, 0.15));
    EXPECT_NEAR(capital.height(), 5, 0.15);
}

TEST(Plot, GoesOnUntilATextOrARoundEndToTheRightIsOut) {
    // A portrait A4 page is 304.7 mm of this view wide. The round end passes its edge only in the top band.
    for (const char* text : {"TE\n T 500 420 5 5 0 1 1 0 X\n", "LN 280 420 301 420 1 1 1 12 0\n"}) {
        Canvas canvas(text);
        const std::vector<Sheet> sheets = print_out(PrinterKind::LASER, plot_stream(canvas, {16, 26}));
        ASSERT_EQ(sheets.size(), 2U) << text;
        EXPECT_FALSE(sheets[1].dots.empty());
    }
}

TEST(Plot, OnlyLinesCarryItOnFromAboveTheView) {
    const auto pages = [](const std::string& text) {
        Canvas canvas(text);
        return print_out(PrinterKind::LASER, plot_stream(canvas, {16, 26})).size();
    };
    EXPECT_EQ(pages("TE\n T 500 900 5 5 0 1 1 0 X\nCI 500 -90 5 0 360 1 1 0 1 1\n"), 1U);
    EXPECT_EQ(pages("LN 490 900 500 900 1 1 1 0 0\n"), 2U);
    // The line of this pattern stands at x = 10, so it is the copies that reach past the first
    // page.
    EXPECT_EQ(pages("PL 10 900 10 910 1 1 1 0\n P 100 0 100 0 5\n"), 2U);
}

TEST(Plot, AnEmptyDrawingIsOneBandOrOnePage) {
    Canvas canvas;
    std::string band;
    // Each blank row is still sent as one zero byte. The length of 7 is given because the text
    // holds zero bytes, at which it would otherwise be cut off.
    for (int row = 0; row < 96; ++row) band += std::string("\r\n\033Y\1\0\0", 7);
    EXPECT_EQ(plot_stream(canvas, {2}), "\033@\033P\033A\x08" + band + "\r\n\r\n\r\n\033@");

    const std::string page = plot_stream(canvas, {16, -26});
    EXPECT_THAT(page, StartsWith("\033E\033&l26A\0339\033&l0E\033*t300R\033*p0x60Y\033*r0A\033*b1W"));
    EXPECT_THAT(page, EndsWith("\033*rB\f\033E"));
    // With nothing to draw, the page still has its full length: 11 bands of 307 rows below the top
    // margin.
    EXPECT_EQ(print_out(PrinterKind::LASER, page).at(0).length, laser_top + 11 * 307 * laser_dot);
}

}  // namespace
}  // namespace moxten
