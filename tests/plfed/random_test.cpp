// Random keys and clicks through the whole editor. MOXTEN_SEEDS=FIRST-LAST runs other seeds; a single seed
// also prints each action before it is taken.
#include <cstdio>
#include <cstdlib>

#include "plfed/random_user.h"
#include "support/invariants.h"
#include "support/plant_text.h"
#include "support/sample_sheet.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace plant;

constexpr int actions_for_each_seed = 400;
constexpr int most_steps_out = 100;
constexpr int any_number_of_holes = 1'000'000;

// Some of its variables are still free, so that the generator has questions.
std::string small_plant(std::initializer_list<std::string_view> further_variables = {}) {
    // The TEMPERATURE specification is added for any non-empty list, whatever it holds, so a
    // caller that passes further variables has to include TEMPERATURE, as habit_of does for the
    // remainder 4.
    return water(further_variables) + unit({60, 50}) + name("M1") + tag(TagType::MOXTEN, "MIXER") +
           stream({10, 55}, {60, 55}, 101) + tag(TagType::NAME, "FEED", 2, {15, 60}) +
           stream({10, 90}, {40, 90}, 103) + stream({40, 90}, {40, 65}, 104) +
           stream({40, 65}, {60, 65}, 105) + stream({80, 60}, {120, 60}, 107) +
           tag(TagType::FORMAT, "(#)W", 200, {90, 66}) + stream({120, 60}, {150, 60}, 108) +
           stream({120, 60}, {120, 20}, 110) + spec("WATER", {30, 55}, 5) +
           measurement("WATER", 4, 1, {100, 60}) +
           (further_variables.size() > 0 ? spec("TEMPERATURE", {45, 55}, 20) : "") +
           part("KIT.PAR", "K1", unit({20, 10})) +
           "LN 60 100 140 100 1 4 5 0.1 0\nLN 60 104 140 104 1 4 5 0.1 0\nLN 60 108 140 108 1 4 5 0.1 0\n";
}

// Several of these names return in file_names of random_user.cpp, so that a prompt for a file name
// is sometimes answered with one that exists. The folder of GATE.PAR has to agree with the library
// path in MOXTEN.INI.
void add_files(TestEditor& editor) {
    const std::string valve =
        "L 0 0 10 0 1 2 1 0.1 0 7 8\nLN 5 0 5 6 1 4 5 0.1 0\nOR 10 0\n G 0 0 10 0\nS 0 12 10 0 0 0 1\n";
    editor.file("MOXTEN.INI", "PARTS_LIBRARY Valves LIB\\\n")
        .file("VALVE.PAR", valve)
        .file("LIB/GATE.PAR", valve)
        .file("TANK.PAR", unit({0, -10}) + stream({20, 0}, {30, 0}, 7) + spec("WATER", {25, 0}, 1))
        .file("KIT.PAR", unit({0, 0}))
        .file("KIT.GRP", "BLOCK ID=KIT\nNEW ID=SIZE\nENDBLOCK\n")
        .file("A3.BOR", "PL 0 0 0 40 1 4 5 0.1\n P 2 0 2 0 3\nCI 9 9 4 0 90 4 5 0.1 1 2\n")
        .file("PLANT.RES", " LN 0 0 0 0.001 1 0 0 0.1 0\n  T 50 60 2.5 2 0 15 99 4 >   .50> t/d\n");
}

struct Habit {
    std::string drawing;
    std::string_view drawing_name;
    // Letters of commands, one of which is drawn at random, so a repeated letter comes more often:
    // in AAAAIID the A has 4 chances in 7. The text must not be empty, since its length is the
    // divisor of the draw.
    std::string_view favourites;
};

Habit habit_of(unsigned seed) {
    const std::string view = "S 0 0 0 0 95 65 1\n";
    const std::string sheet = std::string(sample_sheet()) + view;
    // Six habits, told apart by the remainder; 5 is the default branch. Seed 10 gives 4, the plant
    // with TEMPERATURE and PRESSURE, and the seeds 0 to 17 go through each habit three times.
    switch (seed % 6) {
        case 0: return {sheet, "PLANT.DRA", "A"};
        case 1: return {sheet, "PLANT.DRA", "AADDIITPCSW"};
        case 2: return {small_plant() + view, "PLANT.DRA", "Q"};
        case 3: return {small_plant() + view, "PLANT.DRA", "AAAAIID"};
        case 4: return {small_plant({"TEMPERATURE", "PRESSURE"}) + view, "PLANT.DRA", "ADITTPCSQQ"};
        default: return {stream({20, 60}, {60, 60}, 101) + unit({60, 50}) + view, "MINE.PAR", "OIIADPC"};
    }
}

