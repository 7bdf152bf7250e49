#include "support/shapes.h"

#include <array>

#include "support/big_plant.h"
#include "table.h"

namespace moxten::growth {

namespace {

// The 4N cell of each should take well under a second of any command that grows as it should.
constexpr auto shape_table = std::to_array<Shape>({
    {"separate", shape::separate_units, 1000, "units"},
    {"chain", shape::chain, 1000, "units"},
    {"parts", shape::placed_parts, 1000, "parts"},
    {"bends", shape::bent_streams, 4000, "bends"},
    {"fan", shape::fan, 625, "streams"},
    {"mixer", shape::mixer, 1000, "inlets"},
    {"controls", shape::controls_on_a_stream, 1000, "elements"},
    {"slanted", shape::slanted_streams, 2500, "streams"},
    {"large", shape::large_units, 1000, "units"},
    {"stacked", stacked_example, 50, "copies"},
    {"grid", shape::crossing_grid, 10000, "crossings"},
});

}  // namespace

std::span<const Shape> shapes() {
    return shape_table;
}

}  // namespace moxten::growth
