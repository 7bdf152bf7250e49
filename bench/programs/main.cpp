// compare_programs [ROUNDS]: times our programs beside well-known ones that do the same work on the same
// scene. A ratio says much the same on any machine. A figure beyond its limit is marked, but is no failure.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "common/text.h"
#include "job.h"
#include "scene.h"
#include "support/big_plant.h"
#include "support/run_program.h"

namespace moxten {
namespace {

constexpr int default_rounds = 9;
constexpr int units = 5000;
constexpr int example_copies = 200;       // about 4 MB
// Time in step with the size would grow 4 times, so 5 leaves some room, while growth with the
// square, 16 times, is marked.
constexpr double greatest_growth = 5.0;   // of the time, from a quarter of the units to all of them
constexpr double greatest_memory = 64.0;  // megabytes

// A job on the whole plant, and the same on a quarter of it.
struct OurJobs {
    Job whole;
    Job quarter;
};

// One row of both time tables: greatest_ratio limits our whole job's time over the peer's, in
// elapsed and in processor time alike.
struct Comparison {
    const char* name;
    OurJobs ours;
    const char* peer_name;
    Job peer;
    double greatest_ratio;
};

using Plant = std::string (*)(int units);

// Builds both sizes of a job, which write their inputs to disk at once. The first word names one
// of our programs and is replaced by what built_program gives for it. A count of 5000 makes jobs
// of 5000 and 1250, a count of 200 makes 200 and 50.
OurJobs our_jobs(std::vector<std::string> command, Plant plant, const Job::File& beside, const char* product,
                 int count = units) {
    command.front() = built_program(command.front());
    const auto job = [&](int size) {
        return Job(command, {{"PLANT.DRA", in_full_view(plant(size))}, beside}, product);
    };
    return {job(count), job(count / 4)};
}

OurJobs converter(const std::vector<std::string>& command, const char* product) {
    return our_jobs(command, big_plant, {"seed.dgs", ""}, product);
}

// The macro decides what the editor does, and so which file shows that the job is done; the two
// must change together.
OurJobs editor(Plant plant, const char* macro, const char* product, int count = units) {
    return our_jobs({"plfed", "-sK", "PLANT"}, plant, {"ALT-K.MAC", macro}, product, count);
}

Job fig2dev(const Scene& scene, const char* language) {
    return {{"fig2dev", "-L", language, "scene.fig", "out"}, {{"scene.fig", as_fig(scene)}}, "out"};
}

Job ogr2ogr(const Scene& scene) {
    return {{"ogr2ogr", "-f", "DGN", "out.dgn", "scene.csv"}, {{"scene.csv", as_csv(scene)}}, "out.dgn"};
}

// The dots are the page in pixels at that resolution: 3508 x 2480 at 300 to the inch is 11.69 x
// 8.27 inches, A4 on its side.
Job ghostscript(const Scene& scene, const std::string& device, const char* resolution, const char* dots) {
    return {{"gs", "-q", "-sDEVICE=" + device, resolution, dots, "-o", "out", "scene.ps"},
            {{"scene.ps", as_postscript(scene)}},
            "out"};
}

// The count is printed, not written to a file of its own, so the console file that the job keeps
// stands as the product.
Job word_count(Plant plant) {
    return {{"wc", "-w", "PLANT.DRA"}, {{"PLANT.DRA", in_full_view(plant(units))}}, console_file};
}

auto comparisons() {
    // Only a changed drawing is saved, so this draws a stream below the plant.
    const char* save = "[AbsMove 20 20 0][LMB][RelMove 80 0 0][MMB][MenubarQ 0][MMB]U[Enter]E[Enter]";
    const char* plot = "[MenubarQ 0][MMB]P[Enter]M[Enter]AA[Enter]MM[Enter]\n[MenubarQ 0][MMB]E[Enter]";
    const char* generate = "[MenubarQ 0][MMB]C[Enter]199[Enter]Q[Enter]";  // 199 is the layer of the results

    // Shared by the peers of the big plant. The stacked rows build scenes of their own, with the
    // same count as our whole job, so that both sides work on the same drawing.
    const Scene scene(big_plant(units));
    return std::to_array<Comparison>({
        {"hpplot", converter({"hpplot", "PLANT"}, "PLANT.HP"), "fig2dev -L ibmgl", fig2dev(scene, "ibmgl"),
         0.5},
        {"scrmaker", converter({"scrmaker", "PLANT"}, "PLANT.SCR"), "fig2dev -L dxf", fig2dev(scene, "dxf"),
         0.5},
        {"dgnmaker", converter({"dgnmaker", "PLANT", "seed", "0"}, "PLANT.DGN"), "ogr2ogr -f DGN",
         ogr2ogr(scene), 0.2},
        {"plfed: draw, save", editor(big_plant, save, "BACKUP.DRA"), "gs, 1024 x 768",
         ghostscript(scene, "ppmraw", "-r72", "-g1024x768"), 0.6},
        {"plfed: A4 laser plot", editor(big_plant, plot, "PLANT.PRN"), "gs, ljet2p",
         ghostscript(scene, "ljet2p", "-r300", "-g3508x2480"), 1.0},
        {"plfed: simulator input", editor(specified_plant, generate, "PLANT.DAT"), "wc -w",
         word_count(specified_plant), 6.0},
        {"plfed: stacked, save", editor(stacked_plant, save, "BACKUP.DRA"), "gs, 1024 x 768",
         ghostscript(Scene(stacked_plant(units)), "ppmraw", "-r72", "-g1024x768"), 0.6},
        {"plfed: stacked plant", editor(stacked_example, save, "BACKUP.DRA", example_copies),
         "gs, 1024 x 768",
         ghostscript(Scene(stacked_example(example_copies)), "ppmraw", "-r72", "-g1024x768"), 2.0},
    });
}

// A figure equal to its limit passes. The mark is padded to six places, the length of MISSED, so
// that the columns after it stay in line.
std::string judged(double figure, double limit) {
    return formatted("%6.2f %-6s", figure, figure <= limit ? "" : "MISSED");
}

// The member pointer picks which time of Cost is shown. 300 ms beside a peer's 1000 is a ratio of
// 0.30, and beside 75 ms for the quarter a growth of 4.00.
void print_times(const auto& table, const char* title, double Cost::*time) {
    std::printf("\n%-23s %7s   %-17s %7s %7s %6s %-6s %7s %6s\n", title, "ms", "peer", "ms", "at most",
                "ratio", "", "1/4: ms", "growth");
    for (const Comparison& row : table) {
        const double ours = row.ours.whole.cost().*time;
        const double quarter = row.ours.quarter.cost().*time;
        const double peer = row.peer.cost().*time;
        std::printf("%-23s %7.1f   %-17s %7.1f %7.1f %s %7.1f %s\n", row.name, ours, row.peer_name, peer,
                    row.greatest_ratio, judged(ours / peer, row.greatest_ratio).c_str(), quarter,
                    judged(ours / quarter, greatest_growth).c_str());
    }
}

void print_memory(const auto& table) {
    std::printf("\n%-23s %7s   at most %.0f\n", "Peak memory", "MB", greatest_memory);
    for (const Comparison& row : table) {
        std::printf("%-23s  %s\n", row.name, judged(row.ours.whole.cost().memory, greatest_memory).c_str());
    }
}

void compare(int rounds) {
    // The jobs inherit these at the fork, so they are set before the first run, over any values
    // the user has.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("FG_DISPLAY", "VESA5", 1);  // 1024 x 768
    setenv("LC_ALL", "C", 1);

    std::printf(
        "%d units, the median of %d rounds. From a quarter of the units the time may grow %.0f times.\n"
        "The stacked units all lie at one place, and the stacked plant is %d copies of the example.\n",
        units, rounds, greatest_growth, example_copies);
    // Every round runs every job, so that a busy moment of the machine does not fall on one of them alone.
    auto table = comparisons();
    for (int round = 0; round < rounds; ++round) {
        for (Comparison& row : table) {
            // The whole job and its peer run one after the other, as their ratio is judged. Eight
            // rows of three jobs make 216 runs in 9 rounds. A job that throws ends the comparison
            // before any table is printed.
            for (Job* job : {&row.ours.whole, &row.peer, &row.ours.quarter}) job->run();
        }
    }
    print_times(table, "Elapsed time", &Cost::elapsed);
    print_times(table, "Processor time", &Cost::processor);
    print_memory(table);
}

}  // namespace
}  // namespace moxten

int main(int count, char** words) {
    try {
        // A word that is no number reads as 0 and is raised to one round, since the medians need
        // at least one.
        moxten::compare(count > 1 ? std::max(1, std::atoi(words[1])) : moxten::default_rounds);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
