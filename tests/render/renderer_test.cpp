/*
 * Draws small drawings on a screen in memory and judges the renderer by the pixels and extents
 * that result. A Canvas holds the drawing, pen, device and renderer over one screen, and what is
 * drawn stays there until it is erased or the screen is cleared, so tests that draw several
 * pictures clear in between. The sample sheet is run at two screen sizes, with and without bitmap
 * fonts; the other tests use a few records whose pixels can be counted by hand.
 */
#include "render/renderer.h"

#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "common/text.h"
#include "render/control_symbols.h"
#include "render/edit/selection.h"
#include "shell/settings_file.h"
#include "support/canvas.h"
#include "support/picture.h"
#include "support/sample_sheet.h"

namespace moxten {
namespace {

struct Display {
    PixelSize size;
    bool bitmap_fonts;
};

class SampleSheet : public testing::TestWithParam<Display> {
protected:
    SampleSheet() {
        if (GetParam().bitmap_fonts) canvas.load_fonts();
        canvas.device.load_palette(Settings().palette);
        canvas.show_all_of(sample_sheet_bounds);
    }

    Canvas canvas{sample_sheet(), GetParam().size};
};

TEST_P(SampleSheet, ErasingLeavesNothing) {
    canvas.renderer.repaint_items();
    save_picture(canvas.screen, formatted("sample_sheet_%d_%s", canvas.screen.width(),
                                          GetParam().bitmap_fonts ? "bitmap" : "stroked"));
    // Without this check the erasing below could pass on a sheet that had never shown some colour.
    for (int colour = 1; colour <= 13; ++colour) EXPECT_GT(count_colour(canvas.screen, colour), 0) << colour;

    canvas.renderer.walk_draw_items(canvas.all_items(), {Paint::ERASE});
    EXPECT_EQ(count_ink(canvas.screen), 0);
}

TEST_P(SampleSheet, DrawingTwiceInXorRestoresTheScreen) {
    canvas.renderer.repaint_items();
    const Screen before = canvas.screen;
    const Appearance dragged = {.displacement = {{3.3, -7.1}}};

    // The returned object must stay in a variable: the output mode holds as long as it lives, and
    // both walks need it. The first walk flips pixels and the second flips the same ones back,
    // which works only if both touch exactly the same pixels.
    const auto in_xor = canvas.pen.output_to(OUTPUT_SCREEN_XOR);
    canvas.renderer.walk_draw_items(canvas.all_items(), dragged);
    EXPECT_GT(count_ink(canvas.screen), count_ink(before));
    canvas.renderer.walk_draw_items(canvas.all_items(), dragged);
    EXPECT_TRUE(same_pixels(canvas.screen, before));
}

INSTANTIATE_TEST_SUITE_P(Displays, SampleSheet,
                         testing::Values(Display{{640, 480}, false}, Display{{640, 480}, true},
                                         Display{{1024, 768}, false}, Display{{1024, 768}, true}),
                         [](const auto& test) {
                             return std::to_string(test.param.size.width) +
                                    (test.param.bitmap_fonts ? "Bitmap" : "Stroked");
                         });

TEST(Renderer, AStretchIsStoredAsItWasShown) {
    Canvas canvas(sample_sheet());
    canvas.look_at({100, 70}, 3.0);
    Selection selection(canvas.drawing, {{45, 25}, {130, 115}});

    // This shows the stretch while the stored items are still unchanged; the later walk shows them
    // after they have been changed. Equal pixels mean that what a user sees while dragging is what
    // gets stored.
    canvas.renderer.walk_draw_items(selection.items(), {.displacement = selection.stretched_by({8, -4})});
    const Screen shown = canvas.screen;
    canvas.device.clear_screen();
    selection.stretch({8, -4});
    canvas.renderer.walk_draw_items(selection.items());
    EXPECT_TRUE(same_pixels(canvas.screen, shown));
}

TEST(Renderer, NoOutputDrawsNothingButGrowsTheExtents) {
    Canvas canvas(
        "LN 10 10 9000 20 1 2 5 0.1 0\nPL 0 0 0 -5 1 2 5 0.1\n P -10 0 -10 -1 3\nCI 50 50 9 0 360 2 5 0 1 "
        "1\n");
    canvas.drawing.extents = {};
    const auto unseen = canvas.pen.output_to(OUTPUT_NONE);
    canvas.renderer.repaint_items();
    EXPECT_EQ(count_ink(canvas.screen), 0);
    // The polyline's three copies each move by -10, and their lower end by -1 more: x reaches -30
    // and y reaches -5 - 3 = -8. The line gives the 9000 and the 20. The circle would reach y =
    // 59, so the upper limit of 20 shows that it does not count.
    EXPECT_EQ(canvas.drawing.extents, (Box{{-30, -8}, {9000, 20}}));
}

constexpr std::string_view square = R"(PO 10 10 1 0 0 0
 V 20 10 1 1 3 0
 V 20 20 1 2 13 0
 V 10 20 1 0 3 0
 V 10 10 1 4 3 0
 T 40 40 10 8 0 5 4 2 A
)";

TEST(Renderer, LeavesOutMovesAndEdgesOnInvisibleLayers) {
    Canvas canvas(square);
    canvas.drawing.layers.invisible.set(13);
    canvas.renderer.walk_draw_items(canvas.all_items(), {}, WithTexts::NO);
    // Two edges remain: the lower one in colour 1 and the left one in colour 4. The right edge is
    // on layer 13 and the top edge has colour 0, a move. Each remaining edge has 11 pixels and
    // they share the corner (10, 10): 11 + 11 - 1 = 21.
    EXPECT_EQ(count_ink(canvas.screen), 21);
    EXPECT_EQ(count_colour(canvas.screen, 4, {{10, 10}, {10, 20}}), 11);
}

TEST(Renderer, DrawsOnePieceAlone) {
    Canvas canvas(square);
    DrawItem& unit = canvas.item(0);
    canvas.renderer.draw_item(unit, {.only = &unit.as<UnitPolygon>().vertices[1]});
    EXPECT_EQ(ink_bounds(canvas.screen), (PixelBox{{20, 10}, {20, 20}}));

    canvas.device.clear_screen();
    canvas.renderer.draw_item(unit, {.only = &unit.texts.front()});
    EXPECT_GT(count_ink(canvas.screen), 0);
    // Colour 5 belongs to the text, so equal counts mean that no edge was drawn along with it.
    EXPECT_EQ(count_ink(canvas.screen), count_colour(canvas.screen, 5));
}

// Between the two edges stands one of the specification's values.
constexpr std::string_view control_line = R"(C 100 100 4 4 0 3 201 2 FLOW
 S 100 100 4 4 0 6 6 FLOW
 V 10 10 1 0 201 0
 V 20 10 1 3 201 0
 D 5 0 0 0 0 -7
 V 20 20 1 3 201 0
)";

