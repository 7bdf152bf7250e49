// Copying a window over a whole drawing and putting the copy down beside it, moving such a window, and
// inserting a drawing or a part of that size, on drawings of many shapes. Each should grow only with the
// drawing: four times the items, at most five times the cost.
//
// Their instructions are what valgrind --tool=callgrind counts with --toggle-collect on adjust_command and
// insert_part_command, which run on the editor's own thread. With MOXTEN_COPY_OUTPUT naming a folder, each
// run leaves there the drawing that a save would write and the lists of its points and units, so that two
// builds can be compared byte for byte.
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

#include "common/text.h"
#include "model/file/records.h"
#include "model/shapes.h"
#include "support/big_plant.h"
#include "support/invariants.h"
#include "support/shapes.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

// The items of a drawing, and the box that they fill.
struct Shape {
    std::string items;
    Box bounds;
};

std::string line_of(const Record& r) {
    std::string text;
    append_record(text, r);
    return text;
}

// The box of the drawing's points and units.
template <std::string (*drawing)(int)>
Shape shared(int n) {
    Shape shape{drawing(n), {}};
    TestDrawing plant(shape.items);
    const auto& points = plant.drawing.elements.points;
    shape.bounds = {points.front().position, points.front().position};
    for (const ConnectionPoint& point : points) shape.bounds.include(point.position);
    for (DrawItem& item : plant.drawing.elements.items) {
        if (const auto* unit = item.get_if<UnitPolygon>()) {
            const Box outline = polygon_bounds(*unit);
            shape.bounds.include(outline.min);
            shape.bounds.include(outline.max);
        }
    }
    return shape;
}

constexpr auto separate = shared<shape::separate_units>;
constexpr auto chain = shared<shape::chain>;
constexpr auto placed_parts = shared<shape::placed_parts>;
constexpr auto bent_streams = shared<shape::bent_streams>;
constexpr auto fan = shared<shape::fan>;
constexpr auto mixer = shared<shape::mixer>;
constexpr auto controlled_stream = shared<shape::controls_on_a_stream>;
constexpr auto slanted_streams = shared<shape::slanted_streams>;
constexpr auto large_units = shared<shape::large_units>;
constexpr auto crossing_grid = shared<shape::crossing_grid>;

// All the units at one place, each with its stream between the same two points.
Shape stacked_units(int n) {
    const std::string plant = stacked_plant(n);
    const std::size_t first = plant.find('\n') + 1;
    return {plant.substr(first, plant.find("\nS ") + 1 - first), {{15, 35}, {65, 65}}};
}

// The items of the example plant over and over at the same places.
Shape stacked_examples(int n) {
    const std::string plant = stacked_example(n);
    const std::size_t first = plant.find('\n', plant.find("\nE ") + 1) + 1;
    return {plant.substr(first, plant.rfind("\nGS ") + 1 - first), {{0, 0}, {292.8, 205}}};
}

// Drawings of an ordinary kind, in rows of 100 units 40 mm apart.
Box rows_of(int n) {
    const int rows = (n + 99) / 100;
    return {{0, 0}, Point{std::min(n, 100) + 1.0, rows + 1.0} * 40.0};
}

Shape plain_rows(int n) {
    const std::string plant = big_plant(n);
    const std::size_t first = plant.find('\n') + 1;
    return {plant.substr(first, plant.rfind("\nS ") + 1 - first), rows_of(n)};
}

Shape example(int copies) {
    return stacked_examples(copies);
}

Shape specified_rows(int n) {
    return {specified_plant(n), rows_of(n)};
}

// The text of a drawing that shows the shape in its left half and leaves the right half free for a copy.
std::string drawing_of(const Shape& shape) {
    const Box room = Box{shape.bounds.min, shape.bounds.max + Point{shape.bounds.width() + 40.0, 0}}.widened(
        shape.bounds.width() / 10 + 20.0);
    // The glass of the test display is about 260 mm by 180 mm, and a scale that fits the grid is a whole
    // number of twentieths of a pixel.
    constexpr double grid_step = 1.0 / (0.26 * 20.0);
    const double scale =
        std::ceil(std::max(room.width() / 260.0, room.height() / 180.0) * 1.05 / grid_step) * grid_step;
    return line_of(record::Extents{room}) + shape.items +
           line_of(record::Viewpoint{room.min, room.min, room.centre(), scale});
}

void keep_output(TestEditor& editor, const std::string& name) {
    const char* folder = std::getenv("MOXTEN_COPY_OUTPUT");
    if (folder == nullptr) return;
    std::ofstream(std::string(folder) + "/" + name + ".DRA") << editor.records();
    std::ofstream(std::string(folder) + "/" + name + ".NET") << describe_network(editor.drawing().elements);
}

using Command = std::function<void(TestEditor&, const Box&)>;

