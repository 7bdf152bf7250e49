// growth_table [--rounds R] [--jobs J] [--time-only] [--only TEXT]: how the cost of each command grows
// from a drawing of each shape to one four times as big. Each cost is that of the command alone, in a process
// of its own. Where valgrind is installed, and unless --time-only says otherwise, the instructions are also
// counted by callgrind. A cell beyond the limit is marked, but is no failure.
//
// growth_table --cell ROW COLUMN COUNT LIMIT runs one of them and prints its processor time in milliseconds;
// growth_table --drawing COLUMN COUNT prints a drawing of the shape.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/text.h"
#include "runs.h"
#include "table.h"

namespace moxten::growth {
namespace {

// For a drawing four times as big, linear work grows 4 times and N log N work a little more, about
// 4.8 times from 1000 to 4000, while quadratic work grows 16 times.
constexpr double greatest_growth = 5.0;
constexpr double shortest_total = 20.0;  // milliseconds of one command, in repeated runs
constexpr std::size_t most_repeats = 5;

// The position in this list is the row number used in a Run, in the grids and by --cell. The 18
// editor commands take 0 to 17, so the first of the others is row 18.
std::vector<Command> rows() {
    std::vector<Command> all(editor_commands().begin(), editor_commands().end());
    all.insert(all.end(), other_commands().begin(), other_commands().end());
    return all;
}

// Looks for an executable valgrind in each folder of PATH; when PATH is not set there are no
// folders, and the answer is no.
bool has_valgrind() {
    const char* path = std::getenv("PATH");
    std::string_view folders = path == nullptr ? "" : path;
    while (!folders.empty()) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        if (access((std::string(folder) + "/valgrind").c_str(), X_OK) == 0) return true;
        // Takes off the folder and its colon. The last folder has no colon after it, and the
        // minimum keeps the removal within what is left.
        folders.remove_prefix(std::min(folders.size(), folder.size() + 1));
    }
    return false;
}

struct Options {
    int rounds = 3;
    // The library may report 0 threads when it cannot tell, which becomes one job; a machine with
    // 16 is held to 8.
    int jobs = static_cast<int>(std::min(8U, std::max(1U, std::thread::hardware_concurrency())));
    bool instructions = has_valgrind();
    // Left empty, it is found in every name, so all cells run.
    std::string only;  // a piece of "command/shape"
};

std::string cell_name(std::size_t row, std::size_t column) {
    return std::string(rows().at(row).name) + "/" + shapes()[column].name;
}

// The median costs of one command on one shape. A cost is empty where no run gave one.
struct Cell {
    std::optional<double> at_n;
    std::optional<double> at_4n;
    std::string failure;

    std::optional<double> growth() const {
        // A cost of zero at N gives no figure rather than a division by zero.
        if (!at_n || !at_4n || *at_n <= 0.0) return std::nullopt;
        return *at_4n / *at_n;
    }
};

using Grid = std::vector<std::vector<Cell>>;

// Sorts the runs into cells by row and column and takes the median over the rounds for each size.
// Timed and counted runs are told apart by the flag, since their costs are in different units.
Grid gather(const std::vector<Run>& runs, bool counted) {
    Grid grid(rows().size(), std::vector<Cell>(shapes().size()));
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            Cell& cell = grid[row][column];
            for (const int factor : {1, growth}) {
                std::vector<double> costs;
                for (const Run& run : runs) {
                    if (static_cast<std::size_t>(run.row) != row ||
                        static_cast<std::size_t>(run.column) != column || run.factor != factor ||
                        run.counted != counted) {
                        continue;
                    }
                    if (run.cost) costs.push_back(*run.cost);
                    // One failed round marks the whole cell, even if other rounds gave a cost; the
                    // last message is kept.
                    if (!run.failure.empty()) cell.failure = run.failure;
                }
                (factor == 1 ? cell.at_n : cell.at_4n) = median(costs);
            }
        }
    }
    return grid;
}

void print_header(const char* title) {
    std::printf("\n%-22s", title);
    for (const Shape& shape : shapes()) std::printf(" %9s", shape.name);
    std::printf("\n");
}

