/*
 * Times the plotting of a plant of 5000 units, shown whole, for two plot choices; the canvas is
 * built once before the loop, so that reading the drawing is not timed.
 */
#include <benchmark/benchmark.h>

#include "support/big_plant.h"
#include "support/canvas.h"
#include "support/plotted.h"

namespace moxten {
namespace {

void plot_whole_plant(benchmark::State& state, PlotChoice choice) {
    Canvas canvas(big_plant(5000), {1024, 768});
    canvas.show_all_of(canvas.drawing.extents);
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(plot_stream(canvas, choice));
}
BENCHMARK_CAPTURE(plot_whole_plant, laser_a4, {16, -26})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plot_whole_plant, wide_360_dpi, {7})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moxten
