/*
 * Compares pictures pixel by pixel: one sheet receives the preview of some part records, a second
 * receives the strokes they should lead to, placed by hand. Both go through a pen with the same
 * view, so a difference comes from the preview's own choices. The second test takes the preview of
 * no records as its standard, since the origin mark is drawn even then.
 */
#include "render/preview.h"

#include <gtest/gtest.h>

#include "render/device/device.h"
#include "render/pen/pen.h"
#include "render/text/text.h"
#include "support/picture.h"

namespace moxten {
namespace {

// A screen on which a millimetre is a pixel.
struct Sheet {
    Sheet() {
        drawing.view.mm_per_pixel = 1.0;
        drawing.view.window = {{0, 0}, {199, 199}};
    }

    void line(Segment segment, int colour, int style = 1) {
        pen.set_stroke({.style = style, .colour = colour});
        pen.world_line(segment);
    }

    // The box makes these extents half as large, and puts the part's origin at (30, 25).
    void preview(const std::string& records) {
        // The extents are 200 by 120 and the box is 180 by 60, so the height sets the scale: 60 /
        // 120 = 0.5. The picture starts at the box's lower left corner: 10 + 40 * 0.5 = 30 and 20
        // + 10 * 0.5 = 25.
        draw_part_preview(pen, "E -40 -10 160 110\n" + records, {{10, 20}, {190, 80}});
    }

    Screen screen{{200, 200}};
    Device device{screen};
    DrawingGlobals drawing;
    Pen pen{device, drawing};
};

TEST(Preview, FitsThePartIntoTheBoxInThinStrokesAndMarksItsOrigin) {
    Sheet shown;
    shown.preview(
        "L 20 0 100 0 2 6 1 9 20 1 2\n H 40 0\n H 60 0\n T 20 10 20 16 0 7 1 2 AB\n"
        "PO 0 40 1 0 0 9\n V 40 40 1 1 3 9\n V 40 60 1 0 3 9\n V 0 60 1 3 3 9\n"
        "CI 120 60 20 0 360 4 1 9\nPL 60 40 60 80 1 5 1 9\n P 10 0 10 -10 2\n");

    Sheet expected;
    expected.line({{24, 22}, {36, 28}}, 2);
    expected.line({{24, 28}, {36, 22}}, 2);
    expected.line({{27, 19}, {33, 31}}, 2);
    expected.line({{27, 31}, {33, 19}}, 2);
    expected.line({{40, 25}, {80, 25}}, 6, 2);
    expected.pen.set_stroke({.colour = 7});
    draw_stroke_text(expected.pen, {40, 30}, {10, 8, 0}, "AB");
    expected.line({{30, 45}, {50, 45}}, 1);
    expected.line({{50, 55}, {30, 55}}, 3);
    expected.pen.draw_arc({{90, 55}, 10}, {.colour = 4});
    // The P record moves the start by (10, 0) and the end by (10, -10), twice. At half size that
    // is 5 to the right per copy, with the upper end 5 lower.
    for (const double step : {0, 5, 10}) expected.line({{60 + step, 45}, {60 + step, 65 - step}}, 5);

    EXPECT_TRUE(same_pixels(shown.screen, expected.screen));
    EXPECT_GT(count_colour(shown.screen, 7), 0);
    EXPECT_EQ(shown.drawing.extents, Box{});
}

TEST(Preview, LeavesOutWhatIsTooSmallAndWhatIsNotTheShapeOfThePart) {
    const std::string text = " T 20 10 20 16 0 7 1 2 AB\n";
    Sheet bare;
    bare.preview("");
    Sheet shown;
    // The repeated text is one that the first test does show, so here it is the record before it
    // that keeps it out. The circle shrinks to a radius of 2 and the short text to a height of 2.
    // The polyline is tiny, though its copies grow to some 19 mm.
    shown.preview("LN 50 50 51 51 1 6 1 1 0\n" + text + "PL 50 50 51 51 1 5 1 1\n P 10 0 10 9 2\n" +
                  "CI 120 60 4 0 360 4 1 1\n T 20 10 4 16 0 7 1 2 AB\n" + "C 50 50 20 20 0 4 1 2 A\n" + text +
                  "PA   end of A\n" + text + "nonsense\nS 0 0 0 0 0 0 1\nLN 0 0 90 90 1 6 1 1 0\n");
    EXPECT_TRUE(same_pixels(shown.screen, bare.screen));
}

}  // namespace
}  // namespace moxten
