// Making and deleting elements, one at a time and in long random runs.
#include <array>
#include <optional>
#include <random>
#include <span>

#include <gmock/gmock.h>

#include "model/network/dormant.h"
#include "model/network/network_loader.h"
#include "model/parts.h"
#include "model/picking.h"
#include "model/sketch.h"

namespace moxten {
namespace {

using testing::ElementsAre;

// GoogleTest makes a new fixture for each test, so each starts with an empty sketch and a listener
// that has heard nothing.
struct Editing : testing::Test, Sketch {};

TEST_F(Editing, AnOutlineRefusesShortEdgesAndFollowsItsUpperLeftCorner) {
    PolygonDraft draft = create_polygon(elements, {0, 0}, thin);
    // The shortest edge allowed here lies between 1.45 and 1.46. The refused vertex is not added,
    // so the next edge is measured from {0, 0} again.
    EXPECT_FALSE(add_polygon_vertex(draft, listener, {1.45, 0}, thin, 1.0));
    EXPECT_TRUE(add_polygon_vertex(draft, listener, {1.46, 0}, {.colour = 0}, 1.0));
    // The one edge accepted so far has colour 0, which does not count as visible.
    EXPECT_FALSE(draft.has_visible_edge);
    for (const Point corner : {Point{2, 10}, {20, 12}, {0, -5}})
        add_polygon_vertex(draft, listener, corner, thin, 1.0);

    // The corner is one of the vertices, not that of the bounding box, which would be {0, 12}: {0,
    // -5} lies further left and {20, 12} higher.
    EXPECT_EQ(draft.corner, (Point{2, 10}));
    // The first point and four accepted vertices. The refused one would make six.
    EXPECT_EQ(draft.item->as<UnitPolygon>().vertices.size(), 5U);
    EXPECT_THAT(listener.notices, ElementsAre(Notice::LINE_TOO_SHORT));
}

TEST_F(Editing, EitherMarkerDeletesTheWholePartAndNothingElse) {
    // This stream ends on the left side of the unit made below and another starts on its right
    // side, so deleting the part has to undo links with an item that stays.
    stream({0, 5}, {10, 5});
    const std::string before = network();
    for (const bool by_start : {true, false}) {
        DrawItem& start = create_part_marker(elements, "PUMP");
        DrawItem& body = unit({10, 0}, {20, 10});
        stream({20, 5}, {30, 5});
        DrawItem& end = create_part_marker(elements, start);
        DrawItem& after = create_text_group(elements);
        EXPECT_EQ(enclosing_part(elements.items, body), &start);
        EXPECT_EQ(enclosing_part(elements.items, after), nullptr);

        // The returned item lies behind the end marker, whichever marker was deleted.
        EXPECT_EQ(remove(by_start ? start : end), &after);
        EXPECT_EQ(network(), before);
    }
    // The first stream and one text group from each of the two rounds.
    EXPECT_EQ(elements.items.size(), 3U);
    EXPECT_EQ(broken_invariants(elements), "");
}

// '[' and ']' are the markers of a part, '{' and '}' those of the one deleted by its start marker, 'a' an
// element and 'x' the element deleted.
struct PartShape : Sketch {
    // Builds the items from left to right, with a stack that pairs each closing marker with the
    // latest open start. The brackets must balance, since a closing one reads the top of the
    // stack.
    explicit PartShape(std::string_view shape) {
        std::vector<DrawItem*> open;
        for (const char token : shape) {
            if (token == '[' || token == '{') open.push_back(&create_part_marker(elements, "P"));
            // Has to follow the push, as the marker just made is the one to delete.
            if (token == '{') doomed = open.back();
            if (token == ']' || token == '}') {
                create_part_marker(elements, *open.back());
                open.pop_back();
            }
            if (token == 'a') create_text_group(elements);
            if (token == 'x') doomed = &create_text_group(elements);
        }
    }

