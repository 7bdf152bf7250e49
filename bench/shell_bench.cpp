/*
 * Times one message shown in a shell's message area, with the bitmap fonts loaded and without
 * them.
 */
#include <benchmark/benchmark.h>

#include "shell/screen/messages.h"
#include "shell/shell.h"
#include "support/test_host.h"

namespace moxten {
namespace {

// The generator reports its progress with thousands of these.
void show_progress_message(benchmark::State& state) {
    TestHost host;
    ShellSetup setup;
    // The fonts go into the setup before the Shell is made from it, and loading them stays outside
    // the timed loop.
    if (state.range(0) != 0) setup.fonts.load_bitmap_fonts(host.expanded_memory());
    Shell shell(host, *host.set_mode(mode_named("VESA5").value()), setup);
    draw_message_area(shell);
    for (auto _ : state) shell.messages.show_message(2, Align::LEFT, "checking the streams of unit PUMP101");
}
BENCHMARK(show_progress_message)->ArgName("bitmap_fonts")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace moxten
