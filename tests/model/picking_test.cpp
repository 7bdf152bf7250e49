/*
 * Builds small drawings and checks which item, and which piece of it, lies nearest to a point, how
 * far away and at which spot. The Picking fixture joins the Sketch builders with a shortcut to
 * pick_nearest_item, so a test adds items, may hide layers, and then asks. The last test needs no
 * drawing and checks passes_closely on bare lines.
 */
#include "model/picking.h"

#include <gtest/gtest.h>

#include "model/sketch.h"

namespace moxten {
namespace {

struct Picking : testing::Test, Sketch {
    Pick pick(Point point, PickOptions options = {}) {
        // Finding nothing becomes an empty Pick, so a test can compare its item with nullptr
        // without unpacking an optional.
        return pick_nearest_item(elements, drawing.layers, point, options).value_or(Pick{});
    }
};

TEST_F(Picking, EachPieceOfAnElementIsToldApart) {
    auto& box = unit({0, 0}, {20, 10}).as<UnitPolygon>();
    DrawItem& line = stream({20, 5}, {60, 5});
    line.texts.push_back(create_text_record("FEED", TagType::NAME, Label{{30, 20}, 4, 5}, 7, 2));
    auto& element = control({100, 100}, ControlKind::FREE).as<ControlElement>();
    SpecNode& spec = element.specifications.front();
    spec.label.position = {140, 100};
    // The point {120, 60} is the third vertex itself, yet the case below expects the 20 up to the
    // line at y 80: what has layer -2 is not picked.
    spec.vertices = {{{104, 80}, thin}, {{136, 80}, thin}, {{120, 60}, {.layer = -2}}};
    element.measurements.push_back({.label = {{180, 100}, 2, 2}, .completion = Completion::COMPLETE});
    auto& pattern = create_polyline(elements, {{0, 200}, {10, 200}}, thin).as<Polyline>();
    add_polyline_segment(pattern, {0, 5}, {0, 5}, 2);
    // Two steps of 5 lift the pattern from y 200 to 210, so this segment runs there from x 10 to
    // 30 and {25, 211} lies 1 from it.
    add_polyline_segment(pattern, {20, 0}, {20, 0}, 1);

    const struct {
        Point point;
        PickKind kind;
        Piece piece;
        double distance;
    } cases[] = {
        {{10, 9}, PickKind::POLYGON_EDGE, &box.vertices[2], 1},
        {{40, 7}, PickKind::STREAM_LINE, &line.as<StreamLine>(), 2},
        {{40, 22.5}, PickKind::TEXT, &line.texts.front(), 1.5},
        {{100, 101}, PickKind::CONTROL_LABEL, &element, 1.01},
        {{140, 88}, PickKind::SPECIFICATION, &spec, 100 - 0.01 - 2 * 5.1667 - 88},
        {{120, 60}, PickKind::CONTROL_LINE, &spec.vertices[0], 20},
        {{186, 95}, PickKind::MEASUREMENT, &element.measurements.front(), 6 - 2 * 2.0833},
        {{5, 199}, PickKind::LINE_PATTERN, &pattern, 1},
        {{25, 211}, PickKind::LINE_PATTERN, &pattern.segments[1], 1},
    };
    for (const auto& c : cases) {
        const Pick found = pick(c.point);
        EXPECT_EQ(found.kind, c.kind);
        EXPECT_EQ(found.piece, c.piece);
        EXPECT_NEAR(found.nearest.distance, c.distance, 1e-6);
    }
    EXPECT_EQ(nearest_item(elements, drawing.layers, {40, 22.5})->nearest.point, (Point{40, 5}));
}

TEST_F(Picking, AnArcIsMeasuredWhereItIsDrawn) {
    // Clockwise from the top through 0 degrees to the bottom: the right half.
    create_arc_element(elements, {.radius = 10, .begin = 90, .end = 270, .aspect = 0.5, .line = thin});
    EXPECT_NEAR(pick({13, 0}).nearest.distance, 3.0, 1e-9);
    // The left half is not drawn, so the nearest spot is the upper end, at 5 because the aspect
    // halves the radius of 10.
    EXPECT_TRUE(within(pick({-10, 1}).nearest.point, {0, 5}, 1e-9));
}

TEST_F(Picking, MaskedKindsAndInvisibleLayersAreNeverPicked) {
    DrawItem& near = stream({0, 0}, {10, 0});
    near.texts.push_back(create_text_record("A", TagType::NAME, Label{{5, 0}, 1, 1}, 7, 1));
    DrawItem& far = create_plain_line(elements, {{{0, 50}, {10, 50}}, {.layer = 5}});

    EXPECT_EQ(pick({5, 0}, {.pick_mask = ITEM_PLAIN_LINE | ITEM_ARC}).item, &far);
    drawing.layers.invisible.set(1);
    EXPECT_EQ(pick({5, 0}).item, &far);
    drawing.layers.invisible.set(5);
    EXPECT_EQ(pick({5, 0}).item, nullptr);
}

TEST_F(Picking, AControlElementStandsOnALineThatPassesClosely) {
    EXPECT_TRUE(passes_closely({{0, 0}, {10, 10}}, {5, 5.6}));
    EXPECT_FALSE(passes_closely({{0, 0}, {10, 10}}, {5, 5.8}));
    // The limit is not one fixed distance: a vertical line refuses 0.2, while the diagonal accepts
    // {5, 5.6}, about 0.42 away at right angles.
    EXPECT_TRUE(passes_closely({{30, 0}, {30, 10}}, {30.05, 5}));
    EXPECT_FALSE(passes_closely({{30, 0}, {30, 10}}, {30.2, 5}));
}

}  // namespace
}  // namespace moxten
