// The printers that can plot, and the laser's papers. A printed line runs along the line axis; the paper
// moves along the row axis.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace moxten {

// What a dot-matrix printer is told.
struct DotCommands {
    std::string_view set_up;
    std::string_view graphics;            // before the count
    std::string_view graphics_mode = {};  // behind the count, which then counts bytes and not columns
    std::string_view dot_spacing = {};    // sets the line spacing, in dots, where passes interleave
    std::string_view line_end = "\r\n";
    std::string_view reset = "\033@";
};

// All that a printer's modes share, whatever the width of its carriage.
struct PrintHead {
    double row_resolution = 0.0;  // dots for each millimetre
    double line_resolution = 0.0;
    int interleave = 1;  // passes, one dot apart, that fill the room between two needles
    int pass_group = 1;  // bytes in one column of a pass
    int dots_per_space = 0;
    int dash_steps = 32;  // that one dash pattern lasts along the row axis
    double lines_per_inch = 0.0;
    std::optional<DotCommands> commands = {};  // none for the laser

    constexpr bool laser_raster() const { return !commands; }

    // One line is what the head prints with all its interleaved passes.
    constexpr int rows_per_line() const { return interleave * pass_group; }
    constexpr int dots_per_line() const { return 8 * rows_per_line(); }
    constexpr double lines_per_page() const { return 11.0 * lines_per_inch; }
};

namespace print_head {

using namespace std::string_view_literals;

// clang-format off
inline constexpr PrintHead eight_pin = {2.8346457, 4.7244094, 1, 1, 12, 16, 9.0,
    DotCommands{.set_up = "\033@\033P\033A\x08", .graphics = "\033Y"}};

inline constexpr PrintHead eight_pin_fine = {8.503937, 9.4488189, 3, 1, 24, 32, 9.0,
    DotCommands{.set_up = "\033@\033P", .graphics = "\033Z", .dot_spacing = "\x1B\x33"}};

inline constexpr PrintHead twenty_four_pin = {7.0866142, 7.0866142, 1, 3, 18, 32, 7.5,
    DotCommands{.set_up = "\033@\033P\033A\x08", .graphics = "\033*\x27"}};

inline constexpr PrintHead nec = {14.173228, 14.173228, 2, 3, 36, 32, 7.5,
    DotCommands{.set_up = "\033@\033P", .graphics = "\034Z", .dot_spacing = "\x1C\x33"}};

inline constexpr PrintHead ibm = {7.0866142, 7.0866142, 1, 3, 18, 32, 7.5,
    DotCommands{.set_up = "\033I\0\033[\\\x04\0\0\0\0\xB4"sv, .graphics = "\033[g", .graphics_mode = "\x0B",
                .line_end = "\r\033J\x18", .reset = ""}};

inline constexpr PrintHead laser = {11.811, 11.811};
// clang-format on

}  // namespace print_head

struct PlotMode {
    int key = 0;  // in the printer menu
    PrintHead head;
    int line_width = 0;  // in dots; the laser's is that of its paper
};

inline constexpr auto plot_modes = std::to_array<PlotMode>({
    {1, print_head::eight_pin, 1632},
    {2, print_head::eight_pin, 960},
    {3, print_head::eight_pin_fine, 3264},
    {4, print_head::eight_pin_fine, 1920},
    {5, print_head::twenty_four_pin, 2448},
    {6, print_head::twenty_four_pin, 1440},
    {7, print_head::nec, 4896},
    {8, print_head::nec, 2880},
    {14, print_head::ibm, 2448},
    {15, print_head::ibm, 1440},
    {16, print_head::laser},
});

struct Paper {
    int code = 0;   // the laser's own
    int width = 0;  // what can be printed, in dots
    int length = 0;
    bool portrait = false;
};

inline constexpr auto papers = std::to_array<Paper>({
    {2, 2399, 3179},   // Letter
    {3, 2399, 4079},   // Legal
    {6, 3149, 4979},   // Ledger
    {26, 2329, 3386},  // A4
    {27, 3356, 4839},  // A3
});

constexpr std::optional<PlotMode> find_plot_mode(int key) {
    const auto* mode = std::ranges::find(plot_modes, key, &PlotMode::key);
    return mode != plot_modes.end() ? std::optional(*mode) : std::nullopt;
}

// By its value in the paper menu: the code, negative for landscape.
constexpr std::optional<Paper> find_paper(int value) {
    for (Paper paper : papers) {
        paper.portrait = value > 0;
        if (paper.code == value || paper.code == -value) return paper;
    }
    return std::nullopt;
}

}  // namespace moxten
