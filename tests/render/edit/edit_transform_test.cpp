/*
 * Loads small drawings from their text records, transforms their items and compares the records
 * written afterwards. Most tests are tables run by expect_transformed; the last one merges a part
 * into a drawing and checks the connections that moving it creates.
 */
#include "render/edit/edit_transform.h"

#include <gtest/gtest.h>

#include "model/parts.h"
#include "support/invariants.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

// Named after the coordinate that changes its sign.
const EditTransform mirror_x = EditTransform::scale(-1, 1);
const EditTransform mirror_y = EditTransform::scale(1, -1);

struct Case {
    EditTransform transform;
    std::string before;
    std::string after;
};

// The header goes in front of both texts, so its records have to come through unchanged.
void expect_transformed(std::initializer_list<Case> cases, const std::string& header = "") {
    for (const Case& c : cases) {
        TestDrawing test(header + c.before + "\n");
        // Hides layer 1 during the transform, as items on hidden layers must change too. The
        // layers are reset before the items are read.
        test.drawing.layers.invisible.set(1);
        transform_items(test.drawing.elements.items.of_kind(ITEM_ANY), c.transform);
        test.drawing.layers = {};
        EXPECT_EQ(test.items(), header + c.after + "\n") << c.before;
    }
}

TEST(EditTransform, ReachesEveryPointOnceOnAnyLayer) {
    // Both lines of the first row share point 102 at (10, 1). It must end at (20, 3); scaled once
    // for each line it would reach (40, 9).
    expect_transformed({
        {EditTransform::scale(2, 3),
         "L 0 1 10 1 1 6 1 0.1 3 101 102\n H 4 1\n H 6 1\nL 10 1 10 5 1 6 1 0.1 3 102 103",
         "L 0 3 20 3 1 6 1 0.1 3 101 102\n H 8 3\n H 12 3\nL 20 3 20 15 1 6 1 0.1 3 102 103"},
        {EditTransform::rotation(90), "LN 1 2 3 4 1 2 5 0.1 0\nPL 1 0 1 5 1 2 5 0.1\n P 2 0 2 1 3",
         "LN -2 1 -4 3 1 2 5 0.1 0\nPL 0 1 -5 1 1 2 5 0.1\n P 0 2 -1 2 3"},
        {mirror_y, "PO 1 1 1 0 0 0.5\n V 9 1 1 1 3 0.5\n V 9 5 1 1 3 0.5",
         "PO 1 -1 1 0 0 0.5\n V 9 -1 1 1 3 0.5\n V 9 -5 1 1 3 0.5"},
        {EditTransform::scale(-2, 3),
         "C 1 1 2 2 0 4 201 2 F\n S 1 2 2 2 0 7 1 F\n V 1 3 4 0 201 0.1\n D 1 2 3 0 0 -2\n M 1 4 2 2 0 4 201 "
         "5 1 22 F",
         "C -2 3 6 4 0 4 201 2 F\n S -2 6 6 4 0 7 1 F\n V -2 9 4 0 201 0.1\n D 1 2 3 0 0 -2\n M -2 12 6 4 0 "
         "4 201 5 1 22 F"},
        {EditTransform::rotation(90), "C 1 2 2 2 0 4 201 2 F\n S 1 2 2 2 10 7 1 F",
         "C -2 1 2 2 90 4 201 2 F\n S -2 1 2 2 100 7 1 F"},
        {EditTransform::shift_texts(2), "LN 1 2 3 4 1 2 5 0.1 0", "LN 1 2 3 4 1 2 5 0.1 0"},
    });
}

TEST(EditTransform, ArcsStayClockwise) {
    // A mirror reverses the sense of an arc, so its ends change places: mirror_x takes 0 and 90 to
    // 180 and 90, written as 90 to 180. Turning an ellipse by 90 swaps its axes: radius 5 with
    // ratio 0.5 becomes 2.5 with ratio 2. A ratio of 0 is left alone.
    expect_transformed({
        {mirror_x, "CI 1 2 5 0 90 2 5 0.1 1 1", "CI -1 2 5 90 180 2 5 0.1 1 1"},
        {mirror_y, "CI 1 2 5 10 90 2 5 0.1 1 1", "CI 1 -2 5 270 350 2 5 0.1 1 1"},
        {EditTransform::scale(-2, -2), "CI 1 2 5 90 10 2 5 0.1 1 1", "CI -2 -4 10 270 190 2 5 0.1 1 1"},
        {EditTransform::rotation(90), "CI 1 2 5 0 360 2 5 0.1 1 0.5", "CI -2 1 2.5 0 360 2 5 0.1 1 2"},
        {EditTransform::rotation(-90), "CI 1 2 5 100 10 2 5 0.1 1 1", "CI 2 -1 5 10 280 2 5 0.1 1 1"},
        {EditTransform::rotation(90), "CI 1 2 5 0 360 2 5 0.1 1 0", "CI -2 1 5 0 360 2 5 0.1 1 0"},
    });
}

