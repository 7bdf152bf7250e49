/*
 * Writes texts onto a screen on which a millimetre is a pixel and compares the inked pixels with
 * boxes worked out by hand. Page joins the font memory, device, drawing and pen; its flag decides
 * whether the bitmap fonts are loaded, and the Lettering tests run both ways because their rules
 * hold for either kind of letter. Stroke letters, upright symbols, text frames, interface texts
 * and picture rows are covered in turn. One test sends the pen's output to a plot instead of the
 * screen.
 */
#include "render/text/text.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/expanded_memory.h"
#include "render/device/device.h"
#include "render/pen/pen.h"
#include "support/picture.h"

namespace moxten {
namespace {

std::string printable_characters() {
    std::string text;
    for (int code = 33; code <= 127; ++code) text += static_cast<char>(code);
    return text;
}

// A screen on which a millimetre is a pixel.
struct Page {
    explicit Page(bool bitmap_fonts = false) {
        drawing.view.mm_per_pixel = 1.0;
        if (bitmap_fonts) device.fonts.load_bitmap_fonts(memory);
    }

    void write(Point position, TextStyle style, std::string_view text) {
        draw_stroke_text(pen, position, style, text);
    }

    std::optional<PixelBox> ink() const { return ink_bounds(screen); }

    // Members are built in this order: the screen must exist before the device that draws on it,
    // and the device and drawing before the pen that uses them.
    ExpandedMemory memory;
    DrawingGlobals drawing;
    Screen screen{{640, 480}};
    Device device{screen};
    Pen pen{device, drawing};
};

// With the bitmap fonts and without.
class Lettering : public testing::TestWithParam<bool> {
protected:
    Page page{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(Fonts, Lettering, testing::Bool());

TEST(StrokeText, IsScaledAndTurnedAboutItsPosition) {
    const struct {
        double angle;
        std::string_view text;
        PixelBox ink;
    } cases[] = {
        {0, "HH", {{100, 100}, {160, 124}}},    {90, "HH", {{76, 100}, {100, 160}}},
        {-180, "HH", {{40, 76}, {100, 100}}},   {360.0 * 1e12 + 270, "HH", {{100, 40}, {124, 100}}},
        {0, "\x1E H", {{136, 88}, {160, 112}}}, {0, "\x01\x1FH", {{100, 112}, {124, 136}}},
    };
    for (const auto& c : cases) {
        Page page;
        page.device.set_line_width(9);
        page.write({100, 100}, {24, 36, c.angle}, c.text);
        EXPECT_EQ(page.ink(), c.ink) << c.angle;
        // The text ignores the line width set before it, as the exact boxes show, and must put it
        // back afterwards.
        EXPECT_EQ(page.device.line_width(), 9);
    }
}

TEST(StrokeText, TinyLettersKeepOnlyTheirFirstStrokes) {
    Page page;
    page.write({10, 10}, {0.5, 12, 0}, "E");
    EXPECT_EQ(page.ink(), std::nullopt);

    // At a height of 2 the E loses its middle bar, although a row is there for it; at a height of
    // 4 the bar appears.
    page.write({10, 10}, {2, 6, 0}, "E");
    page.write({16, 10}, {4, 6, 0}, "E");
    EXPECT_EQ(sketch(page.screen, {{10, 10}, {20, 14}}),
              "......#####\n"
              "......#....\n"
              "#####.####.\n"
              "#.....#....\n"
              "#####.#####\n");
}

// A text must not be dropped merely because its position is out of view. In the first case the
// second letter starts at -30 + 24 = -6 and reaches into the screen. In the second the baseline is
// above the top row, 479, and just the tail of the g hangs down. In the third the tilted letters
// lean back about 34 pixels from x = 645.
TEST(StrokeText, ShowsWhereOnlyACornerOrADescenderIsInView) {
    const std::pair<Point, TextStyle> cases[] = {
        {{-30, 100}, {24, 24, 0}}, {{100, 482}, {24, 24, 0}}, {{645, 100}, {48, 24, 45}}};
    for (const auto& [position, style] : cases) {
        Page page;
        page.write(position, style, "Hg");
        EXPECT_GT(count_ink(page.screen), 0) << position.x;
    }
}

TEST_P(Lettering, FarOffAndSenselessTextsDrawNothing) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Cut down to sixteen bits this position would be 100, in the middle of the screen.
    page.write({65536 + 100, 100}, {10, 8, 0}, "wrapped");
    page.write({1e30, -1e30}, {10, 8, 1e30}, "far");
    page.write({100, 100}, {10, 8, infinity}, "angle");
    page.write({100, 100}, {infinity, 8, 0}, "height");
    page.write({std::nan(""), 100}, {10, 8, 0}, "place");
    EXPECT_EQ(page.ink(), std::nullopt);

    page.write({100, 100}, {1e15, 1e15, 0}, "L");
    // The corner of the L stays at its position and both strokes are clipped at the edges of the
    // screen.
    EXPECT_EQ(page.ink(), (PixelBox{{100, 100}, {639, 479}}));
}

TEST_P(Lettering, DrawingAgainInXorOrInBlackLeavesNothing) {
    const auto draw_all = [&] {
        for (const double angle : {0.0, 30.0, 90.0, 180.0, 270.0}) {
            for (const double height : {2.0, 7.0, 13.0, 30.0}) {
                page.write({300.3, 240.7}, {height, 0.8 * height, angle}, "\x83" + printable_characters());
            }
        }
    };
    draw_all();
    // Writing in colour 0 must cover exactly the pixels written before, at fractional positions
    // and at every angle tried; one pixel of difference would remain as ink.
    page.device.set_colour(0);
    draw_all();
    EXPECT_EQ(count_ink(page.screen), 0);

    page.device.fill_box({{200, 200}, {400, 300}}, 3);
    const Screen before = page.screen;
    const auto in_xor = page.pen.output_to(OUTPUT_SCREEN_XOR);
    page.device.set_colour(6);
    draw_all();
    // Where the letters cross the filled box, 3 xor 6 = 5 appears. The check makes sure that the
    // first pass did change the screen.
    EXPECT_GT(count_colour(page.screen, 3 ^ 6), 0);
    draw_all();
    EXPECT_TRUE(same_pixels(page.screen, before));
}

TEST(BitmapText, ServesSmallTextsAtRightAnglesWhoseLettersFit) {
    const struct {
        Point position;
        TextStyle style;
        bool bitmap;
    } cases[] = {
        {{50, 50}, {10, 8, 0}, true},   {{50, 50}, {10, 8, -90.3}, true}, {{50, 50}, {10, 12, 720}, true},
        {{50, 50}, {10, 13, 0}, false}, {{50, 50}, {10, 7, 0}, false},    {{50, 50}, {10, 8, 45}, false},
        {{50, 50}, {14, 12, 0}, false}, {{-2, 50}, {10, 8, 0}, false},    {{50, 475}, {10, 8, 0}, false},
    };
    for (const auto& c : cases) {
        Page with(true);
        Page without;
        with.write(c.position, c.style, "W");
        without.write(c.position, c.style, "W");
        // The two pages differ only in having bitmap fonts, so different pixels show that a bitmap
        // was used. The case number is worked out from the address of c, which therefore has to be
        // a reference.
        EXPECT_EQ(with.screen.shown() != without.screen.shown(), c.bitmap) << &c - cases;
    }
}

TEST(BitmapText, StandsOnTheBaselineInEveryDirection) {
    const std::pair<double, PixelBox> cases[] = {{0, {{50, 50}, {62, 58}}},
                                                 {90, {{42, 50}, {50, 62}}},
                                                 {180, {{38, 42}, {50, 50}}},
                                                 {270, {{50, 38}, {58, 50}}}};
    for (const auto& [angle, ink] : cases) {
        Page page(true);
        page.write({50, 50}, {8, 8, angle}, "HH");
        EXPECT_EQ(page.ink(), ink) << angle;
    }
}

// Stands in for a plotter. It gathers the ends of the lines it is given, insists on hairlines, and
// fails on spans, since a plot must get strokes even when bitmap fonts are loaded. Once overflow
// is set it stays set, so the order of the two texts in the test matters.
class InkedPlot : public PlotTarget {
public:
    Point resolution() const override { return {10, 10}; }
    Box band() const override { return {{0, 0}, {999, 9999}}; }
    void plot_line(Segment line, double width, int style) override {
        EXPECT_EQ(width, 0.01);
        EXPECT_EQ(style, 1);
        if (!ink) ink = Box{line.start, line.start};
        ink->include(line.end);
    }
    void draw_span(int, int, int) override { ADD_FAILURE(); }
    void note_extent(const Box& box) override { overflow = overflow || box.max.x > band().max.x; }
    bool band_overflow() const override { return overflow; }

