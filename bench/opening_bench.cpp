// Opening a drawing, on drawings of every shape, and what else reads or writes a whole drawing: reading a
// part file and its preview, saving after a load, and the converters' model. Each should grow only with the
// size of the drawing.
#include <sstream>

#include <benchmark/benchmark.h>

#include "common/text.h"
#include "model/file/records.h"
#include "model/file/writer.h"
#include "render/preview.h"
#include "support/big_plant.h"
#include "support/canvas.h"
#include "support/plant_text.h"
#include "support/temp_folder.h"
#include "support/test_drawing.h"
#include "tools/hpgl/hpgl_converter.h"

namespace moxten {
namespace {

using namespace plant;

constexpr int in_a_row = 100;

std::string head(Box extents) {
    std::string text;
    append_record(text, record::Extents{extents});
    return text;
}

std::string tail(int next_id) {
    std::string text;
    append_record(text, record::Viewpoint{{}, {}, {}, 1.0});
    append_record(text, record::Settings{4.5, 1.5, next_id});
    return text;
}

std::string bend(Point at) {
    std::string text;
    append_record(text, record::Bend{at});
    return text;
}

std::string outline(Point corner, Point size) {
    std::string text;
    append_record(text, record::Polygon{corner, {1, 0, 0, 0.75}});
    for (const Point step : {Point{1, 0}, Point{1, 1}, Point{0, 1}, Point{0, 0}}) {
        append_record(text, record::Edge{corner + Point{step.x * size.x, step.y * size.y}, {1, 1, 3, 0.75}});
    }
    return text;
}

Point place_in_rows(int index, double pitch) {
    const int row = index / in_a_row;
    return Point{static_cast<double>(index % in_a_row), static_cast<double>(row)} * pitch;
}

// Each unit's outlet feeds the next unit's inlet, across the end of each row too.
std::string chain(int units) {
    std::string text = head({{}, {4000, 4000}});
    for (int index = 0; index < units; ++index) {
        const Point corner = place_in_rows(index, 40);
        text += unit(corner) + name(formatted("U%d", index + 1));
        if (index > 0)
            text += stream(place_in_rows(index - 1, 40) + Point{20, 10}, corner + Point{0, 10}, 101);
    }
    return text + tail(102);
}

// Each unit with its inlet as a placed part, as inserting it from a part file leaves it: a file of its own
// with an orientation of its own.
std::string placed_parts(int parts) {
    std::string text = head({{}, {4000, 4000}});
    for (int index = 0; index < parts; ++index) {
        const Point corner = place_in_rows(index, 40);
        std::string orientation;
        append_record(orientation, record::Orientation{{index * 0.5, 1}});
        append_record(orientation, record::OrientationLine{{{0, 0}, {index * 0.5, 1}}});
        text += part(formatted("P%d.PRT", index + 1), formatted("P%d", index + 1),
                     unit(corner) + stream(corner - Point{20, -10}, corner + Point{0, 10}, 101 + 2 * index) +
                         orientation);
    }
    return text + tail(102);
}

// Long horizontal streams, each with twenty gaps.
std::string bent_streams(int streams) {
    std::string text = head({{}, {4000, 4000}});
    for (int index = 0; index < streams; ++index) {
        const double y = index * 2.0;
        text += stream({0, y}, {1000, y}, 101 + 2 * index);
        for (int gap = 0; gap < 20; ++gap) text += bend({gap * 40.0 + 10, y}) + bend({gap * 40.0 + 12, y});
    }
    return text + tail(102);
}

std::string fan(int streams) {
    std::string text = head({{}, {4000, 4000}});
    for (int index = 0; index < streams; ++index)
        text += stream({}, place_in_rows(index, 5) + Point{5, 5}, 101);
    return text + tail(102);
}

// One tall unit that every stream enters on its left side; half of them are drawn before it.
std::string mixer(int inlets) {
    std::string text = head({{}, {4000, 4000}});
    for (int index = 0; index < inlets; ++index) {
        if (index == inlets / 2) text += outline({100, 0}, {20, inlets * 2.0 + 2});
        const double y = index * 2.0 + 1;
        text += stream({0, y}, {100, y}, 101 + 2 * index);
    }
    return text + tail(102);
}

std::string controls_on_a_stream(int elements) {
    std::string text = head({{}, {4000, 4000}}) + stream({0, 0}, {1000, 0}, 101);
    for (int index = 0; index < elements; ++index) {
        const Point at = place_in_rows(index, 5) + Point{0, 5};
        text += spec(formatted("C%d", index + 1), at, index) + data(index, index + 1.0);
    }
    return text + tail(102);
}

std::string slanted_streams(int streams) {
    std::string text = head({{}, {4000, 4000}});
    for (int index = 0; index < streams; ++index) {
        const Point from{index * 3.0, 0};
        text += stream(from, from + Point{2000, 1500}, 101 + 2 * index);
    }
    return text + tail(102);
}

// Each unit with its inlet, in rows whose height is that of their largest unit.
std::string sized_units(int units, double (*size_of)(int index)) {
    std::string text = head({{}, {4000, 4000}});
    Point corner;
    double row_height = 0;
    for (int index = 0; index < units; ++index) {
        const double size = size_of(index);
        if (index % in_a_row == 0) corner = {0, corner.y + row_height + 100};
        row_height = std::max(index % in_a_row == 0 ? 0.0 : row_height, size);
        text += outline(corner, {size, size}) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{-50, size / 2}, corner + Point{0, size / 2}, 101 + 2 * index);
        corner.x += size + 100;
    }
    return text + tail(102);
}

// Each covers many cells of the loader.
std::string large_units(int units) {
    return sized_units(units, [](int) { return 600.0; });
}

// From 20 mm to 5 m, side by side.
std::string mixed_units(int units) {
    return sized_units(units, [](int index) {
        constexpr std::array<double, 4> sizes{20.0, 600.0, 5000.0, 120.0};
        return sizes.at(index % 4);
    });
}

// Rows and columns that each cross all of the others.
std::string crossing_grid(int streams) {
    std::string text = head({{}, {4000, 4000}});
    const double reach = streams * 2.0 + 10;
    for (int index = 0; index < streams; ++index) {
        const double at = index * 4.0 + 5;
        text += stream(index % 2 == 0 ? Point{0, at} : Point{at, 0},
                       index % 2 == 0 ? Point{reach, at} : Point{at, reach}, 101 + 2 * index);
    }
    return text + tail(102);
}

// A size of 25 is the example plant alone.
std::string stacked_examples(int copies) {
    return stacked_example(copies / 25);
}

struct Shape {
    const char* name;
    std::string (*drawing)(int size);
};

constexpr std::array<Shape, 14> shapes{{{"separate", big_plant},
                                        {"chain", chain},
                                        {"parts", placed_parts},
                                        {"bends", bent_streams},
                                        {"fan", fan},
                                        {"mixer", mixer},
                                        {"controls", controls_on_a_stream},
                                        {"slanted", slanted_streams},
                                        {"large", large_units},
                                        {"mixed", mixed_units},
                                        {"stacked", stacked_plant},
                                        {"examples", stacked_examples},
                                        {"grid", crossing_grid},
                                        {"specified", specified_plant}}};

// Giving the memory of a drawing back is not part of reading it.
void read_and_forget(benchmark::State& state, const std::string& text, ReadMode mode) {
    auto drawing = std::make_unique<TestDrawing>();
    if (mode == READ_MERGE) {
        drawing->merge(text, "PART");
    } else {
        drawing->read(text, mode);
    }
    state.PauseTiming();
    drawing.reset();
    state.ResumeTiming();
}

void open_drawing(benchmark::State& state, Shape shape) {
    const std::string text = shape.drawing(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) read_and_forget(state, text, READ_FULL);
    state.counters["bytes"] = static_cast<double>(text.size());
}

void save_opened(benchmark::State& state, Shape shape) {
    TestDrawing drawing(shape.drawing(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(drawing.saved());
}

void merge_part_file(benchmark::State& state, Shape shape) {
    const std::string text = shape.drawing(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) read_and_forget(state, text, READ_MERGE);
}

void plot_drawing(benchmark::State& state, Shape shape) {
    const TempFolder folder;
    folder.write("plant.DRA", shape.drawing(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) {
        std::ostringstream console;
        if (hpplot_main({{"plant"}, folder.files(), console}) != 0)
            state.SkipWithError(console.str().c_str());
    }
}

// Into a box of the part menu's size.
void preview_part_file(benchmark::State& state, Shape shape) {
    const std::string text = shape.drawing(static_cast<int>(state.range(0)));
    Canvas canvas("", {640, 480});
    for ([[maybe_unused]] auto pass : state) draw_part_preview(canvas.pen, text, {{10, 10}, {210, 160}});
}

// A size and four times as much.
void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);
}

void large_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(100'000)->Arg(400'000)->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
    for (const Shape& shape : shapes) {
        const std::string name = shape.name;
        benchmark::RegisterBenchmark(("open/" + name).c_str(), open_drawing, shape)->Apply(sizes);
        benchmark::RegisterBenchmark(("save/" + name).c_str(), save_opened, shape)->Apply(sizes);
        benchmark::RegisterBenchmark(("merge/" + name).c_str(), merge_part_file, shape)->Apply(sizes);
        benchmark::RegisterBenchmark(("hpplot/" + name).c_str(), plot_drawing, shape)->Apply(sizes);
        benchmark::RegisterBenchmark(("preview/" + name).c_str(), preview_part_file, shape)->Apply(sizes);
    }
    // Where the point list is long.
    for (const Shape& shape : shapes) {
        const std::string name = shape.name;
        if (name == "bends" || name == "examples" || name == "specified") continue;
        benchmark::RegisterBenchmark(("open/" + name).c_str(), open_drawing, shape)->Apply(large_sizes);
    }
    benchmark::RegisterBenchmark("save/separate", save_opened, shapes[0])->Apply(large_sizes);
    for (const Shape& shape : shapes) {
        const std::string name = shape.name;
        if (name != "chain" && name != "parts" && name != "specified") continue;
        benchmark::RegisterBenchmark(("save/" + name).c_str(), save_opened, shape)
            ->Arg(25'000)
            ->Arg(100'000)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("open/example", open_drawing, Shape{"example", stacked_examples})->Arg(25);
    // A plot of 400,000 units would be longer than the plotter file may be.
    benchmark::RegisterBenchmark("hpplot/separate", plot_drawing, shapes[0])
        ->Arg(25'000)
        ->Arg(100'000)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace moxten
