// One function for each kind of input that comes from outside. Each takes any bytes at all and returns; a
// result that cannot be right is thrown as a Fault. libFuzzer calls them with what it makes up, and the tests
// with the seeds and with the inputs in fuzz/findings, each of which once showed a fault.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace moxten {

class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Stands between the files of an input that has several. Those at the end may be left out.
inline constexpr char next_file = '\f';

// A drawing and a group file. It is loaded, repainted, saved, loaded again and made into simulator input.
void fuzz_drawing(std::string_view input);

// MOXTEN.INI. The editor starts, draws a sheet and opens the menus that the settings fill.
void fuzz_settings(std::string_view input);

// A macro and the drawing that it is played on. Afterwards the window is closed.
void fuzz_macro(std::string_view input);

// A results file. It is normalised and inserted, and then inserted as a part and as a drawing.
void fuzz_results(std::string_view input);

// A drawing, scrmaker.ini and a line of numbers for the command lines. Every converter and PRTBUILD is run.
void fuzz_tools(std::string_view input);

std::vector<std::string> drawing_seeds();
std::vector<std::string> settings_seeds();
std::vector<std::string> macro_seeds();
std::vector<std::string> results_seeds();
std::vector<std::string> tools_seeds();

struct FuzzTarget {
    std::string_view name;
    void (*run)(std::string_view input);
    std::vector<std::string> (*seeds)();
};

inline constexpr std::array<FuzzTarget, 5> fuzz_targets = {{
    {"drawing", fuzz_drawing, drawing_seeds},
    {"settings", fuzz_settings, settings_seeds},
    {"macro", fuzz_macro, macro_seeds},
    {"results", fuzz_results, results_seeds},
    {"tools", fuzz_tools, tools_seeds},
}};

}  // namespace moxten
