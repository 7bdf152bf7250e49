// From a drawing file to the simulator's input file. The time should grow only with the size of the plant.
#include <benchmark/benchmark.h>

#include "common/text.h"
#include "model/constructors.h"
#include "process/generator/free_variable.h"
#include "support/big_plant.h"
#include "support/plant_text.h"
#include "support/shapes.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

// Answers each free variable with an element that writes nothing, on the first place after those answered
// before that has none, as a user who goes along the ports would. The search goes on from the last answer.
class Answers {
public:
    DrawItem* operator()(const FreeVariable& variable) {
        if (variable.last_element == nullptr) next_ = 0;
        while (next_ < variable.places.size() && !variable.places[next_].specs.counted.empty()) ++next_;
        const SpecPlace& place = variable.places[next_ < variable.places.size() ? next_ : 0];
        DrawItem& element = create_control_element(variable.flowsheet.drawing().elements, ControlKind::BOTH,
                                                   place.name, {}, 4, 201);
        auto& control = element.as<ControlElement>();
        control.owner = place.entity;
        control.specifications.push_back({{}, 0.0F, {}, control.name, SpecKind::DEFAULT});
        return &element;
    }

private:
    std::size_t next_ = 0;
};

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
BENCHMARK_CAPTURE(open_and_generate, main, shape::parts_on_a_main)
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
        generation.satisfy = Answers();
        state.ResumeTiming();
        generation.run();
        benchmark::DoNotOptimize(framed_simulator_input(generation.result.text, text, "PLANT.DRA"));
        if (!generation.result.generation_ok) state.SkipWithError("a check failed");
    }
}
#define MOXTEN_SHAPE(name, shape, size) \
    BENCHMARK_CAPTURE(generate_shape, name, shape)->Arg(size)->Arg(4 * (size))->Unit(benchmark::kMillisecond)
MOXTEN_SHAPE(separate_units, shape::units_with_free_feeds, 1250);
MOXTEN_SHAPE(chain, shape::chain, 1250);
MOXTEN_SHAPE(plant_on_a_main, shape::parts_on_a_main, 1250);
MOXTEN_SHAPE(bent_streams, shape::bent_streams, 2500);
MOXTEN_SHAPE(fan, shape::fan, 2500);
MOXTEN_SHAPE(mixer, shape::mixer, 2500);
MOXTEN_SHAPE(splitter, shape::splitter, 2500);
MOXTEN_SHAPE(elements_on_a_stream, shape::controls_on_a_stream, 1000);
MOXTEN_SHAPE(slanted_streams, shape::slanted_streams, 2500);
MOXTEN_SHAPE(large_units, shape::large_units, 1250);
// The argument counts the crossings: 250 streams each way, then 500.
MOXTEN_SHAPE(crossing_grid, shape::crossing_grid, 62500);
#undef MOXTEN_SHAPE

}  // namespace
}  // namespace moxten
