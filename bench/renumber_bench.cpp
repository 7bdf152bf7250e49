// Renumbering every point of a drawing through a window over all of it, on drawings of many shapes. It should
// grow only with the drawing: four times the points, at most five times the cost.
//
// Its instructions are what valgrind --tool=callgrind counts with --toggle-collect on
// moxten::Selection::change, which gives the points their new IDs.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "common/text.h"
#include "render/edit/selection.h"
#include "support/big_plant.h"
#include "support/full_view.h"
#include "support/shapes.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

constexpr double margin = 100.0;  // millimetres around the drawing, in a view that shows all of it

Box around(const Elements& elements) {
    return network_bounds(elements).widened(margin);
}

// The drawing with a view that shows all of it on a display of 1024 x 768.
std::string showing(const std::string& drawing) {
    TestEditor opened(drawing);
    return showing(drawing, around(opened.drawing().elements));
}

// Every point but one with ID 1 takes a new ID, from 1 on, through the keys.
void renumber_all(benchmark::State& state, std::string (*make)(int)) {
    const std::string text = showing(make(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        auto editor = std::make_unique<TestEditor>(text);
        const Box box = around(editor->drawing().elements);
        editor->wait(1);
        state.ResumeTiming();
        editor->type("AW").left(box.min).middle(box.max).type("LP").answer("1").answer("1");
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
}

// The renumbering alone, without the window's selection, the prompts and the redrawing around it.
void renumber_points(benchmark::State& state, std::string (*make)(int)) {
    const std::string text = make(static_cast<int>(state.range(0)));
    constexpr GroupChange change = {WALK_PROCESS_LINES, ChangeKey::POINT_IDS, 1, 1.0};
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        auto plant = std::make_unique<TestDrawing>(text);
        const Box box = around(plant->drawing.elements);
        {
            Selection selection(plant->drawing, box);
            state.ResumeTiming();
            selection.change(change);
            state.PauseTiming();
        }
        plant.reset();
        state.ResumeTiming();
    }
}

#define RENUMBER_BENCH(shape, small)                        \
    void renumber_##shape(benchmark::State& state) {        \
        renumber_all(state, shape);                         \
    }                                                       \
    BENCHMARK(renumber_##shape)                             \
        ->Arg(small)                                        \
        ->Arg(4 * (small))                                  \
        ->MeasureProcessCPUTime()                           \
        ->Unit(benchmark::kMillisecond);                    \
    void renumber_points_##shape(benchmark::State& state) { \
        renumber_points(state, shape);                      \
    }                                                       \
    BENCHMARK(renumber_points_##shape)                      \
        ->Arg(small)                                        \
        ->Arg(4 * (small))                                  \
        ->MeasureProcessCPUTime()                           \
        ->Unit(benchmark::kMillisecond)

using shape::bent_streams;
using shape::chain;
using shape::controls_on_a_stream;
using shape::crossing_grid;
using shape::fan;
using shape::large_units;
using shape::mixer;
using shape::placed_parts;
using shape::separate_units;
using shape::slanted_streams;

RENUMBER_BENCH(separate_units, 1000);
RENUMBER_BENCH(chain, 1000);
RENUMBER_BENCH(placed_parts, 1000);
RENUMBER_BENCH(bent_streams, 4000);  // a point at each bend: 4N stays within the point IDs
RENUMBER_BENCH(fan, 2000);
RENUMBER_BENCH(mixer, 2000);
RENUMBER_BENCH(controls_on_a_stream, 2000);
RENUMBER_BENCH(slanted_streams, 2000);
RENUMBER_BENCH(large_units, 1000);
RENUMBER_BENCH(crossing_grid, 1600);

// Ordinary drawings, which must not get slower.
RENUMBER_BENCH(big_plant, 1000);
RENUMBER_BENCH(specified_plant, 1000);
RENUMBER_BENCH(stacked_example, 1);

}  // namespace
}  // namespace moxten