TEST(Renderer, AControlLineGoesOnPastAValueThatOwnsTheEdgeAfterIt) {
    Canvas canvas(control_line);
    // The cases below hold pointers into this vector, so it must not grow or be replaced while
    // they are in use.
    std::vector<Vertex>& chain = canvas.item(0).as<ControlElement>().specifications.front().vertices;
    const std::optional<PixelBox> lower = PixelBox{{10, 10}, {20, 10}};
    const std::optional<PixelBox> upright = PixelBox{{20, 10}, {20, 20}};
    // A piece stands for the edge that leaves it. The value, chain[2], has taken over the edge
    // from (20, 10) to (20, 20), so chain[1] alone draws nothing although the line passes through
    // it. The last vertex has no edge after it. The empty piece draws the whole chain.
    const std::pair<Piece, std::optional<PixelBox>> cases[] = {
        {{}, PixelBox{{10, 10}, {20, 20}}}, {&chain[0], lower},
        {&chain[1], std::nullopt},          {&chain[2], upright},
        {&chain[3], std::nullopt},
    };
    for (int case_number = 0; const auto& [only, bounds] : cases) {
        canvas.device.clear_screen();
        canvas.renderer.draw_edge_chain(chain, {.only = only});
        EXPECT_EQ(ink_bounds(canvas.screen), bounds) << "case " << case_number++;
    }

    canvas.device.clear_screen();
    canvas.renderer.draw_edge_chain(chain);
    EXPECT_EQ(count_ink(canvas.screen), 21);
    canvas.device.clear_screen();
    canvas.renderer.draw_edge_chain(std::span(chain).last(2));
    EXPECT_EQ(count_ink(canvas.screen), 0) << "a value is no point to start from";
}

