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
#include "support/big_plant.h"
#include "support/invariants.h"
#include "support/plant_text.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;

constexpr double pitch = 40.0;
constexpr int in_a_row = 50;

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

Point place_of(int index) {
    const int row = index / in_a_row;
    return Point{static_cast<double>(index % in_a_row), static_cast<double>(row)} * pitch;
}

// Each unit fed, specified and feeding.
Shape separate(int n) {
    Shape shape{{}, {{-20, 0}, place_of(n - 1) + Point{50, 30}}};
    for (int index = 0; index < n; ++index) {
        const Point corner = place_of(index);
        shape.items += stream(corner + Point{-15, 10}, corner + Point{0, 10}, 101 + 4 * index);
        shape.items += unit(corner) + name(formatted("U%d", index + 1));
        shape.items += stream(corner + Point{20, 10}, corner + Point{35, 10}, 103 + 4 * index);
        shape.items += spec("WATER", corner + Point{-8, 10}, 100);
    }
    return shape;
}

// Each unit feeds the next along a row, and the last of a row the first of the next.
Shape chain(int n) {
    Shape shape{{}, {{-20, 0}, place_of(n - 1) + Point{50, 30}}};
    for (int index = 0; index < n; ++index) {
        const Point corner = place_of(index);
        const Point inlet =
            index % in_a_row == 0 ? corner + Point{-15, 10} : place_of(index - 1) + Point{20, 10};
        shape.items += stream(inlet, corner + Point{0, 10}, 101 + 2 * index) + unit(corner);
    }
    return shape;
}

Shape placed_parts(int n) {
    Shape shape{{}, {{-20, 0}, place_of(n - 1) + Point{50, 30}}};
    for (int index = 0; index < n; ++index) {
        const Point corner = place_of(index);
        const std::string items = stream(corner + Point{-15, 10}, corner + Point{0, 10}, 101 + 2 * index) +
                                  unit(corner) + line_of(record::Texts{});
        shape.items += part("HEATER.PAR", formatted("H%d", index + 1), items);
    }
    return shape;
}

// Streams that zigzag along a row with a bend every 10 mm.
Shape bent_streams(int n) {
    constexpr int bends = 32;
    const int streams = n / 4;
    Shape shape{{}, {{}, {bends * 10.0, streams * 10.0 + 10}}};
    for (int index = 0; index < streams; ++index) {
        const double y = index * 10.0;
        shape.items += stream({0, y}, {bends * 10.0, y + 5}, 101 + 2 * index);
        for (int bend = 1; bend < bends; ++bend) {
            shape.items += line_of(record::Bend{{bend * 10.0, y + (bend % 2) * 5}});
            shape.items += line_of(record::Bend{{bend * 10.0 + 1, y + (bend % 2) * 5}});
        }
    }
    return shape;
}

// Streams that all leave one point, each its own way.
Shape fan(int n) {
    Shape shape{{}, {{-500, -500}, {500, 500}}};
    for (int index = 0; index < n; ++index) {
        const double angle = 2.0 * std::acos(-1.0) * index / n;
        shape.items += stream({}, Point{std::cos(angle), std::sin(angle)} * 400.0, 101 + 2 * index);
    }
    return shape;
}

std::string outline_of_mixer() {
    return line_of(record::Polygon{{-30, -30}, {1, 0, 0, 0.75}}) +
           line_of(record::Edge{{30, -30}, {1, 1, 3, 0.75}}) +
           line_of(record::Edge{{30, 30}, {1, 1, 3, 0.75}}) +
           line_of(record::Edge{{-30, 30}, {1, 1, 3, 0.75}}) +
           line_of(record::Edge{{-30, -30}, {1, 1, 3, 0.75}});
}

Shape mixer(int n) {
    Shape shape{{}, {{-500, -500}, {500, 500}}};
    shape.items = outline_of_mixer();
    for (int index = 0; index < n; ++index) {
        const double angle = 2.0 * std::acos(-1.0) * index / n;
        const Point inlet = Point{std::cos(angle), std::sin(angle)};
        shape.items += stream(inlet * 400.0, inlet * 20.0, 101 + 2 * index);
    }
    return shape;
}

Shape controlled_stream(int n) {
    const double length = n * 2.0;
    Shape shape{stream({}, {length, 0}, 101), {{-10, -length / 4}, {length + 10, length / 4}}};
    for (int index = 0; index < n; ++index)
        shape.items += spec(formatted("X%d", index), {index * 2.0, 0}, 1.0);
    return shape;
}

Shape slanted_streams(int n) {
    Shape shape{{}, {{}, {1000, n * 2.0 + 500}}};
    for (int index = 0; index < n; ++index) {
        shape.items += stream({0, index * 2.0}, {1000, index * 2.0 + 500}, 101 + 2 * index);
    }
    return shape;
}

// Units of 500 mm by 500 mm, each with a stream into it.
Shape large_units(int n) {
    constexpr double side = 500.0;
    constexpr double apart = 600.0;
    const int rows = n / in_a_row + 1;
    Shape shape{{}, {{-100, 0}, {in_a_row * apart, rows * apart}}};
    for (int index = 0; index < n; ++index) {
        const int row = index / in_a_row;
        const Point corner = Point{static_cast<double>(index % in_a_row), static_cast<double>(row)} * apart;
        shape.items += line_of(record::Polygon{corner, {1, 0, 0, 0.75}});
        for (const Point step : {Point{side, 0}, Point{side, side}, Point{0, side}, Point{}}) {
            shape.items += line_of(record::Edge{corner + step, {1, 1, 3, 0.75}});
        }
        shape.items += stream(corner + Point{-50, 250}, corner + Point{250, 250}, 101 + 2 * index);
    }
    return shape;
}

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

// n crossings.
Shape crossing_grid(int n) {
    const int lines = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(n))));
    const double length = lines * 10.0 + 10.0;
    Shape shape{{}, {{}, {length, length}}};
    for (int line = 0; line < lines; ++line) {
        const double at = line * 10.0 + 5.0;
        shape.items += stream({0, at}, {length, at}, 101 + 4 * line);
        shape.items += stream({at, 0}, {at, length}, 103 + 4 * line);
    }
    return shape;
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
    const Shape shape = make(static_cast<int>(state.range(0)));
    const std::string text = drawing_of(shape);
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        auto editor = std::make_unique<TestEditor>(text);
        editor->file("SHAPE.DRA", text).file("SHAPE.PAR", shape.items);
        editor->file("ROW.PAR", chain(4).items).file("PAIR.PAR", chain(2).items).wait(1);
        state.ResumeTiming();
        command(*editor, shape.bounds);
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
COPYING_BENCH(large_units, 1250);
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
