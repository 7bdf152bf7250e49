// Reading a drawing with the connecting of its network, and writing it. Both should grow only with its size.
#include <benchmark/benchmark.h>

#include "support/big_plant.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

void read_and_connect(benchmark::State& state) {
    const std::string text = big_plant(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) {
        const TestDrawing plant(text);
        state.counters["points"] = static_cast<double>(plant.drawing.elements.points.size());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(read_and_connect)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

void write_drawing(benchmark::State& state) {
    TestDrawing plant(big_plant(static_cast<int>(state.range(0))));
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(plant.saved());
}
BENCHMARK(write_drawing)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moxten