// Prints the growth first and then the cost at 4N, divided by the scale to suit the unit: 1e6
// turns instructions into millions.
void print_grid(const Grid& grid, const char* title, const char* unit, double scale) {
    print_header(title);
    for (std::size_t row = 0; row < grid.size(); ++row) {
        std::printf("%-22s", rows()[row].name);
        for (const Cell& cell : grid[row]) {
            const std::optional<double> figure = cell.growth();
            // Tested before the figure, because a cell with a failed round may still have one from
            // the others.
            if (!cell.failure.empty()) {
                std::printf(" %9s", "failed");
            } else if (!figure) {
                std::printf(" %9s", "");
            } else {
                // Eight places and the mark make up the nine of the other columns, so the table
                // stays aligned.
                std::printf(" %8.1f%c", *figure, *figure <= greatest_growth ? ' ' : '*');
            }
        }
        std::printf("\n");
    }
    print_header((std::string(unit) + " at 4N").c_str());
    for (std::size_t row = 0; row < grid.size(); ++row) {
        std::printf("%-22s", rows()[row].name);
        for (const Cell& cell : grid[row]) {
            if (cell.at_4n) {
                std::printf(" %9.1f", *cell.at_4n / scale);
            } else {
                std::printf(" %9s", "");
            }
        }
        std::printf("\n");
    }
}

// Uses the same limit as the grid, so each cell marked there is listed here with both its costs. A
// figure exists only if both costs do, which is why they can be dereferenced.
void print_misses(const Grid& grid, const char* unit, double scale) {
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            const Cell& cell = grid[row][column];
            const std::optional<double> figure = cell.growth();
            if (!cell.failure.empty()) {
                std::printf("failed  %-36s %s\n", cell_name(row, column).c_str(), cell.failure.c_str());
            } else if (figure && *figure > greatest_growth) {
                std::printf("MISSED  %-36s %6.1f times: %.1f %s at N, %.1f at 4N\n",
                            cell_name(row, column).c_str(), *figure, *cell.at_n / scale, unit,
                            *cell.at_4n / scale);
            }
        }
    }
}

bool wanted(const Options& options, std::size_t row, std::size_t column) {
    // A plain search for text: "delete" takes both delete commands on all shapes, and "open/" a
    // single row.
    return cell_name(row, column).find(options.only) != std::string::npos;
}

// Under callgrind, only the cells that take less than this at 4N; the time alone tells of the others.
constexpr double longest_counted = 2000.0;  // milliseconds

// Plans one counted run for each size of a cell. The time at 4N is lent to the cost field as the
// key for sorting.
std::vector<Run> counted_runs(const Grid& times) {
    std::vector<Run> runs;
    for (std::size_t row = 0; row < times.size(); ++row) {
        for (std::size_t column = 0; column < times[row].size(); ++column) {
            const std::optional<double> at_4n = times[row][column].at_4n;
            // A cell without a time, because it failed or was not wanted, is not counted either.
            if (!at_4n || *at_4n > longest_counted) continue;
            for (const int factor : {growth, 1}) {
                runs.push_back({static_cast<int>(row), static_cast<int>(column), factor, true, at_4n});
            }
        }
    }
    // The longest first, so that the last of them does not keep all the other jobs waiting.
    std::ranges::stable_sort(runs, std::ranges::greater{},
                             [](const Run& run) { return *run.cost * run.factor; });
    // Cleared after sorting, or a counted run that fails would leave its milliseconds to be read
    // as instructions.
    for (Run& run : runs) run.cost.reset();
    return runs;
}