class RandomRun {
public:
    RandomRun(unsigned seed, const Habit& habit, bool aloud)
        : editor_(habit.drawing, habit.drawing_name), user_(editor_, seed, habit.favourites, aloud) {
        editor_.host.variables = {{"FG_DISPLAY", "VGA12"}, {"NVDIR", "NV"}};
        add_files(editor_);
    }

    void run() {
        try {
            for (int n = 0; n < actions_for_each_seed && !failed_; ++n) step(&RandomUser::act);
            // Without this second loop a run could end inside a half-finished command, and the
            // changes since the last check would go unchecked.
            for (int n = 0; n < most_steps_out && !failed_ && !user_.in_command_loop(); ++n)
                step(&RandomUser::back_out);
            require(failed_ || user_.in_command_loop(), "there is no way back to the command loop");
        } catch (const std::exception& error) {
            require(false, error.what());
        }
    }

private:
    void step(void (RandomUser::*action)()) {
        (user_.*action)();
        if (user_.in_command_loop()) check_drawing_and_screen();
    }

    void check_drawing_and_screen() {
        const std::string broken = broken_invariants(editor_.drawing().elements);
        if (!require(broken.empty(), broken)) return;
        // Reading the records back is repeated only if they have changed. last_saved_ starts
        // empty, so the first drawing with records is loaded too.
        if (std::string saved = editor_.records(); saved != last_saved_) {
            check_loading(saved);
            last_saved_ = std::move(saved);
        }
        check_screen();
    }

    // Two things are dropped on loading, each with its message: a line shorter than the file format allows,
    // and the name of a part within a part file.
    void check_loading(const std::string& saved) {
        TestDrawing loaded;
        loaded.drawing_name = editor_.shell().state.drawing_name;
        loaded.read(saved);
        const std::string broken = broken_invariants(loaded.drawing.elements);
        require(broken.empty(), "after loading, " + broken);

        const bool nested = loaded.drawing_name.ends_with(".PAR") && saved.find("\nPA") != std::string::npos;
        // Remembered across the messages: a short line that is dropped leaves its sub-records
        // behind, and their messages are accepted from then on. Without such a line before it, an
        // unrecognized line is a fault unless a part is nested in a part file.
        bool line_dropped = false;
        for (const std::string& message : loaded.listener.messages) {
            const bool too_short = message.starts_with("close to zero length line");
            line_dropped = line_dropped || too_short;
            const bool sub_record = message.starts_with("Unrecognized line in input file:  ");
            if (!require(too_short || (sub_record && (line_dropped || nested)), message)) return;
        }
    }

    // What is hidden, or drawn while it is hidden, stays on the screen until the next repaint.
    void check_screen() {
        DrawingGlobals& drawing = editor_.drawing();
        // Taken before the overrides below, which would make it false.
        const bool hiding = !drawing.nonprocess_visible || drawing.layers.invisible.any();
        {
            // The comparison is made with layers and graphics visible, as hidden ones may still be
            // on the screen. The inner block ends before R is typed, so that the repaint follows
            // the real settings.
            const ScopedValue all_layers(drawing.layers.invisible, LayerInvisible{});
            const ScopedValue all_graphics(drawing.nonprocess_visible, true);
            const auto matches = editor_.screen_matches_repaint(any_number_of_holes);
            require(matches, matches.message());
        }
        if (hiding) editor_.type("R");
    }

    bool require(bool condition, const std::string& fault) {
        if (!condition) ADD_FAILURE() << fault << "\n" << user_.recent_actions();
        // Once set it stays set, which ends both loops of run. ADD_FAILURE does not leave the
        // function, so callers stop by the returned value where they need to.
        failed_ = failed_ || !condition;
        return condition;
    }

    TestEditor editor_;
    RandomUser user_;
    std::string last_saved_;
    bool failed_ = false;
};

TEST(RandomInput, NeverBreaksTheDrawingOrLeavesATraceOnTheScreen) {
    unsigned first = 0;
    unsigned last = 17;
    if (const char* seeds = std::getenv("MOXTEN_SEEDS")) {
        // One number converted, as for 7, means a single seed, while 7-9 gives two and sets both
        // ends. With no number at all the seeds 0 to 17 remain.
        if (std::sscanf(seeds, "%u-%u", &first, &last) == 1) last = first;
    }
    for (unsigned seed = first; seed <= last; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomRun(seed, habit_of(seed), first == last).run();
    }
}

}  // namespace
}  // namespace moxten
