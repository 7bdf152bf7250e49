/*
 * Times the drawing of a screenful of short names as stroke text through a Pen and a Device, at
 * two heights, each with and without bitmap fonts; the set-up is not timed.
 */
#include <benchmark/benchmark.h>

#include "platform/expanded_memory.h"
#include "render/device/device.h"
#include "render/pen/pen.h"
#include "render/text/text.h"

namespace moxten {
namespace {

// 5,000 names, all of them on the screen, at a height in pixels.
void draw_names(benchmark::State& state) {
    DrawingGlobals drawing;
    ExpandedMemory memory;
    Screen screen({1024, 768});
    Device device(screen);
    Pen pen(device, drawing);
    if (state.range(1) != 0) device.fonts.load_bitmap_fonts(memory);
    const auto height = static_cast<double>(state.range(0));
    for ([[maybe_unused]] auto pass : state) {
        for (int row = 0; row < 100; ++row) {
            for (int column = 0; column < 50; ++column) {
                // The last name starts at 49 * 19 = 931 across and 99 * 7 = 693 up or down, still
                // within 1024 by 768.
                draw_stroke_text(pen, {column * 19.0, row * 7.0}, {height, 0.8 * height, 0}, "MIX42");
            }
        }
    }
}
BENCHMARK(draw_names)
    ->ArgNames({"height", "bitmaps"})
    ->ArgsProduct({{2, 10}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace moxten