void print_table(const Options& options) {
    std::vector<Run> runs;
    // The rounds are the outermost loop, so that the runs of one cell lie far apart and a busy
    // spell of the machine spoils few of them.
    for (int round = 0; round < options.rounds; ++round) {
        for (std::size_t row = 0; row < rows().size(); ++row) {
            for (std::size_t column = 0; column < shapes().size(); ++column) {
                if (!wanted(options, row, column)) continue;
                for (const int factor : {growth, 1}) {
                    runs.push_back({static_cast<int>(row), static_cast<int>(column), factor});
                }
            }
        }
    }
    perform_all(runs, options.jobs);
    // The times must be gathered before the counting is planned, because they decide which cells
    // are short enough for callgrind.
    const Grid times = gather(runs, false);
    Grid counts;
    if (options.instructions) {
        std::vector<Run> counted = counted_runs(times);
        perform_all(counted, options.jobs);
        counts = gather(counted, true);
    }

    std::printf(
        "Growth of each command from a drawing of N to one of 4N, as the cost at 4N over that at N: the\n"
        "median of %d rounds. A cell that grows more than %.1f times is marked * and is MISSED, which\n"
        "is no failure. The grid counts crossings, which grow faster than its streams: its growth is\n"
        "per crossing. The stacked drawing is copies of the example at one place. Where only the time\n"
        "misses, the work grows as it should but more of it misses the caches, or the machine was busy.\n",
        options.rounds, greatest_growth);
    print_header("N");
    std::printf("%-22s", "");
    for (const Shape& shape : shapes()) std::printf(" %9d", shape.count);
    std::printf("\n%-22s", "");
    for (const Shape& shape : shapes()) std::printf(" %9s", shape.counted);
    std::printf("\n");
    print_grid(times, "Processor time", "ms", 1.0);
    if (options.instructions) {
        std::printf(
            "\nInstructions are counted by callgrind, in one round, where the time at 4N is under %.0f s.\n",
            longest_counted / 1000.0);
        print_grid(counts, "Instructions", "millions", 1e6);
    }
    std::printf("\n");
    print_misses(times, "ms", 1.0);
    if (options.instructions) print_misses(counts, "million instructions", 1e6);
}

int run_cell(char** words) {
    const auto number = [](const char* word) { return std::atoi(word); };
    // The signal ends the process when the limit, in seconds of real time, is over. It is set
    // before the drawing is made, so that this is covered too.
    alarm(static_cast<unsigned>(number(words[3])));
    // A copy, because rows() returns a temporary list and a reference into it would dangle.
    const Command command = rows().at(static_cast<std::size_t>(number(words[0])));
    const Shape& shape = shapes()[static_cast<std::size_t>(number(words[1]))];
    const std::string drawing = shape.drawing(number(words[2]));
    // A command of a few milliseconds is run again, on a fresh editor, for a median that a busy moment moves
    // little.
    std::vector<double> costs;
    double total = 0.0;
    // At least one run is made, so there is a median to print. A command of 1 ms runs five times,
    // one of 6 ms four times, as 24 ms passes the 20, and one of 20 ms once. While instructions
    // are counted, a repeat would add its own to the count.
    while (costs.empty() || (!Meter::counting() && total < shortest_total && costs.size() < most_repeats)) {
        Meter meter;
        command.run(drawing, meter);
        costs.push_back(meter.milliseconds());
        total += meter.milliseconds();
    }
    // The mark is printed as a C string, so its text must end with a null character.
    std::printf("%s%.3f\n", cost_mark.data(), *median(costs));
    return EXIT_SUCCESS;
}

Options options_of(int count, char** words) {
    Options options;
    for (int at = 1; at < count; ++at) {
        const std::string word = words[at];
        // An option that lacks its value as the last word falls through to the error below.
        const bool has_value = at + 1 < count;
        if (word == "--time-only") {
            options.instructions = false;
        } else if (word == "--rounds" && has_value) {
            // A word that is no number reads as 0 and is raised to 1.
            options.rounds = std::max(1, std::atoi(words[++at]));
        } else if (word == "--jobs" && has_value) {
            options.jobs = std::max(1, std::atoi(words[++at]));
        } else if (word == "--only" && has_value) {
            options.only = words[++at];
        } else {
            throw std::invalid_argument("unknown option " + word);
        }
    }
    return options;
}

}  // namespace
}  // namespace moxten::growth

int main(int count, char** words) {
    try {
        // The number of words must match exactly; otherwise the words go on to the options, where
        // --cell and --drawing are unknown and end in an error.
        if (count == 6 && std::string_view(words[1]) == "--cell") return moxten::growth::run_cell(words + 2);
        if (count == 4 && std::string_view(words[1]) == "--drawing") {
            const auto& shape = moxten::growth::shapes()[static_cast<std::size_t>(std::atoi(words[2]))];
            std::fputs(shape.drawing(std::atoi(words[3])).c_str(), stdout);
            return EXIT_SUCCESS;
        }
        moxten::growth::print_table(moxten::growth::options_of(count, words));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // A command that throws in a cell ends here too, with its message on the error stream and
        // a failing exit code.
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