    std::optional<Box> ink;
    bool overflow = false;
};

TEST_P(Lettering, APlotGetsHairlinesInMillimetresAndAsksForTheNextBand) {
    InkedPlot plot;
    const auto output = page.pen.plot_into(plot);
    // The trailing blanks would bring the text to 10.25 + 22 * 6 = 142.25 mm, or about 1422 dots
    // at 10 a millimetre, past the band's 999. They must not ask for another band. The second text
    // starts at 1500 dots and must.
    page.write({10.25, 600}, {3, 6, 0}, "HE                    ");
    EXPECT_EQ(plot.ink, (Box{{10.25, 600}, {20.25, 603}}));
    EXPECT_FALSE(plot.overflow);
    page.write({150, 600}, {3, 6, 0}, "HE");
    EXPECT_TRUE(plot.overflow);
    EXPECT_EQ(page.ink(), std::nullopt);
}

TEST(UprightSymbol, ATurnedBubbleShowsItsTextsAsAnUprightOneDoes) {
    const auto draw = [](Page& page, Point position, double angle) {
        const TextStyle style{12, 12, angle};
        draw_upright_symbol(page.pen, position, style, "\x82TEMP", turned_name_glyph);
        draw_upright_symbol(page.pen, position, style, "\x85L", turned_mark_glyph);
        draw_upright_symbol(page.pen, position, style, value_glyph + std::string("17"), turned_value_glyph);
    };
    // The two symbols lie 37 above and 37 below y = 100, so their bodies cover the same box.
    // Outside it they differ, and so just this box is compared.
    const PixelBox body{{75, 75}, {200, 125}};
    Page upright;
    draw(upright, {100, 137}, 0);
    for (const double angle : {180.0, -180.0}) {
        Page turned;
        draw(turned, {100, 63}, angle);
        EXPECT_TRUE(same_pixels(turned.screen, upright.screen, body));
        EXPECT_EQ(turned.ink()->min, (Pixel{75, 63}));
    }
}

TEST(UprightSymbol, TurnsBackOnlyWhatWouldReadUpsideDown) {
    // The turning back starts just above 90 degrees and includes 270. Negative angles count as
    // their positive equals: -90 is 270 and is turned, -270 is 90 and is not.
    const std::pair<double, bool> cases[] = {{90, false},    {90.5, true}, {270, true},
                                             {270.5, false}, {-90, true},  {-270, false}};
    for (const auto& [angle, turned_back] : cases) {
        Page symbol;
        Page plain;
        draw_upright_symbol(symbol.pen, {100, 100}, {12, 12, angle}, "\x80TEMP", turned_name_glyph);
        plain.write({100, 100}, {12, 12, angle}, "\x80TEMP");
        EXPECT_EQ(symbol.screen.shown() != plain.screen.shown(), turned_back) << angle;
    }
    Page page;
    // The length is given because a string_view made from the literal alone would end at its
    // leading zero character.
    draw_upright_symbol(page.pen, {100, 100}, {12, 12, 180}, std::string_view("\0TEMP", 5),
                        turned_name_glyph);
    EXPECT_EQ(page.ink(), std::nullopt);
}

TEST(TextFrame, MarksTheNextCellAndVanishesWhenDrawnAgain) {
    const struct {
        TextFrame frame;
        PixelBox ink;
        std::optional<Point> pointer;
    } cases[] = {
        {TextFrame::CROSS, {{172, 100}, {188, 148}}, std::nullopt},
        {TextFrame::BOX, {{172, 100}, {188, 148}}, Point{188, 148}},
        {TextFrame::I_BEAM, {{157, 92}, {181, 156}}, Point{169, 156}},
    };
    for (const auto& c : cases) {
        Page page;
        EXPECT_EQ(draw_text_frame(page.pen, {100, 100}, {48, 24, 0}, 3, c.frame), c.pointer);
        EXPECT_EQ(page.ink(), c.ink);
        draw_text_frame(page.pen, {100, 100}, {48, 24, 0}, 3, c.frame);
        EXPECT_EQ(page.ink(), std::nullopt);
        // The frame is drawn so that a second call removes it, and the caller's output mode must
        // be back after both.
        EXPECT_EQ(page.pen.output_mode(), OUTPUT_SCREEN);
    }
    Page page;
    // A frame without height is given 0.01, so the pointer does not fall onto the baseline.
    EXPECT_EQ(draw_text_frame(page.pen, {}, {0, 0, 0}, 0, TextFrame::BOX)->y, 0.01);
}

TEST_P(Lettering, InterfaceTextsStayInsideTheirFields) {
    const struct {
        UiFont font;
        int lowest;
        int highest;
    } cases[] = {{UiFont::SMALL, -1, 7}, {UiFont::MEDIUM, -1, 8}, {UiFont::LARGE, 1, 13}};
    for (const auto& c : cases) {
        const PixelBox cell{{50, 50 + c.lowest},
                            {49 + page.device.fonts.character_width(c.font), 50 + c.highest}};
        for (int code = 0; code < 256; ++code) {
            // Clears the cell of the previous character but nothing around it. Ink that any
            // character leaves outside its cell therefore piles up and is found by the check after
            // the loop.
            page.device.fill_box(cell, 0);
            draw_ui_text(page.device, 50, 50, {c.font, 5}, std::string(1, static_cast<char>(code)));
            EXPECT_EQ(count_colour(page.screen, 5, cell) > 0, code > 32 && code < 128) << code;
        }
        page.device.fill_box(cell, 0);
        EXPECT_EQ(page.ink(), std::nullopt);
    }
    EXPECT_EQ(page.device.colour(), 15);
}

TEST_P(Lettering, InterfaceTextKeepsItsPitchAndStopsBeforeTheEdge) {
    draw_ui_text(page.device, 622, 10, {}, "HHHH");
    // The default pitch is 6, so the second H covers 628 to 632. A third would cover 634 to 638
    // and still fit, yet it is already left out.
    EXPECT_EQ(page.ink(), (PixelBox{{622, 11}, {632, 17}}));
    page.device.clear_screen();
    draw_ui_text(page.device, 10, 10, {.pitch = 7}, "H H");
    EXPECT_EQ(page.ink(), (PixelBox{{10, 11}, {28, 17}}));
}

TEST_P(Lettering, PictureRowsLieUnderTheirHeadingsAndInsideTheirBands) {
    const int pitch = page.device.fonts.character_width(UiFont::LARGE);
    const auto ink_of = [&](const std::string& row) {
        page.device.clear_screen();
        draw_picture_row(page.device, 0, 0, 13, row);
        return page.ink().value();
    };

    // "Free             Specified"
    const PixelBox pair = ink_of("\x87\x8A\x8B\x82\x89" + std::string(11, '\x8C') + "\x8B\x80\x8A");
    // The headings are counted in characters: Free takes columns 0 to 3 and Specified starts at
    // column 17. The row has 5 + 11 + 3 = 19 codes, so its ink must end before 19 * pitch.
    EXPECT_LT(pair.min.x + 10, 4 * pitch);
    EXPECT_GT(pair.max.x - 5, 17 * pitch);
    EXPECT_LT(pair.max.x, 19 * pitch - 1);
    EXPECT_EQ(pair.min.y, 1);
    EXPECT_EQ(pair.max.y, 13);

    // "    both in one"
    const PixelBox both = ink_of("\x87" + std::string(6, '\x8A') + "\x8B\x83" + std::string(6, '\x8A'));
    // The heading takes columns 4 to 14, and its middle is (4 + 15) / 2 = 9.5 columns. The picture
    // should be centred there to within 2 pixels.
    EXPECT_NEAR(both.min.x + 5, 9.5 * pitch, 2);
}

}  // namespace
}  // namespace moxten
