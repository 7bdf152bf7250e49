// The commands that work on a drawing without its editor: the simulator input, the plots and the tools.
#include <array>
#include <sstream>
#include <stdexcept>

#include "support/canvas.h"
#include "support/plotted.h"
#include "support/temp_folder.h"
#include "support/test_generation.h"
#include "table.h"
#include "tools/dgnmaker/design_converter.h"
#include "tools/hpgl/hpgl_converter.h"
#include "tools/scrmaker/script_converter.h"
#include "view.h"

namespace moxten::growth {
namespace {

// Every free variable is answered, so that the run goes on as far as the drawing lets it.
void simulator_input(const std::string& drawing, Meter& meter) {
    TestGeneration generation(drawing);
    generation.fill_in();
    meter.measure([&] { generation.run(); });
}

// A plot of the whole drawing, which the view fits to the paper.
void plot(const std::string& drawing, Meter& meter, PlotChoice choice) {
    Canvas canvas(drawing, {1024, 768});
    canvas.show_all_of(bounds_of(drawing).widened(10));
    meter.measure([&] {
        if (plot_stream(canvas, choice).empty()) throw std::runtime_error("nothing was plotted");
    });
}

void laser_plot(const std::string& drawing, Meter& meter) {
    plot(drawing, meter, {16, -26});  // A4
}

void dot_matrix_plot(const std::string& drawing, Meter& meter) {
    plot(drawing, meter, {7});  // 360 dots to the inch, on wide paper
}

void convert(const std::string& drawing, Meter& meter, Tool tool, const std::vector<std::string>& arguments) {
    const TempFolder folder;
    folder.write("plant.DRA", drawing);
    folder.write("seed.dgs", "");
    std::ostringstream console;
    meter.measure([&] {
        if (tool({arguments, folder.files(), console}) != 0) throw std::runtime_error(console.str());
    });
}

void hpplot(const std::string& drawing, Meter& meter) {
    convert(drawing, meter, hpplot_main, {"plant"});
}

void wpplot(const std::string& drawing, Meter& meter) {
    convert(drawing, meter, wpplot_main, {"plant"});
}

void scrmaker(const std::string& drawing, Meter& meter) {
    convert(drawing, meter, script_converter_main, {"plant"});
}

void dgnmaker(const std::string& drawing, Meter& meter) {
    convert(drawing, meter, design_converter_main, {"plant", "seed", "0"});
}

constexpr auto command_table = std::to_array<Command>({
    {"simulator input", simulator_input},
    {"laser plot", laser_plot},
    {"dot-matrix plot", dot_matrix_plot},
    {"hpplot", hpplot},
    {"wpplot", wpplot},
    {"scrmaker", scrmaker},
    {"dgnmaker", dgnmaker},
});

}  // namespace

std::span<const Command> other_commands() {
    return command_table;
}

}  // namespace moxten::growth