    // From an item on.
    std::string shape(const DrawItem* item) const {
        std::string tokens;
        for (; item != nullptr; item = elements.items.next(*item)) {
            const auto* marker = item->get_if<PartMarker>();
            // Items other than markers read as 'a', and both kinds of start marker read as '['. A
            // null item gives an empty string, which the tables use for "nothing follows".
            tokens += marker == nullptr ? 'a' : marker->is_start ? '[' : ']';
        }
        return tokens;
    }

    // The tests dereference it, so a shape needs an 'x' or a '{'. With several, the last one
    // counts.
    DrawItem* doomed = nullptr;
};

// The shape built, the whole list after the deletion, and the list from the returned item to its
// end. For "[ax]" the returned item is the end marker, so the third column is "]".
struct PartCase {
    std::string_view before;
    std::string_view after;
    std::string_view from_returned_item;
};

void expect_shapes_after_deletion(std::span<const PartCase> cases) {
    for (const auto& [before, after, from_returned_item] : cases) {
        PartShape sketch(before);
        const DrawItem* returned = sketch.remove(*sketch.doomed);
        EXPECT_EQ(sketch.shape(sketch.elements.items.first()), after) << before;
        EXPECT_EQ(sketch.shape(returned), from_returned_item) << before;
        // Each part has one body and two markers, so a body left behind or dropped too early
        // breaks the equation.
        EXPECT_EQ(2 * sketch.elements.part_bodies.size(),
                  sketch.elements.items.of_kind(ITEM_PART_MARKER).size())
            << before;

        // The first sketch has already lost its item, so the other way of deleting starts from a
        // new one.
        PartShape again(before);
        returned = ItemDeletion(again.drawing, again.listener, 0).delete_item(*again.doomed);
        EXPECT_EQ(again.shape(again.elements.items.first()), after) << "many at once: " << before;
        EXPECT_EQ(again.shape(returned), from_returned_item) << "many at once: " << before;
        EXPECT_EQ(again.elements.part_bodies.size(), sketch.elements.part_bodies.size()) << before;
    }
}

// Parts do not nest once a drawing is read or a part is put down, but deletion does not rely on it.
TEST(EmptiedParts, GoWholeAndSoDoThePartsAroundThatTheyLeaveEmpty) {
    // Emptiness is passed outwards. In "[[x]]" the inner part goes and then the outer, while in
    // "[a[x]]" the outer keeps its own 'a' and the walk continues at its end marker. In "[[][x]]"
    // the empty part inside goes with the outer one, but in "[][x]a" the empty neighbour stays,
    // since it does not enclose 'x'.
    const PartCase cases[] = {
        {"[ax]", "[a]", "]"},     {"a[x]a", "aa", "a"},   {"[x][a]", "[a]", "[a]"}, {"[a[x]]", "[a]", "]"},
        {"[[x]a]", "[a]", "a]"},  {"[[x]]", "", ""},      {"[[][x]]", "", ""},      {"[[x][]]", "", ""},
        {"[[]x]", "", ""},        {"[][x]a", "[]a", "a"}, {"[{a}]", "", ""},        {"[a{a}]", "[a]", "]"},
        {"{a}[a]", "[a]", "[a]"},
    };
    expect_shapes_after_deletion(cases);
}

// A save drops a part whose start is followed at once by another part's, so it keeps no element of its own.
TEST(EmptiedParts, APartLeftWithoutAnElementOfItsOwnLosesItsMarkersAndThePartsItHeldStay) {
    // What follows the start marker decides. "[x[a]a]" would become "[[a]a]", whose outer start is
    // followed by another start, so the outer markers go and its last 'a' stays loose. In "[[a]x]"
    // the end marker behind 'x' goes too, so nothing is left to return. "[[[a]x]]" loses two
    // pairs, one after the other.
    const PartCase cases[] = {
        {"[x[a]]", "[a]", "[a]"},       {"[[a]x]", "[a]", ""},   {"[x[a]a]", "[a]a", "[a]a"},
        {"[[a]x[a]]", "[a][a]", "[a]"}, {"[[[a]x]]", "[a]", ""}, {"[{a}[a]]", "[a]", "[a]"},
        {"[[x][a]]", "[a]", "[a]"},
    };
    expect_shapes_after_deletion(cases);
}

TEST_F(Editing, APartLeftHoldingOnlyAnotherLosesItsMarkersWithTheirTextsAndTheOtherStaysWhole) {
    DrawItem& outer = create_part_marker(elements, "RACK");
    DrawItem& doomed = create_text_group(elements);
    DrawItem& inner = create_part_marker(elements, "PUMP");
    create_text_group(elements);
    create_part_marker(elements, inner);
    DrawItem& outer_end = create_part_marker(elements, outer);
    // Serials are noted beforehand, because the items themselves are gone when the order is
    // checked. The end marker is reported before the start marker.
    const std::vector<Serial> order = {doomed.serial(), outer_end.serial(), outer.serial()};

    EXPECT_EQ(remove(doomed), &inner);
    EXPECT_EQ(listener.texts_erased, order);
    EXPECT_EQ(elements.items.first(), &inner);
    // The inner start, its text group and the inner end.
    EXPECT_EQ(elements.items.size(), 3U);
    ASSERT_EQ(elements.part_bodies.size(), 1U);
    EXPECT_EQ(elements.part_bodies.front().name, "PUMP");
    EXPECT_EQ(broken_invariants(elements), "");
}

TEST_F(Editing, ThePartOfTheLastElementGoesWithTheTextsOfItsMarkers) {
    DrawItem& before = create_text_group(elements);
    DrawItem& start = create_part_marker(elements, "PUMP");
    DrawItem& first = unit({10, 0}, {20, 10});
    DrawItem& last = create_text_group(elements);
    DrawItem& end = create_part_marker(elements, start);
    DrawItem& after = create_text_group(elements);
    const std::vector<Serial> order = {first.serial(), last.serial(), end.serial(), start.serial()};

    // The part still holds another element, so only this one goes: five of six items remain.
    EXPECT_EQ(remove(first), &last);
    EXPECT_EQ(elements.items.size(), 5U);
    // Now the markers go as well, so the walk skips the end marker and continues behind the part.
    EXPECT_EQ(remove(last), &after);
    EXPECT_EQ(elements.items.first(), &before);
    EXPECT_EQ(elements.items.next(before), &after);
    EXPECT_EQ(listener.texts_erased, order);
    EXPECT_TRUE(elements.part_bodies.empty());
    EXPECT_EQ(broken_invariants(elements), "");
}

TEST_F(Editing, APartKeepsAControlElementThatStaysForItsAuditTrail) {
    DrawItem& start = create_part_marker(elements, "PUMP");
    DrawItem& item = control({5, 5});
    create_part_marker(elements, start);
    item.as<ControlElement>().audit_lines = {{3}};
    remove(item);
    // Start marker, element and end marker. With the listener's default answer the element stays,
    // so the part is not empty.
    EXPECT_EQ(elements.items.size(), 3U);
    // With this answer the element really goes and takes the emptied part with it.
    listener.audit_answer = AuditChoice::DELETE_TRAIL;
    remove(item);
    EXPECT_TRUE(elements.items.empty());
}

TEST_F(Editing, AControlElementWithAnAuditTrailCanStayAsDeleted) {
    DrawItem& item = control({5, 5}, ControlKind::FREE);
    // The reference stays usable after the first removal, because the element is changed where it
    // stands. It must not be used after the second.
    auto& element = item.as<ControlElement>();
    element.specifications.push_back({.spec_kind = SpecKind::SET});
    element.measurements.emplace_back();
    element.audit_lines = {{3}};

    remove(item);
    // The specification added above is gone, and the one left keeps the element's name with a
    // value of 0.
    ASSERT_EQ(element.specifications.size(), 1U);
    EXPECT_EQ(element.spec_kind(), SpecKind::SPEC_DELETED);
    EXPECT_EQ(element.specifications.front().name, "FLOW");
    EXPECT_EQ(element.specifications.front().value, 0.0F);
    EXPECT_EQ(element.control_kind, ControlKind::BOTH);
    EXPECT_EQ(element.colour, 5);
    EXPECT_TRUE(element.measurements.empty());
    EXPECT_THAT(listener.notices, ElementsAre(Notice::MARKED_FOR_DELETE));

    // An element already marked as deleted can be deleted again, and then leaves the list.
    listener.audit_answer = AuditChoice::DELETE_TRAIL;
    remove(item);
    EXPECT_TRUE(elements.items.empty());
}

// Points on a coarse grid, a little off, so that many of them nearly meet.
class Dice {
public:
    explicit Dice(int grid_size) : grid_size_(grid_size) {}

