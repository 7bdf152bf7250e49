// Deleting with a window over drawings of many shapes, and single deletions in them. Four times the drawing
// should cost no more than about four times as much; on the grid, four times the crossings.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "common/text.h"
#include "editor/delete_window.h"
#include "model/constructors.h"
#include "model/deletion.h"
#include "model/file/records.h"
#include "model/network/moved_point.h"
#include "render/edit/selection.h"
#include "support/big_plant.h"
#include "support/plant_text.h"
#include "support/shapes.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

constexpr Box everything{{-1e6, -1e6}, {1e6, 1e6}};

// The streams of a drawing drawn one by one into a new one, so that each gets the gaps of those before it
// and the file holds them.
void draw_streams_of(TestDrawing& plant, const std::string& text) {
    TestDrawing source(text);
    for (DrawItem& item : source.drawing.elements.items) {
        if (const auto* stream = item.get_if<StreamLine>()) {
            create_line_element(plant.drawing, plant.listener, LineKind::STREAM,
                                {stream->segment(), stream->line, stream->arrowhead});
        }
    }
}

std::string drawn_crossing_grid(int crossings) {
    TestDrawing plant;
    draw_streams_of(plant, shape::crossing_grid(crossings));
    return plant.saved();
}

// Every control element stands on the stream or unit before it, as a generation would leave it.
void stand_elements_on_owners(ItemList& items) {
    DrawItem* owner = nullptr;
    for (DrawItem& item : items) {
        if (includes(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON, item.kind())) owner = &item;
        if (auto* control = item.get_if<ControlElement>()) control->owner = owner;
    }
}

// Each pass reads the drawing afresh, outside the time.
void delete_everything(benchmark::State& state, const std::function<std::string(int)>& shape) {
    const std::string text = shape(static_cast<int>(state.range(0)));
    std::optional<TestDrawing> plant;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        plant.emplace(text);
        stand_elements_on_owners(plant->drawing.elements.items);
        state.ResumeTiming();
        delete_window_contents(plant->drawing, plant->listener, everything);
        state.counters["left"] = static_cast<double>(plant->drawing.elements.items.size());
        state.counters["redrawn"] = static_cast<double>(plant->listener.drawn.size());
    }
}

// Streams across streams, with their gaps: the cost counts per crossing, of which there are the argument.
void delete_crossing_grid(benchmark::State& state) {
    const std::string grid = shape::crossing_grid(static_cast<int>(state.range(0)));
    std::optional<TestDrawing> drawn;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        TestDrawing& plant = drawn.emplace();
        draw_streams_of(plant, grid);
        state.ResumeTiming();
        delete_window_contents(plant.drawing, plant.listener, everything);
    }
}
BENCHMARK(delete_crossing_grid)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(3);

// With MOXTEN_DELETION_OUTPUT set to a folder, a window over the left of each drawing, up to the mean x of
// its points, writes there what is left and what the screen was told, for builds to be compared.
void save_after_partial_window(benchmark::State& state, const std::string& name,
                               const std::function<std::string(int)>& shape) {
    const char* folder = std::getenv("MOXTEN_DELETION_OUTPUT");
    for ([[maybe_unused]] auto pass : state) {
        if (folder == nullptr) continue;
        TestDrawing plant(shape(static_cast<int>(state.range(0))));
        stand_elements_on_owners(plant.drawing.elements.items);
        double sum = 0;
        for (const ConnectionPoint& point : plant.drawing.elements.points) sum += point.position.x;
        const double middle =
            sum / static_cast<double>(std::max<std::size_t>(plant.drawing.elements.points.size(), 1));
        delete_window_contents(plant.drawing, plant.listener, {{-1e6, -1e6}, {middle, 1e6}});
        std::string told;
        for (const auto* list :
             {&plant.listener.erased, &plant.listener.drawn, &plant.listener.texts_erased}) {
            for (const Serial serial : *list) append_formatted(told, "%d ", static_cast<int>(serial));
            told += "\n";
        }
        std::ofstream(std::string(folder) + "/" + name + ".txt") << plant.saved() << told;
    }
}

