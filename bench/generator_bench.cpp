// From a drawing file to the simulator's input file. The time should grow only with the size of the plant.
#include <benchmark/benchmark.h>

#include "common/text.h"
#include "generator_shapes.h"
#include "support/big_plant.h"
#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using shapes::plant_on_a_main;

void run(benchmark::State& state, TestGeneration& generation) {
    state.counters["bytes"] = static_cast<double>(generation.run().size());
    if (!generation.result.generation_ok || !generation.told.empty()) state.SkipWithError("a check failed");
}

void generate(benchmark::State& state) {
    TestGeneration generation(specified_plant(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) run(state, generation);
}
BENCHMARK(generate)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

void open_and_generate(benchmark::State& state, std::string (*plant_of)(int units)) {
    const std::string text = plant_of(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) {
        TestGeneration generation(text);
        run(state, generation);
        generation.folder.write("PLANT.DAT",
                                framed_simulator_input(generation.result.text, text, "PLANT.DRA"));
    }
}
BENCHMARK_CAPTURE(open_and_generate, rows, specified_plant)
    ->Arg(1250)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_and_generate, main, plant_on_a_main)
    ->Arg(1250)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

// Copies of the example plant over each other, whose shared sources stop the run once the streams, units and
// control elements have been tied together.
void generate_stacked(benchmark::State& state) {
    TestGeneration generation(stacked_example(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(generation.run());
    if (generation.result.generation_ok) state.SkipWithError("the copies should stop the run");
}
BENCHMARK(generate_stacked)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// Each shape at N and at 4N, from the read drawing to the framed file, with the dialogues answered.
void generate_shape(benchmark::State& state, std::string (*shape_of)(int size)) {
    const std::string text = shape_of(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        TestGeneration generation(text);
        generation.satisfy = shapes::Answers();
        state.ResumeTiming();
        generation.run();
        benchmark::DoNotOptimize(framed_simulator_input(generation.result.text, text, "PLANT.DRA"));
        if (!generation.result.generation_ok) state.SkipWithError("a check failed");
    }
}
#define MOXTEN_SHAPE(shape, size)                           \
    BENCHMARK_CAPTURE(generate_shape, shape, shapes::shape) \
        ->Arg(size)                                         \
        ->Arg(4 * (size))                                   \
        ->Unit(benchmark::kMillisecond)
MOXTEN_SHAPE(separate_units, 1250);
MOXTEN_SHAPE(chain, 1250);
MOXTEN_SHAPE(plant_on_a_main, 1250);
MOXTEN_SHAPE(bent_streams, 2500);
MOXTEN_SHAPE(fan, 2500);
MOXTEN_SHAPE(mixer, 2500);
MOXTEN_SHAPE(splitter, 2500);
MOXTEN_SHAPE(elements_on_a_stream, 1000);
MOXTEN_SHAPE(slanted_streams, 2500);
MOXTEN_SHAPE(large_units, 1250);
MOXTEN_SHAPE(crossing_grid, 500);
#undef MOXTEN_SHAPE

}  // namespace
}  // namespace moxten
