/*
 * Times four converters on a generated plant by calling their main functions with arguments, a
 * folder's files and a console stream, as a command line would.
 */
#include <sstream>

#include <benchmark/benchmark.h>

#include "support/big_plant.h"
#include "support/temp_folder.h"
#include "tools/dgnmaker/design_converter.h"
#include "tools/hpgl/hpgl_converter.h"
#include "tools/scrmaker/script_converter.h"

namespace moxten {
namespace {

// From the drawing file to the output file.
void convert_plant(benchmark::State& state, Tool tool, const std::vector<std::string>& arguments) {
    const TempFolder folder;
    folder.write("plant.DRA", big_plant(static_cast<int>(state.range(0))));
    // Written for all the tools, though dgnmaker alone names it in its arguments.
    folder.write("seed.dgs", "");
    for (auto _ : state) {
        // New in each pass, so that an error shows the words of the failing pass alone.
        std::ostringstream console;
        if (tool({arguments, folder.files(), console}) != 0) state.SkipWithError(console.str().c_str());
    }
}

// The second size is four times the first, which shows how the cost grows with the plant.
void plant_sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1250)->Arg(5000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(convert_plant, wpplot, wpplot_main, {"plant"})->Apply(plant_sizes);
BENCHMARK_CAPTURE(convert_plant, hpplot, hpplot_main, {"plant"})->Apply(plant_sizes);
BENCHMARK_CAPTURE(convert_plant, scrmaker, script_converter_main, {"plant"})->Apply(plant_sizes);
BENCHMARK_CAPTURE(convert_plant, dgnmaker, design_converter_main, {"plant", "seed", "0"})->Apply(plant_sizes);

}  // namespace
}  // namespace moxten