    // From 0 to limit - 1. The limit must be positive.
    int below(int limit) { return static_cast<int>(engine_() % limit); }
    // Braces evaluate from left to right, so x is thrown before y under every compiler and a run
    // can be repeated.
    Point point() { return {coordinate(), coordinate()}; }
    // Adds 0 to 30 on each axis, so the result is never to the left or below, and can be the point
    // itself.
    Point near(Point point) { return point + Point{below(7) * 5.0, below(7) * 5.0}; }

private:
    // A grid of 12 gives -30 to 25 in steps of 5, plus 0 to 0.48. Points on the same grid node can
    // thus lie closer together or further apart than the tolerance of 0.2 that the loader tests
    // use.
    double coordinate() { return (below(grid_size_) - grid_size_ / 2) * 5.0 + below(5) * 0.12; }

    int grid_size_;
    std::mt19937 engine_{20};
};

// The listener hears of the old item while it still holds the element and its texts.
TEST_F(Editing, AControlElementMovedToTheEndLeavesWhileItIsWhole) {
    struct Leaving : RecordingListener {
        std::vector<std::string> left;
        void leaving(const DrawItem& item) override {
            // Noted during the call, as the item's contents may have moved on afterwards.
            left.push_back(item.as<ControlElement>().name + " " + std::to_string(item.texts.size()));
        }
    } leaving;
    DrawItem& element = control({10, 10});
    element.texts.push_back(create_text_record("HOT", TagType::NAME, Label{{12, 12}}, 7, 2));
    const DrawItem& moved = move_control_element_to_end(drawing, leaving, element);
    // The name and the number of texts. An item already emptied would not give "FLOW 1".
    EXPECT_THAT(leaving.left, ElementsAre("FLOW 1"));
    EXPECT_EQ(moved.as<ControlElement>().name, "FLOW");
}

TEST_F(Editing, RandomEditsKeepTheModelSound) {
    Dice dice(12);
    // The start marker of a part that has no end yet, or null.
    DrawItem* open_part = nullptr;
    for (int step = 0; step < 3000; ++step) {
        const Point point = dice.point();
        const LineAttributes line{.colour = 1, .layer = dice.below(3), .width = 0.25F * dice.below(3)};
        const auto picked = pick_nearest_item(elements, drawing.layers, point);
        drawing.view.tolerance = 0.1 + 0.3 * dice.below(4);
        drawing.layers.dormant.set(line.layer, dice.below(2) == 0);

        // Of twelve actions, three draw a stream and five delete, but deletions wait until there
        // are more than 60 items. The list therefore grows first and then stays near that size.
        const int action = dice.below(12);
        if (action < 3) stream(point, dice.near(point), line);
        if (action == 3) unit(point, dice.near(point), line);
        const bool can_own = picked && includes(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON, picked->item->kind());
        if (action == 4 && can_own) control(point).as<ControlElement>().owner = picked->item;
        // The body of an if is a scope of its own, so the returned object is destroyed before the
        // next action.
        if (action == 5) const auto for_a_moment = set_dormant_connections(elements, drawing.layers.dormant);
        // Closing comes before opening. In the other order a part just opened would be closed in
        // the same step.
        if (action == 6 && open_part) create_part_marker(elements, *open_part);
        if (action == 6) open_part = open_part ? nullptr : &create_part_marker(elements, "P");
        if (action > 6 && picked && elements.items.size() > 60) {
            DrawItem* part = enclosing_part(elements.items, *picked->item);
            // Action 7 takes the whole part around the picked item, except the open one, whose
            // marker open_part still points to.
            DrawItem& doomed = action == 7 && part && part != open_part ? *part : *picked->item;
            remove(doomed);
        }
        // A start marker without its end would count as broken, so the check waits until the part
        // is closed.
        if (!open_part) {
            ASSERT_EQ(broken_invariants(elements), "") << "step " << step;
        }
    }
}

TEST(NetworkLoader, BuildsTheSameNetworkAsThePlainSearch) {
    Dice dice(40);
    Sketch plain;
    Sketch indexed;
    NetworkLoader loader(indexed.elements, 0.2);
    for (int step = 0; step < 1200; ++step) {
        const Point from = dice.point();
        // 400 is a multiple of 8, so the three wide shapes, 900 on a side, are units and never
        // streams.
        const Point to = step % 400 == 0 ? from + Point{900, 900} : dice.near(from);
        if (step % 8 == 0) {
            plain.unit(from, to);
            loader.add_unit(indexed.box_outline(from, to));
            continue;
        }
        // Start ids run from -5 to 44 and end ids over the last 50 up to the maximum, so zero,
        // negative and largest ids all occur.
        const PointIds ids{dice.below(50) - 5, max_point_id - dice.below(50)};
        DrawItem& stream = create_unconnected_stream(plain.elements, {});
        // The plain way connects the start before the end, each by a search with the loader's
        // tolerance of 0.2.
        connect_line_end(plain.elements, stream, LineEnd::START, from, 0.2, ids.start);
        connect_line_end(plain.elements, stream, LineEnd::END, to, 0.2, ids.end);
        loader.add_stream({{from, to}}, ids);
    }
    EXPECT_GT(plain.elements.points.size(), 1000U);
    // Compared inside EXPECT_TRUE, so a failure does not print two networks of over a thousand
    // points.
    EXPECT_TRUE(indexed.network() == plain.network());
    EXPECT_EQ(broken_invariants(indexed.elements), "");
}

// Units from a few millimetres to wider than any cell among each other, so that they are filed on cells of
// many sizes, and streams whose ends fall on and around their corners and sides.
TEST(NetworkLoader, FindsUnitsOfEverySizeAsThePlainSearchDoes) {
    Dice dice(40);
    constexpr std::array<double, 7> sizes{20, 250, 700, 3000, 21000, 100000, 2e12};
    std::vector<Box> units;
    const auto near_a_unit = [&] {
        // Step 0 adds a unit, so this only covers an empty list.
        if (units.empty()) return dice.point();
        const Box& box = units.at(dice.below(static_cast<int>(units.size())));
        const Point corner{dice.below(2) == 0 ? box.min.x : box.max.x,
                           dice.below(2) == 0 ? box.min.y : box.max.y};
        // Goes 0, 1, 2, 3 or 4 quarters of the way from the centre to the chosen corner.
        const Point inside = box.centre() + (corner - box.centre()) * (dice.below(5) * 0.25);
        // Moves the point by 0.15 along one axis, or by about 0.21 along the diagonal, which
        // straddles the tolerance of 0.2.
        return inside + Point{dice.below(3) - 1.0, dice.below(3) - 1.0} * 0.15;
    };
    Sketch plain;
    Sketch indexed;
    NetworkLoader loader(indexed.elements, 0.2);
    for (int step = 0; step < 700; ++step) {
        if (step % 5 == 0) {
            // One unit in four is moved up to 30000 from the origin, far from the others.
            const Point low = dice.point() * (dice.below(4) == 0 ? 300.0 : 1.0);
            // A square with the chosen size times 1, 1.4 or 1.8, so 250 can become 350 or 450.
            const Point high = low + Point{1, 1} * sizes.at(dice.below(7)) * (1 + dice.below(3) * 0.4);
            units.push_back({low, high});
            plain.unit(low, high);
            loader.add_unit(indexed.box_outline(low, high));
            continue;
        }
        const Point from = near_a_unit();
        const Point to = dice.below(3) == 0 ? dice.near(from) : near_a_unit();
        DrawItem& stream = create_unconnected_stream(plain.elements, {});
        connect_line_end(plain.elements, stream, LineEnd::START, from, 0.2, 101);
        connect_line_end(plain.elements, stream, LineEnd::END, to, 0.2, 102);
        loader.add_stream({{from, to}}, {101, 102});
    }
    const auto linked = std::ranges::count_if(plain.elements.points, [](const ConnectionPoint& point) {
        return std::ranges::any_of(point.in_list,
                                   [](const DrawItem* item) { return item->is<UnitPolygon>(); });
    });
    // Makes sure that many ends really met a unit. Two networks without links would agree as well.
    EXPECT_GT(linked, 300);
    EXPECT_EQ(indexed.network(), plain.network());
    EXPECT_EQ(broken_invariants(indexed.elements), "");
}

// Units drawn over each other and streams between the same few points, on a network that the plain search
// began, so that points hold many items and the units must be mirrored across them. Units are rare in some
// trials, and many streams leave the origin, so that a side may keep a single unit while the other fills.
TEST(NetworkLoader, LinksStackedUnitsAndStreamsAsThePlainSearchDoes) {
    Dice dice(3);
    const auto place = [&] { return Point{10.0 * dice.below(3), 10.0 * dice.below(3)}; };
    // Places on the grid fall into several boxes at once: {10, 10} lies in the first two, {10, 0}
    // in the first and the third.
    constexpr std::array<Box, 3> boxes{{{{-5, -5}, {15, 15}}, {{5, 5}, {25, 25}}, {{-5, -5}, {25, 5}}}};
    for (int trial = 0; trial < 40; ++trial) {
        Sketch plain;
        Sketch indexed;
        std::optional<NetworkLoader> loader;
        // Up to this step both sketches use the plain search, so the loader has to take over a
        // network that already has items. At 0 it starts with an empty one.
        const int begun = dice.below(60);
        for (int step = 0; step < 300; ++step) {
            if (step == begun) loader.emplace(indexed.elements, 0.2);
            // Trial 0 draws a unit in one step of four, and trial 39 in one of 43. Choices above 3
            // start a stream at the origin, which never happens in trial 0 and in 39 of 43 steps
            // in the last.
            const int choice = dice.below(4 + trial);
            if (choice == 0) {
                const Box box = boxes.at(dice.below(3));
                plain.unit(box.min, box.max);
                // Both branches of a conditional need the same type, so the item that unit()
                // returns is cast away.
                loader ? loader->add_unit(indexed.box_outline(box.min, box.max))
                       : static_cast<void>(indexed.unit(box.min, box.max));
                continue;
            }
            // Choice 1 ends at {40, 40}, outside all three boxes, so that end meets no unit.
            const Segment segment{choice > 3 ? Point{} : place(), choice == 1 ? Point{40, 40} : place()};
            for (Sketch* sketch : {&plain, &indexed}) {
                if (sketch == &indexed && loader) {
                    loader->add_stream({segment}, {101, 102});
                    continue;
                }
                DrawItem& stream = create_unconnected_stream(sketch->elements, {});
                connect_line_end(sketch->elements, stream, LineEnd::START, segment.start, 0.2, 101);
                connect_line_end(sketch->elements, stream, LineEnd::END, segment.end, 0.2, 102);
            }
        }
        ASSERT_EQ(indexed.network(), plain.network()) << "trial " << trial;
        EXPECT_EQ(broken_invariants(indexed.elements), "");
    }
}

}  // namespace
}  // namespace moxten
