// The generator's questions answered at the screen, one free variable at each unit. Each answer should cost
// the same on a drawing of any size.
#include <string>

#include <benchmark/benchmark.h>

#include "common/text.h"
#include "support/plant_text.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using namespace plant;

constexpr int in_a_row = 100;
constexpr double pitch = 40.0;
constexpr std::string_view element_menu = "Control and Specify elements";
constexpr int specified = 2;  // of the element menu's pictures
constexpr int both_in_one = 3;

// In rows of `in_a_row`, each row this many pitches above the one before.
Point place_of(int index, int rows_apart = 1) {
    const int row = index / in_a_row;
    return Point{index % in_a_row + 1.0, static_cast<double>(rows_apart * row) + 1.0} * pitch;
}

// Each unit fed from a source of its own, which nothing specifies, and feeding a sink.
std::string separate_units(int units) {
    std::string text = water();
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point corner = place_of(index);
        text += stream(corner + Point{-8, 10}, corner + Point{0, 10}, id);
        text += unit(corner) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{28, 10}, id + 2);
    }
    return text;
}

// The same with two specifications on each source, one of which is deleted when the generator asks.
std::string surplus_units(int units) {
    std::string text = water();
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point corner = place_of(index);
        text += stream(corner + Point{-8, 10}, corner + Point{0, 10}, id);
        text += spec("WATER", corner + Point{-6, 10}, 100) + spec("FLOW", corner + Point{-3, 10}, 100);
        text += unit(corner) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{28, 10}, id + 2);
    }
    return text;
}

// Each unit fed from below by a source of its own, whose element gets a label apart from its bubble.
std::string labelled_units(int units) {
    std::string text = water();
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point corner = place_of(index, 2);
        text += stream(corner + Point{10, -30}, corner + Point{10, 0}, id);
        text += unit(corner) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{28, 10}, id + 2);
    }
    return text;
}

// Units in one row, each feeding the next and fed besides from a source of its own.
std::string chain(int units) {
    std::string text = water() + stream({0, 10}, {20, 10}, 101) + spec("WATER", {10, 10}, 100);
    for (int index = 0; index < units; ++index) {
        const Point corner{20 + pitch * index, 0};
        text += stream(corner + Point{10, -20}, corner + Point{10, 0}, 100003 + 2 * index);
        text += unit(corner) + name(formatted("U%d", index + 1));
        text += stream(corner + Point{20, 10}, corner + Point{pitch, 10}, 103 + 2 * index);
    }
    return text;
}

// One long main, from which each tank, a part, is fed by a branch of its own that nothing specifies.
std::string placed_parts(int units) {
    std::string text = water() + spec("WATER", {0, 20}, 100);
    for (int index = 0, id = 101; index < units; ++index, id += 4) {
        const Point tee{0, 40.0 * (index + 1)};
        text += stream(tee - Point{0, 40}, tee, id) + stream(tee, tee + Point{20, 0}, id + 2);
        text += part("TANK.PAR", formatted("T%d", index + 1), unit(tee + Point{20, -10}));
    }
    return text;
}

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

void answer(benchmark::State& state, std::string (*shape_of)(int size)) {
    const std::string text = shape_of(static_cast<int>(state.range(0)));
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        TestEditor editor(text);
        editor.drawing();
        state.ResumeTiming();
        state.counters["answers"] = answer_all(editor, shape_of == labelled_units);
    }
}
#define MOXTEN_SHAPE(shape, size)           \
    BENCHMARK_CAPTURE(answer, shape, shape) \
        ->Arg(size)                         \
        ->Arg(4 * (size))                   \
        ->MeasureProcessCPUTime()           \
        ->Unit(benchmark::kMillisecond)
MOXTEN_SHAPE(separate_units, 250);
MOXTEN_SHAPE(chain, 250);
MOXTEN_SHAPE(placed_parts, 250);
MOXTEN_SHAPE(surplus_units, 250);
MOXTEN_SHAPE(labelled_units, 250);
#undef MOXTEN_SHAPE

}  // namespace
}  // namespace moxten
