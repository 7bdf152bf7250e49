// From a drawing file to the simulator's input file. The time should grow only with the size of the plant.
#include <benchmark/benchmark.h>

#include "common/text.h"
#include "support/big_plant.h"
#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;

// One long main, from which each tank is fed by a branch of its own. The tanks are parts.
std::string plant_on_a_main(int units) {
    std::string text = water() + spec("WATER", {0, 20}, 100);
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point tee{0, 40.0 * (index + 1)};
        text += stream(tee - Point{0, 40}, tee, id) + stream(tee, tee + Point{20, 0}, id + 2);
        text += part("TANK.PAR", formatted("T%d", index + 1), unit(tee + Point{20, -10}));
        if (index + 1 < units) text += spec("FLOW", tee + Point{10, 0}, 1);
    }
    return text;
}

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

}  // namespace
}  // namespace moxten