#define DELETE_SHAPE(name, shape, size)                                                                 \
    void delete_##name(benchmark::State& state) {                                                       \
        delete_everything(state, shape);                                                                \
    }                                                                                                   \
    BENCHMARK(delete_##name)->Arg(size)->Arg(4 * (size))->Unit(benchmark::kMillisecond)->Iterations(3); \
    void save_##name(benchmark::State& state) {                                                         \
        save_after_partial_window(state, #name, shape);                                                 \
    }                                                                                                   \
    BENCHMARK(save_##name)->Arg(size)->Iterations(1)

DELETE_SHAPE(separate_units, shape::separate_units, 1250);
DELETE_SHAPE(chain, specified_plant, 1250);
DELETE_SHAPE(placed_parts, shape::placed_parts, 1250);
DELETE_SHAPE(bent_streams, shape::bent_streams, 2500);
DELETE_SHAPE(fan, shape::fan, 2500);
DELETE_SHAPE(mixer, shape::mixer, 2500);
DELETE_SHAPE(elements_on_a_stream, shape::controls_on_a_stream, 2500);
DELETE_SHAPE(slanted_streams, shape::slanted_streams, 2500);
DELETE_SHAPE(large_units, shape::large_units, 1000);
DELETE_SHAPE(stacked_plant, stacked_plant, 800);
DELETE_SHAPE(stacked_example, stacked_example, 50);
DELETE_SHAPE(crossing_grid_file, drawn_crossing_grid, 1600);

// Moves the point that all the fan's streams leave and back, across ten streams that cross the fan.
void move_fan_point(benchmark::State& state) {
    std::string text = shape::fan(static_cast<int>(state.range(0)));
    for (int index = 0; index < 10; ++index)
        text += stream({50.0 * index - 215, -600}, {50.0 * index - 215, 600}, 11 + 2 * index);
    TestDrawing plant(text);
    ConnectionPoint& point =
        *std::ranges::find(plant.drawing.elements.points, StoredPoint{0, 0}, &ConnectionPoint::position);
    for ([[maybe_unused]] auto pass : state) {
        for (const StoredPoint place : {StoredPoint{30, 40}, StoredPoint{0, 0}}) {
            detach_moved_point(plant.drawing, plant.listener, point);
            point.position = place;
            attach_moved_point(plant.drawing, plant.listener, point);
        }
    }
}
BENCHMARK(move_fan_point)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Ordinary drawings: a window over the example plant, and a stream drawn across a plant and deleted again.
std::string example(int) {
    return stacked_example(1);
}
DELETE_SHAPE(example, example, 1);
DELETE_SHAPE(big_plant, big_plant, 1000);

void draw_and_delete_across(benchmark::State& state) {
    TestDrawing plant(big_plant(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) {
        DrawItem& stream = create_line_element(plant.drawing, plant.listener, LineKind::STREAM,
                                               {{{50, 25}, {50, 4000}}, {1, 6, 1, 0.1F}});
        delete_draw_item(plant.drawing, plant.listener, stream);
    }
}
BENCHMARK(draw_and_delete_across)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(20);

// One stream of a large drawing, picked and deleted.
void delete_one_stream(benchmark::State& state) {
    const std::string text = shape::separate_units(static_cast<int>(state.range(0)));
    std::optional<TestDrawing> drawn;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        TestDrawing& plant = drawn.emplace(text);
        stand_elements_on_owners(plant.drawing.elements.items);
        std::size_t middle_index = plant.drawing.elements.items.size() / 2;
        while (!plant.item(middle_index).get_if<StreamLine>()) ++middle_index;
        DrawItem& middle = plant.item(middle_index);
        state.ResumeTiming();
        delete_draw_item(plant.drawing, plant.listener, middle);
    }
}
BENCHMARK(delete_one_stream)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Plain lines, each alone in a part, collected into a pattern: every part goes with its last line.
void collect_pattern_from_parts(benchmark::State& state) {
    std::string text;
    for (int index = 0; index < state.range(0); ++index) {
        const int row = index / 100;
        const Point at{10.0 * (index % 100), 10.0 * row};
        std::string line;
        append_record(line, record::Line{{at, at + Point{5, 0}}, {1, 7, 0, 0.0}});
        text += part("LINE", formatted("L%d", index + 1), line);
    }
    std::optional<TestDrawing> drawn;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        TestDrawing& plant = drawn.emplace(text);
        DrawItem& pattern = create_polyline(plant.drawing.elements, {}, {1, 7, 0, 0.0F});
        state.ResumeTiming();
        {
            Selection selection(plant.drawing, everything);
            selection.collect_line_pattern(pattern, plant.listener);
        }
        benchmark::DoNotOptimize(pattern.as<Polyline>().segments.size());
    }
}
BENCHMARK(collect_pattern_from_parts)->Arg(2500)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace moxten
