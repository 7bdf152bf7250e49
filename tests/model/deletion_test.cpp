// Many deletions in a row, through the lookups made once, against one plain deletion at a time.
#include "model/deletion.h"

#include <functional>
#include <optional>
#include <random>

#include <gmock/gmock.h>

#include "common/text.h"
#include "model/constructors.h"
#include "model/network/connectivity.h"
#include "support/big_plant.h"
#include "support/invariants.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

// Units stand 80 apart, six to a row, each with a stream in, a stream out and a specification.
// Index 7 gives row 1, corner {80, 60} and the ids 129 and 131.
std::string separate_units(int units) {
    std::string text;
    for (int index = 0; index < units; ++index) {
        const int row = index / 6;
        const Point corner{80.0 * (index % 6), 60.0 * row};
        const int id = 101 + 4 * index;
        std::string items = stream(corner + Point{-20, 10}, corner + Point{0, 10}, id) + unit(corner) +
                            stream(corner + Point{20, 10}, corner + Point{40, 10}, id + 2) +
                            spec("TEMPERATURE", corner + Point{-10, 10}, 20);
        // Units 0, 3, 6 and so on are wrapped in a part of their own, so that deletions also empty
        // parts.
        text += index % 3 == 0 ? part("HEATER", formatted("P%d", index), items) : items;
    }
    return text;
}

// From one point, more streams than a point holds before it is crowded, and from its ends into a unit.
std::string fan_into_a_mixer(int streams) {
    std::string text = unit({100, -100}, 200);
    for (int index = 0; index < streams; ++index) {
        // The ends climb in steps of 10: 24 streams reach from y = -100 to y = 130.
        const Point end{100, 10.0 * index - 100};
        text += stream({0, 0}, end, 101 + 2 * index) + stream(end, end + Point{10, 0}, 102 + 2 * index);
    }
    return text;
}

// Elements stand at x = 5, 15, 25 and so on along one stream. With 30 of them the stream is 300
// long and the last element is at 295.
std::string elements_on_a_stream(int elements) {
    std::string text = stream({0, 0}, {10.0 * elements, 0}, 101) + unit({-20, -10});
    for (int index = 0; index < elements; ++index) {
        text += element(formatted("X%d", index), {10.0 * index + 5, 0}) + term(SpecKind::SET, "X", index);
    }
    return text;
}

// Gives each control element the nearest stream or unit before it in the list, or null when none
// has come yet. Part markers do not reset the owner.
void stand_elements_on_owners(ItemList& items) {
    DrawItem* owner = nullptr;
    for (DrawItem& item : items) {
        if (includes(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON, item.kind())) owner = &item;
        if (auto* control = item.get_if<ControlElement>()) control->owner = owner;
    }
}

// Streams across and over each other with their gaps, fans that share an end, and thin ones that a gap of
// nothing may cut at an end they share.
void draw_crossing_streams(TestDrawing& plant, int seed) {
    // The seed alone decides the drawing, so two calls with the same seed fill both drawings
    // alike.
    std::mt19937 dice(seed);
    const auto below = [&](int limit) { return static_cast<int>(dice() % limit); };
    for (int step = 0; step < 120; ++step) {
        const Point from = below(3) == 0 ? Point{50, 50} : Point{10.0 * below(10), 10.0 * below(10)};
        const Point to{10.0 * below(10) + 2.5 * below(2), 10.0 * below(10)};
        const float width = below(3) == 0 ? 0.0F : 0.5F * static_cast<float>(below(3));
        // One line in five is drawn three times over, the others once. A line whose two ends
        // coincide is not drawn.
        for (int copy = below(5) == 0 ? 2 : 0; copy >= 0 && from != to; --copy) {
            create_line_element(plant.drawing, plant.listener, LineKind::STREAM,
                                {{from, to}, {1, 6, 1, width}});
        }
    }
}

// Owners are compared by serial, with 0 for none, because pointers differ between two drawings.
std::string owners(const ItemList& items) {
    std::string text;
    for (const DrawItem* item : items.of_kind(ITEM_CONTROL_ELEMENT)) {
        const DrawItem* owner = item->as<ControlElement>().owner;
        append_formatted(text, "%d ", owner ? static_cast<int>(owner->serial()) : 0);
    }
    return text;
}

using Prepare = std::function<void(TestDrawing&)>;

// Deletes every item that a throw of the dice picks, in the order of a window, one way in one drawing and the
// other way in the other.
void expect_the_same_deletions(const Prepare& prepare, int keep_one_in) {
    TestDrawing plain;
    TestDrawing many;
    for (TestDrawing* plant : {&plain, &many}) {
        prepare(*plant);
        stand_elements_on_owners(plant->drawing.elements.items);
        // Forgets what was heard while the drawing was made, so that only the deletions are
        // compared.
        plant->listener = {};
    }
    for (TestDrawing* plant : {&plain, &many}) {
        std::optional<ItemDeletion> deletion;
        // Made once, before the first deletion, and used for the whole walk, so its lookups must
        // stay right while items vanish.
        if (plant == &many) deletion.emplace(many.drawing, many.listener, 0);
        // Both walks throw the same dice. They pick the same items only while both deletions
        // return matching next items, so one wrong return shows in the later picks too.
        std::mt19937 dice(3);
        const ItemList& items = plant->drawing.elements.items;
        for (DrawItem* item = items.first(); item != nullptr;) {
            if (dice() % keep_one_in == 0) {
                item = items.next(*item);
            } else {
                // A deletion can take more than the item itself, such as the markers of an emptied
                // part, so the walk goes on from the returned item.
                item = deletion ? deletion->delete_item(*item)
                                : delete_draw_item(plain.drawing, plain.listener, *item);
            }
        }
    }
    EXPECT_EQ(many.saved(), plain.saved());
    EXPECT_EQ(describe_network(many.drawing.elements), describe_network(plain.drawing.elements));
    EXPECT_EQ(owners(many.drawing.elements.items), owners(plain.drawing.elements.items));
    EXPECT_EQ(many.listener.erased, plain.listener.erased);
    EXPECT_EQ(many.listener.drawn, plain.listener.drawn);
    EXPECT_EQ(many.listener.texts_erased, plain.listener.texts_erased);
    EXPECT_EQ(broken_invariants(many.drawing.elements), "");
    // Guards against a comparison of two drawings in which hardly anything was deleted.
    EXPECT_GT(plain.listener.erased.size(), 10U);
}

TEST(ManyDeletions, LeaveWhatOneDeletionAtATimeLeaves) {
    const std::string drawings[] = {separate_units(30), fan_into_a_mixer(24), elements_on_a_stream(30),
                                    stacked_plant(40), stacked_example(3)};
    for (const std::string& text : drawings) {
        // Deletes nearly everything, about three items in four, and about half.
        for (const int keep_one_in : {1000, 4, 2}) {
            expect_the_same_deletions([&](TestDrawing& plant) { plant.read(text); }, keep_one_in);
        }
    }
}

TEST(ManyDeletions, CloseTheGapsThatOneDeletionAtATimeCloses) {
    for (const double crossing_gap : {1.5, 0.0}) {
        for (const int seed : {1, 2, 3}) {
            const auto prepare = [&](TestDrawing& plant) {
                // Set before the streams are drawn, so that drawing and deleting work with the
                // same gap.
                plant.drawing.attributes.crossing_gap = crossing_gap;
                draw_crossing_streams(plant, seed);
            };
            expect_the_same_deletions(prepare, 3);
        }
    }
}

}  // namespace
}  // namespace moxten
