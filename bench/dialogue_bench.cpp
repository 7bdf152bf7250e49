// The generator's questions answered at the screen, one free variable at each unit. Each answer should cost
// the same on a drawing of any size.
#include <string>

#include <benchmark/benchmark.h>

#include "support/shapes.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

constexpr std::string_view element_menu = "Control and Specify elements";
constexpr int specified = 2;  // of the element menu's pictures
constexpr int both_in_one = 3;

std::string first_line_below_heading(TestEditor& editor) {
    const std::string lines = editor.popup() + '|';
    const std::size_t first = lines.find('|') + 1;
    return lines.substr(first, lines.find('|', first) - first);
}

// Puts each free variable's element where it appears, with the value of its first variable, and deletes
// each surplus one, until nothing is asked. A specified element's label is placed where it appears, with a
// control line to it.
int answer_all(TestEditor& editor, bool labelled) {
    int answers = 0;
    editor.word("Quit").choose("Create NORVAKE input file");
    while (true) {
        if (editor.popup().find(" is an overspecification|") != std::string::npos) {
            editor.choose("Delete it");
            ++answers;
            continue;
        }
        if (!editor.popup().starts_with(element_menu)) break;
        editor.choose_value(labelled ? specified : both_in_one).type(labelled ? "PPP" : "P");
        editor.choose(first_line_below_heading(editor)).choose("[SV] = #.#");
        if (labelled) editor.type("L");
        editor.answer("1");
        ++answers;
    }
    return answers;
}

// With `labelled`, each specified element gets a label apart from its bubble.
void answer(benchmark::State& state, std::string (*shape_of)(int size), bool labelled) {
    const std::string text = shape_of(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        TestEditor editor(text);
        editor.drawing();
        state.ResumeTiming();
        state.counters["answers"] = answer_all(editor, labelled);
    }
}
// Each leaves one free variable, or one surplus specification, at each unit.
#define MOXTEN_SHAPE(name, shape, labelled)          \
    BENCHMARK_CAPTURE(answer, name, shape, labelled) \
        ->Arg(250)                                   \
        ->Arg(1000)                                  \
        ->MeasureProcessCPUTime()                    \
        ->Unit(benchmark::kMillisecond)
MOXTEN_SHAPE(separate_units, shape::units_with_free_feeds, false);
MOXTEN_SHAPE(chain, shape::chain_with_side_feeds, false);
MOXTEN_SHAPE(placed_parts, shape::parts_with_free_feeds, false);
MOXTEN_SHAPE(surplus_units, shape::overspecified_units, false);
MOXTEN_SHAPE(labelled_units, shape::units_with_free_feeds, true);
#undef MOXTEN_SHAPE

}  // namespace
}  // namespace moxten