TEST(Renderer, ARepaintHidesNonprocessGraphicsButNotTheirTexts) {
    Canvas canvas(R"(LN 10 10 50 10 1 2 5 0.1 0
 T 40 40 10 8 0 5 6 0 A
CI 50 50 9 0 360 2 5 0 1 1
PL 5 5 5 9 1 2 5 0.1
C 100 100 4 4 0 3 201 2 FLOW
 S 100 100 4 4 0 1 1 FLOW
 M 150 100 4 4 0 6 202 1 1 22 FLOW
)");
    canvas.drawing.nonprocess_visible = false;
    canvas.drawing.layers.invisible.set(201);
    canvas.renderer.repaint_items();
    // Two separate rules are checked in one sum: colour 2 belongs to the nonprocess line, circle
    // and polyline, and colour 3 to the control element on the invisible layer 201.
    EXPECT_EQ(count_colour(canvas.screen, 2) + count_colour(canvas.screen, 3), 0);
    EXPECT_GT(count_colour(canvas.screen, 5), 0);
    EXPECT_GT(count_colour(canvas.screen, 6), 0) << "the measurement has a layer of its own";
}

TEST(Renderer, FlashingAMarkerBlinksItsWholePart) {
    Canvas canvas("LN 0 5 9 5 1 2 5 0 0\nPA start of A\nLN 0 9 19 9 1 2 5 0 0\nPA   end of A 1 1 0 0 0\n");
    canvas.renderer.repaint_items();
    std::vector<int> shown;
    // The callback runs after each change of the screen. Item 3 is the end marker, yet the 20
    // pixels of the line between the markers vanish and return, while the 10 pixels of the line
    // before the part stay: 10, then 10 + 20 = 30.
    canvas.renderer.flash_item(canvas.item(3), [&] { shown.push_back(count_ink(canvas.screen)); });
    EXPECT_EQ(shown, (std::vector{10, 30}));
}

