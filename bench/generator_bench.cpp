// From a drawing file to the simulator's input file. The time should grow only with the size of the plant.
#include <benchmark/benchmark.h>

#include "common/text.h"
#include "support/plant_text.h"
#include "support/test_generation.h"

namespace moxten {
namespace {

using namespace plant;

// Rows of 100 heaters between a source and a sink. Each has three specifications and a result format.
std::string specified_plant(int units) {
    constexpr int units_in_a_row = 100;
    std::string text = water({"TEMPERATURE", "PRESSURE"});
    int id = 101;
    for (int index = 0; index < units; ++index, id += 2) {
        const int row = index / units_in_a_row;
        const Point corner = Point{index % units_in_a_row + 1.0, row + 1.0} * 40.0;
        const Point inlet = corner + Point{-10, 10};
        const Point outlet = corner + Point{30, 10};
        if (index % units_in_a_row == 0) {
            text += stream(corner + Point{-20, 10}, corner + Point{0, 10}, id);
            text += spec("WATER", inlet, 100) + spec("TEMPERATURE", inlet, 20) + spec("PRESSURE", inlet, 300);
            id += 2;
        }
        text += unit(corner) + name(formatted("HEATER%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{40, 10}, id) +
                tag(TagType::FORMAT, "(#.#)T", 200, outlet);
        text += spec("HTEFF", corner + Point{10, 0}, 95) + spec("TEMPERATURE", outlet, 60);
        text += element("PRESSURE", outlet) + term(SpecKind::EQUATE, "PRESSURE") +
                term(SpecKind::EQUATE, "PRESSURE", 1, inlet);
    }
    return text;
}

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

}  // namespace
}  // namespace moxten
