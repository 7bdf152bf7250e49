#include <benchmark/benchmark.h>

#include "support/big_plant.h"
#include "support/canvas.h"

namespace moxten {
namespace {

constexpr int units = 5000;
constexpr PixelSize display = {1024, 768};

void repaint(benchmark::State& state, Canvas& canvas) {
    canvas.load_fonts();
    for ([[maybe_unused]] auto pass : state) {
        canvas.device.clear_screen();
        canvas.renderer.repaint_items();
    }
}

void draw_whole_plant(benchmark::State& state) {
    Canvas canvas(big_plant(units), display);
    canvas.show_all_of(canvas.drawing.extents);
    repaint(state, canvas);
}
BENCHMARK(draw_whole_plant)->Unit(benchmark::kMillisecond);

// The argument is in pixels for each millimetre. The view is on the inlet of a unit in the middle.
void draw_zoomed_plant(benchmark::State& state) {
    Canvas canvas(big_plant(units), display);
    canvas.look_at({2000, 1010}, static_cast<double>(state.range(0)));
    repaint(state, canvas);
}
BENCHMARK(draw_zoomed_plant)->Arg(1)->Arg(4)->Arg(400)->Unit(benchmark::kMillisecond);

// The argument is the radius in pixels.
void draw_edge_of_thick_circle(benchmark::State& state) {
    Canvas canvas("", display);
    const auto radius = static_cast<double>(state.range(0));
    for ([[maybe_unused]] auto pass : state) {
        canvas.pen.draw_arc({Point{500, 350} - direction(30) * radius, radius}, {.colour = 2, .width = 9.0F});
    }
}
BENCHMARK(draw_edge_of_thick_circle)->Arg(300)->Arg(4000)->Arg(1'000'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace moxten