TEST(Renderer, PatternCopiesAccumulateAndCostOnlyWhatShows) {
    Canvas canvas("PL 2 0 2 1 1 2 5 0\n P 2 0 2 0 2\n P 3 0 3 1 1\n");
    canvas.renderer.repaint_items();
    // Shifts add up from one pattern segment to the next. The line at x = 2 is copied to 4 and 6,
    // and the second segment goes on from there: 6 + 3 = 9, with the upper end one higher.
    EXPECT_EQ(sketch(canvas.screen, {{0, 0}, {9, 2}}),
              ".........#\n"
              "..#.#.#..#\n"
              "..#.#.#..#\n");

    canvas.device.clear_screen();
    auto& pattern = canvas.item(0).as<Polyline>();
    // Five thousand million copies, far too many to visit one by one. The first segment stays in
    // place, the second runs 8,000,000,000 to the left, and the third comes back in steps of 16.
    // As 16 divides that distance, its copies meet the screen at x = 2, 18, ... 626: 640 / 16 = 40
    // columns of 2 pixels.
    pattern.segments = {
        {{}, {}, 2'000'000'000}, {{-8, 0}, {-8, 0}, 1'000'000'000}, {{16, 0}, {16, 0}, 2'000'000'000}};
    canvas.renderer.repaint_items();
    EXPECT_EQ(count_ink(canvas.screen), 2 * 640 / 16);
}

TEST(Renderer, SurvivesAnyNumbersThatAFileMayHold) {
    constexpr float infinite = std::numeric_limits<float>::infinity();
    for (const float wild : {0.0F, -1.0F, 1e-30F, 3e4F, 1e9F, -1e9F, 3e38F, infinite, std::nanf("")}) {
        Canvas canvas("", {64, 80});
        // The smallest int is written as a difference because 2147483648 does not fit an int, so
        // the minus sign would apply to a wider type and the braces would have to narrow it.
        const LineAttributes odd = {-2'147'483'647 - 1, 99, 999, wild};
        const LineAttributes plain = {1, 2, 5, 0};
        canvas.renderer.draw_plain_line({{wild, 0}, {10, wild}, odd, wild});
        canvas.renderer.draw_polyline_element({{wild, 0}, {9, 9}, plain, {{{wild, 1}, {1, 1}, 500}}});
        for (const ArcElement& arc :
             {ArcElement{{wild, 9}, wild, 0, 360, 1, plain}, ArcElement{{9, 9}, 9, wild, -wild, 1, plain},
              ArcElement{{9, 9}, 9, 0, 90, wild, plain}, ArcElement{{9, 9}, 9, 0, 90, 1, odd},
              ArcElement{{9, 9}, wild, 0, 90, 0, plain}}) {
            canvas.renderer.draw_arc_element(arc);
        }
        // Passing takes more than not crashing: wild coordinates must also be clipped to the
        // drawing's part of the screen, which on this small canvas ends below y = 43.
        EXPECT_EQ(count_ink(canvas.screen, {{0, 43}, {63, 79}}), 0) << "the message area, with " << wild;
    }
}

TEST(ControlSymbols, FollowingSpecificationsHaveLowerCaseLetters) {
    // The letter depends on the kind and on its place in the list: kind 2 stays lower case after
    // the first, kind 7 alternates, and kind 1 gives = in the first place but > in the fourth. A
    // kind of -1 ends the list, even at its start, and an unknown kind gives a blank.
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{2, 2, 2}, "Eee"}, {{7, 7, 7, 7}, "SsSs"}, {{1, 12, 13, 1}, "=<>>"},
        {{4, -1, 4}, "R"},  {{-1, 4}, ""},          {{99}, " "}};
    for (const auto& [kinds, letters] : cases) {
        ControlElement element;
        for (const int kind : kinds)
            element.specifications.push_back({.spec_kind = static_cast<SpecKind>(kind)});
        EXPECT_EQ(specification_letters(element), letters);
    }
}

TEST(ControlSymbols, ShowFourLettersOfTheRightName) {
    ControlElement element{.name = "PRESSURE", .control_kind = ControlKind::FREE};
    element.specifications.push_back({.name = "TEMPERATURE", .spec_kind = SpecKind::SET});
    // The first character is a glyph code and four letters of a name follow. FREE takes the
    // element's own name and BOTH that of its specification; a kind outside the known ones gives
    // an empty string.
    EXPECT_EQ(name_symbol(element), "\x82PRES");
    element.control_kind = ControlKind::BOTH;
    EXPECT_EQ(name_symbol(element), "\x83TEMP");
    element.control_kind = static_cast<ControlKind>(6);
    EXPECT_EQ(name_symbol(element), "");
    // An octal escape ends after three digits, so this is the character \216 followed by 12.5. A
    // hexadecimal escape would take the 1 and the 2 as further digits.
    EXPECT_EQ(value_symbol({.measured = 12.5F}), "\21612.5");
}

}  // namespace
}  // namespace moxten
