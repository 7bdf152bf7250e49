/*
 * Puts each kind of input through the editor or the tools and throws a Fault when the outcome
 * cannot be right. An input that stands for several files is cut up first. Four targets then drive
 * an UnattendedEditor, whose folder gets its files before start, and fuzz_tools calls the tools
 * directly in a TempFolder. Editor and folder are made anew for each input, so nothing in them
 * carries over to the next. Refusing an input is no fault.
 */
#include "fuzz/targets.h"

#include <algorithm>
#include <sstream>

#include "common/text.h"
#include "editor/insert_part.h"
#include "editor/parts/results_file.h"
#include "fuzz/unattended_editor.h"
#include "shell/screen/repaint.h"
#include "support/sample_sheet.h"
#include "support/test_generation.h"
#include "tools/dgnmaker/design_converter.h"
#include "tools/hpgl/hpgl_converter.h"
#include "tools/prtbuild/part_builder.h"
#include "tools/scrmaker/script_converter.h"

namespace moxten {
namespace {

constexpr std::size_t longest_tool_output = 256 << 10;

constexpr std::string_view small_part = R"(PO 0 0 1 0 1 0.75
 V 12 6 1 1 3 0.75
 V 0 12 1 1 3 0.75
 V 0 0 1 1 3 0.75
CI 4 6 8 0 360 1 3 0.1 1 1
OR 0 6
 G 0 6 12 6
)";

template <std::size_t Count>
std::array<std::string, Count> files_of(std::string_view input) {
    std::array<std::string, Count> files;
    for (std::string& file : files) {
        // For three files "a\fb" gives "a", "b" and an empty one. The min keeps remove_prefix
        // within the input when no separator is left; whatever follows a separator after the last
        // file is dropped.
        file = input.substr(0, input.find(next_file));
        input.remove_prefix(std::min(file.size() + 1, input.size()));
    }
    return files;
}

// Under the address sanitizer a larger screen costs more than all the rest of a run.
void use_smallest_screen(TestHost& host) {
    host.variables["FG_DISPLAY"] = "EGACOLOR";
}

void generate_input(std::string_view drawing, const std::string& group, DataFileType type) {
    TestGeneration generation(drawing, {{"WASH.GRP", group}});
    generation.data_file_type = type;
    generation.verdict = ElementVerdict::DELETED;
    // The text is not looked at: the run has only to come to an end.
    framed_simulator_input(generation.fill_in().run(), drawing, "PLANT.DRA");
}

void insert(UnattendedEditor& editor, const std::string& name, std::string_view content) {
    constexpr int most_closings = 12;
    editor.host.folder.write(name, content);
    RepeatInsert repeat = {.active = true, .part_name = name};
    // The closings are given to the host before the command runs, as nobody is there to answer
    // once it asks something.
    for (int count = 0; count < most_closings; ++count) editor.host.close_window();
    insert_part_command(editor.shell(), repeat);
    editor.check_drawing();
}

void run_tool(Tool tool, const TempFolder& folder, const std::vector<std::string>& arguments) {
    std::ostringstream console;
    const int exit_code = tool({arguments, folder.files(), console, longest_tool_output});
    // A tool may refuse its input, but it has to say why on the console.
    if (exit_code != 0 && console.str().empty()) throw Fault("a tool fails without a word");
}

}  // namespace

void fuzz_drawing(std::string_view input) {
    const auto [drawing, group] = files_of<2>(input);
    UnattendedEditor editor;
    use_smallest_screen(editor.host);
    editor.start(drawing);
    repaint_drawing(editor.shell());
    editor.check_drawing();

    const std::string text = as_text(drawing);
    generate_input(text, group, DataFileType::NORMAL_SPECIFICATIONS);
    // The newline in the search ties the M to the start of a line. Without such a line the second,
    // costly generation is left out.
    if (find_substring("\n M", text)) generate_input(text, group, DataFileType::USE_MEASUREMENTS);
}

void fuzz_settings(std::string_view input) {
    UnattendedEditor editor;
    use_smallest_screen(editor.host);
    editor.host.folder.write("MOXTEN.INI", input);
    // False can mean that there is no shell, and play cannot do without one.
    if (!editor.start(sample_sheet())) return;
    editor.play("SLM[Down][Enter]Q[AbsMove 90 90 0][MMB]I[Enter]");
}

void fuzz_macro(std::string_view input) {
    auto [macro, drawing] = files_of<2>(input);
    // A typed name must not lead out of the folder.
    std::ranges::replace(macro, '/', '_');
    std::ranges::replace(macro, '\\', '_');

    UnattendedEditor editor;
    editor.host.folder.write("PUMP.PAR", small_part);
    editor.start(drawing);
    editor.play(macro);
}

void fuzz_results(std::string_view input) {
    const std::string normal = normalised_results(input);
    // Normalising must settle in one step: a second pass over its own result may change nothing.
    if (normalised_results(normal) != normal) throw Fault("a normal text is changed");

    UnattendedEditor editor;
    use_smallest_screen(editor.host);
    editor.start("L -10 0 60 0 1 6 1 0.1 3 101 102\n");
    // All three go into the same editor, so the later ones land on a drawing that holds whatever
    // the earlier ones put there.
    insert(editor, "PLANT.RES", input);
    insert(editor, "OTHER.PAR", normal);
    insert(editor, "OTHER.DRA", normal);
}

void fuzz_tools(std::string_view input) {
    const auto [drawing, settings, line] = files_of<3>(input);
    std::vector<std::string> numbers;
    std::istringstream words(line);
    for (std::string word; words >> word;) numbers.push_back(word);
    // Adds at most the given count of numbers after the fixed arguments. The line "200 10 20 2"
    // gives wpplot all four, hpplot 200 10 20, dgnmaker 200 10 and scrmaker 200.
    const auto with_numbers = [&](std::vector<std::string> arguments, std::size_t most) {
        std::copy_n(numbers.begin(), std::min(most, numbers.size()), std::back_inserter(arguments));
        return arguments;
    };

    const TempFolder folder;
    folder.write("PLANT.DRA", drawing);
    folder.write("MOXTEN.ENV", drawing);
    folder.write("scrmaker.ini", settings);
    folder.write("SEED.DGS", "seed");
    run_tool(wpplot_main, folder, with_numbers({"PLANT.DRA"}, 4));
    run_tool(hpplot_main, folder, with_numbers({"PLANT.DRA"}, 3));
    run_tool(script_converter_main, folder, with_numbers({"PLANT"}, 1));
    run_tool(design_converter_main, folder, with_numbers({"PLANT", "SEED.DGS", "4"}, 2));
    run_tool(convert_text_to_part, folder, {"PLANT.DRA"});
    // Read after the last run, so that it catches a change by any of the five.
    if (folder.read("PLANT.DRA") != drawing) throw Fault("a tool has changed its input");
}

}  // namespace moxten