// Each pass opens the drawing afresh, untimed and uncounted, so that every command meets the same drawing.
void run_command(benchmark::State& state, Shape (*make)(int), const std::string& name,
                 const Command& command) {
    const Shape drawn = make(static_cast<int>(state.range(0)));
    const std::string text = drawing_of(drawn);
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        auto editor = std::make_unique<TestEditor>(text);
        editor->file("SHAPE.DRA", text).file("SHAPE.PAR", drawn.items);
        editor->file("ROW.PAR", shape::chain(4)).file("PAIR.PAR", shape::chain(2)).wait(1);
        state.ResumeTiming();
        command(*editor, drawn.bounds);
        state.PauseTiming();
        keep_output(*editor, formatted("%s_%d", name.c_str(), static_cast<int>(state.range(0))));
        editor.reset();
        state.ResumeTiming();
    }
}

Point beside(const Box& bounds) {
    return bounds.min + Point{bounds.width() + 20.0, 0};
}

void copy_beside(TestEditor& editor, const Box& bounds) {
    editor.type("AW").left(bounds.min - Point{1, 1}).middle(bounds.max + Point{1, 1});
    editor.type("MC").middle(bounds.min).middle(beside(bounds)).type("Q");
}

void stretch_beside(TestEditor& editor, const Box& bounds) {
    editor.type("AW").left(bounds.min - Point{1, 1}).middle(bounds.max + Point{1, 1});
    // A relative step is at most 10 m.
    editor.type("SR").answer(formatted("%g", std::min(bounds.width() + 20.0, 10000.0))).answer("0").type("P");
}

void insert_drawing(TestEditor& editor, const Box& bounds) {
    editor.left(beside(bounds)).type("I").choose("type in name").answer("SHAPE.DRA");
}

void insert_part(TestEditor& editor, const Box& bounds) {
    editor.left(beside(bounds)).type("I").choose("type in name").answer("SHAPE.PAR").type("P");
}

#define COPYING_BENCH(shape, small)                                          \
    void copy_##shape(benchmark::State& state) {                             \
        run_command(state, shape, "copy_" #shape, copy_beside);              \
    }                                                                        \
    BENCHMARK(copy_##shape)                                                  \
        ->Arg(small)                                                         \
        ->Arg(4 * (small))                                                   \
        ->MeasureProcessCPUTime()                                            \
        ->Unit(benchmark::kMillisecond);                                     \
    void stretch_##shape(benchmark::State& state) {                          \
        run_command(state, shape, "stretch_" #shape, stretch_beside);        \
    }                                                                        \
    BENCHMARK(stretch_##shape)                                               \
        ->Arg(small)                                                         \
        ->Arg(4 * (small))                                                   \
        ->MeasureProcessCPUTime()                                            \
        ->Unit(benchmark::kMillisecond);                                     \
    void insert_drawing_##shape(benchmark::State& state) {                   \
        run_command(state, shape, "insert_drawing_" #shape, insert_drawing); \
    }                                                                        \
    BENCHMARK(insert_drawing_##shape)                                        \
        ->Arg(small)                                                         \
        ->Arg(4 * (small))                                                   \
        ->MeasureProcessCPUTime()                                            \
        ->Unit(benchmark::kMillisecond);                                     \
    void insert_part_##shape(benchmark::State& state) {                      \
        run_command(state, shape, "insert_part_" #shape, insert_part);       \
    }                                                                        \
    BENCHMARK(insert_part_##shape)                                           \
        ->Arg(small)                                                         \
        ->Arg(4 * (small))                                                   \
        ->MeasureProcessCPUTime()                                            \
        ->Unit(benchmark::kMillisecond)

COPYING_BENCH(separate, 1250);
COPYING_BENCH(chain, 1250);
COPYING_BENCH(placed_parts, 1250);
COPYING_BENCH(bent_streams, 1600);
COPYING_BENCH(fan, 2500);
COPYING_BENCH(mixer, 2500);
COPYING_BENCH(controlled_stream, 2500);
COPYING_BENCH(slanted_streams, 2500);
// Four stream ends a unit: at 4N the drawing and its copy keep within the 32,767 point IDs.
COPYING_BENCH(large_units, 1000);
COPYING_BENCH(stacked_units, 1250);
COPYING_BENCH(stacked_examples, 25);
COPYING_BENCH(crossing_grid, 10000);

// A row of four units and their streams, or of two, into a large drawing.
void insert_row(TestEditor& editor, const Box& bounds) {
    editor.left(beside(bounds)).type("I").choose("type in name").answer("ROW.PAR").type("P");
}

void insert_pair(TestEditor& editor, const Box& bounds) {
    editor.left(beside(bounds)).type("I").choose("type in name").answer("PAIR.PAR").type("P");
}

void insert_row_into_plain_rows(benchmark::State& state) {
    run_command(state, plain_rows, "insert_row_into_plain_rows", insert_row);
}
BENCHMARK(insert_row_into_plain_rows)->Arg(5000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

void insert_pair_into_plain_rows(benchmark::State& state) {
    run_command(state, plain_rows, "insert_pair_into_plain_rows", insert_pair);
}
BENCHMARK(insert_pair_into_plain_rows)->Arg(5000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Ordinary drawings, which must not get slower.
COPYING_BENCH(plain_rows, 1250);
COPYING_BENCH(specified_rows, 1250);
COPYING_BENCH(example, 1);

}  // namespace
}  // namespace moxten
