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

// Units and streams that all meet at the same few points, where each link must cost no more than elsewhere.
void read_stacked(benchmark::State& state, std::string (*drawing)(int count)) {
    const std::string text = drawing(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) benchmark::DoNotOptimize(TestDrawing(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(read_stacked, units, stacked_plant)->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(read_stacked, plants, stacked_example)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moxten
