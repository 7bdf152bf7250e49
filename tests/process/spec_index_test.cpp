/*
 * Compares the index's answers for one stream with those of a plain walk over the control
 * elements. The drawing is built from text, the elements are given their owner, and then the index
 * is made. The same nine names are looked up three times: at first, after additions and after
 * deletions. The index is told of these changes through add and remove, so a call left out would
 * show as a difference from the walk.
 */
#include "process/generator/spec_index.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "model/constructors.h"
#include "model/deletion.h"
#include "process/fluids.h"
#include "support/plant_text.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

// The plain rule: the elements on the stream, in the order of the items, whose names begin with the one
// sought, and are either that name or the name of no variable of the fluid.
std::vector<DrawItem*> plain_specs(const ItemList& items, const Fluid& fluid, const DrawItem& owner,
                                   std::string_view name) {
    std::vector<DrawItem*> found;
    for (DrawItem* item : items.of_kind(ITEM_CONTROL_ELEMENT)) {
        const auto& control = item->as<ControlElement>();
        if (control.owner != &owner || !has_prefix(name, control.name)) continue;
        const bool is_variable =
            std::ranges::any_of(fluid.variables, [&](const auto& v) { return v.name == control.name; });
        // A variable's name counts for an exact match alone: C1 and C12 are both variables of the
        // fluid, so neither stands in for the other.
        if (control.name == name || !is_variable) found.push_back(item);
    }
    return found;
}

// One stream with many elements, made in the reverse order of their names, and some that name no variable.
TEST(SpecIndex, FindsTheElementsOfACrowdedStreamAsThePlainSearchDoes) {
    std::vector<std::string> lines;
    for (int index = 1; index <= 30; ++index) lines.push_back(formatted("SOLUBLE C%d", index));
    std::vector<std::string_view> fluid_lines = {"SDEF PROCESS ID=W", "WATER"};
    fluid_lines.insert(fluid_lines.end(), lines.begin(), lines.end());
    std::string text = simulator_lines(fluid_lines) + stream({0, 0}, {400, 0}, 101);
    for (int index = 30; index >= 1; --index) {
        // The remainder gives C0X to C3X, so each of these names is on seven or eight elements and
        // their order among equals is tested too.
        text += spec(formatted("C%d", index), {10.0 * index, 0}, 1) +
                spec(formatted("C%dX", index % 4), {10.0 * index + 1, 0}, 2);
    }
    TestDrawing plant(text);
    const Flowsheet flowsheet(plant.drawing, plant.files, "", "PLANT.DRA");
    ItemList& items = plant.drawing.elements.items;
    DrawItem& line = *items.of_kind(ITEM_STREAM_LINE).front();
    // The plain search passes over elements of another owner, so the line is entered here, before
    // the index is built.
    for (DrawItem* element : items.of_kind(ITEM_CONTROL_ELEMENT)) element->as<ControlElement>().owner = &line;
    const Fluid& fluid = flowsheet.fluid_of(line);

    SpecIndex index(flowsheet);
    const auto expect_plain = [&](const char* when) {
        for (const char* name : {"C1", "C2", "C12", "C30", "C1X", "C", "W", "C0X", "C3X"}) {
            EXPECT_EQ(index.find_variable_specs(name, line).counted, plain_specs(items, fluid, line, name))
                << name << ' ' << when;
        }
    };
    expect_plain("at first");

    // These names are on the stream already, so each addition makes one more duplicate.
    for (const char* name : {"C1", "C13", "C2X"}) {
        DrawItem& made = create_control_element(plant.drawing.elements, ControlKind::BOTH, name, {}, 4, 201);
        auto& control = made.as<ControlElement>();
        control.owner = &line;
        control.specifications.push_back({{}, 1.0F, {}, control.name, SpecKind::SET});
        index.add(made);
    }
    expect_plain("after three were made");

    // Both pointers are taken before the first deletion, so that deletion cannot shift which
    // elements are meant.
    for (DrawItem* element : {items.of_kind(ITEM_CONTROL_ELEMENT)[3], items.last()}) {
        delete_draw_item(plant.drawing, plant.listener, *element);
        index.remove(element, line);
    }
    expect_plain("after two were deleted");
}

}  // namespace
}  // namespace moxten
