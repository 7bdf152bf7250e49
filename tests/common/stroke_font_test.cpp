/*
 * Checks the strokes, advances and extents of the glyphs, and the choice of a glyph for a kind.
 * The tests look glyphs up by character code, from the printable ones to codes that draw nothing
 * and the bubbles, whose names must be centred.
 */
#include "common/stroke_font.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace moxten {
namespace {

constexpr std::string_view bubbles = "\x80\x81\x82\x83\x8D";

TEST(StrokeFont, EveryCharacterHasItsOwnShapeInsideItsCell) {
    const Box cell{{0, -4}, {10, 13}};
    for (const GlyphDetail detail : {GlyphDetail::BEVELLED, GlyphDetail::ROUNDED}) {
        // Starts afresh for each detail, so a character may look the same in both, but two
        // characters may not look alike in one.
        std::set<std::vector<double>> shapes;
        for (int code = 33; code <= 127; ++code) {
            SCOPED_TRACE(code);
            const StrokeGlyph& glyph = stroke_glyph(static_cast<char>(code), detail);
            ASSERT_GE(glyph.strokes.size(), 2U);
            EXPECT_EQ(glyph.strokes.front().pen, PenCode::MOVE);
            EXPECT_EQ(glyph.advance, (Point{12, 0}));
            std::vector<double> shape;
            for (const Stroke& stroke : glyph.strokes) {
                EXPECT_TRUE(cell.contains(stroke.to));
                shape.insert(shape.end(), {stroke.to.x, stroke.to.y});
            }
            EXPECT_TRUE(shapes.insert(shape).second);
        }
    }
}

TEST(StrokeFont, NoGlyphOutrunsTheStrokeBudgetOfTheScreen) {
    for (int code = 0; code < 256; ++code) {
        const auto strokes = stroke_glyph(static_cast<char>(code)).strokes;
        // Moves of the pen are left out of the count; only drawn strokes use up the budget.
        EXPECT_LE(std::ranges::count(strokes, PenCode::DRAW, &Stroke::pen), 64) << code;
    }
}

TEST(StrokeFont, BlankCodesOnlyMoveTheOrigin) {
    const std::pair<char, Point> cases[] = {{30, {0, -6}}, {31, {0, 6}}, {' ', {12, 0}}, {0, {}},
                                            {29, {}},      {'\x90', {}}, {'\xFF', {}}};
    for (const auto& [code, advance] : cases) {
        EXPECT_TRUE(stroke_glyph(code).strokes.empty()) << int{code};
        EXPECT_EQ(stroke_glyph(code).advance, advance) << int{code};
    }
}

TEST(StrokeFont, BubblesFillTheLabelRectangleAndCentreTheirName) {
    for (const char code : bubbles) {
        const StrokeGlyph& bubble = stroke_glyph(code);
        EXPECT_EQ(bubble.extent, (Box{{-25, -62}, {25, 0}}));
        // Four characters take three advances of 12 and 8 for the last, 44 in all. Half the size
        // is {22, 6}, so the name must start at {-22, -43} for its centre to fall on {0, -37}.
        const Point name_size{3 * 12 + 8, 12};
        EXPECT_EQ(bubble.advance + name_size / 2, (Point{0, -37}));
    }
}

TEST(StrokeFont, KindsFromAFileNeedNotHaveAGlyph) {
    EXPECT_EQ(control_glyph(ControlKind::FREE), '\x82');
    // The fallbacks '\0' and ' ' are both codes without strokes, so an unknown kind draws nothing.
    EXPECT_EQ(control_glyph(ControlKind{-3}), '\0');
    EXPECT_EQ(control_glyph(ControlKind{9}), '\0');
    EXPECT_EQ(spec_glyph(SpecKind::SPEC_DELETED), 'D');
    EXPECT_EQ(spec_glyph(SpecKind::BEING_BUILT), ' ');
    EXPECT_EQ(spec_glyph(SpecKind{23}), ' ');
}

}  // namespace
}  // namespace moxten