// Each text is 8 long and 3 high.
TEST(EditTransform, TextsStayReadableAndCoverTheirImage) {
    // The mirrored text covers the mirrored area but still reads forwards. Lying at x = 10 to 18,
    // it must cover -18 to -10 and therefore starts at -18. Standing upright it covers x = 7 to
    // 10, which becomes -10 to -7, and starts at -7. shift_texts(2) moves by two heights across
    // the text, here 6.
    expect_transformed(
        {
            {mirror_x, " T 10 20 3 2 0 7 2 0 ABCD", " T -18 20 3 2 0 7 2 0 ABCD"},
            {mirror_x, " T 10 20 3 2 90 7 2 0 ABCD", " T -7 20 3 2 90 7 2 0 ABCD"},
            {mirror_y, " T 10 20 3 2 0 7 2 0 ABCD", " T 10 -23 3 2 0 7 2 0 ABCD"},
            {mirror_y, " T 10 20 3 2 90 7 2 0 ABCD", " T 10 -28 3 2 90 7 2 0 ABCD"},
            {mirror_x, " T 10 20 3 2 45 7 2 0 ABCD", " T -15.657 25.657 3 2 315 7 2 0 ABCD"},
            {EditTransform::scale(-2, 1), " T 10 20 3 2 0 7 2 0 ABCD", " T -36 20 3 4 0 7 2 0 ABCD"},
            {EditTransform::rotation(180), " T 10 20 3 2 0 7 2 0 ABCD", " T -18 -23 3 2 360 7 2 0 ABCD"},
            {EditTransform::rotation(-90), " T 10 20 3 2 0 7 2 0 ABCD", " T 23 -18 3 2 90 7 2 0 ABCD"},
            {EditTransform::shift_texts(2), " T 10 20 3 2 90 7 2 0 ABCD", " T 16 20 3 2 90 7 2 0 ABCD"},
            // 360 times 2 to the power of 60, from which subtracting 360 takes nothing.
            {EditTransform::scale(1, 1), " T 10 20 3 2 415051741658464911360 7 2 0 ABCD",
             " T 10 20 3 2 360 7 2 0 ABCD"},
        },
        "TE\n");
}

TEST(EditTransform, AMovedPartJoinsWhatLiesAroundIt) {
    TestDrawing test("L 50 20 100 20 1 6 1 0.1 3 101 102\n");
    DrawItem& marker = test.merge(R"(L 0 0 10 0 1 6 1 0.1 0 201 202
 T 1 1 3 2 0 7 2 2 A
L 10 0 20 0 1 6 1 0.1 3 202 203
PO 20 -5 1 0 0 0.5
 V 30 0 1 1 3 0.5
 V 20 5 1 1 3 0.5
 V 20 -5 1 1 3 0.5
)",
                                  "A.PAR");
    Elements& elements = test.drawing.elements;
    // The shift of (100, 20) puts the start of the part on the end of the line already there, and
    // the left side of its polygon on x = 120.
    move_items(elements, part_items(elements.items, marker), {100, 20}, least_tolerance);

    const auto& last = test.item(3).as<StreamLine>();
    EXPECT_EQ(broken_invariants(elements), "");
    // Compares the points themselves and not their coordinates: the two lines must share one
    // point, not have two at the same place.
    EXPECT_EQ(test.item(0).as<StreamLine>().end, test.item(2).as<StreamLine>().start);
    EXPECT_EQ(last.start->position, (StoredPoint{110, 20}));
    // The second line of the part ends at (120, 20), on the polygon's left side from y = 15 to 25,
    // and so becomes its inlet.
    EXPECT_EQ(test.item(4).as<UnitPolygon>().inlets, std::vector{last.end});
    EXPECT_EQ(test.item(2).texts.front().label.position, (StoredPoint{101, 21}));
}

}  // namespace
}  // namespace moxten
