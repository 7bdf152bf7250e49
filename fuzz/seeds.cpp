// Sound inputs for the fuzzers to start from.
#include <filesystem>

#include "fuzz/targets.h"
#include "support/plant_text.h"
#include "support/sample_sheet.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

using namespace plant;
using Seeds = std::vector<std::string>;

// Adds the text of each file under examples, at any depth, whose extension matches exactly,
// capitals included. The list is taken and given back by value, so calls can be nested to collect
// two extensions. A missing folder ends in a filesystem_error.
Seeds with_examples(std::string_view extension, Seeds seeds) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MOXTEN_SOURCE_DIR "/examples")) {
        if (entry.path().extension() == extension) seeds.push_back(read_file(entry.path()));
    }
    return seeds;
}

// The unit has one stream in and two out, and just its name changes from seed to seed.
std::string one_unit(std::string_view unit_name) {
    return water() + stream({20, 30}, {60, 30}, 101) + name("FEED") + unit({60, 20}) + name(unit_name) +
           stream({80, 30}, {120, 30}, 103) + stream({70, 40}, {70, 80}, 105) + name("VAP");
}

// The drawing, macro, results and tools seeds all use this plant, so a change here reaches four
// targets.
std::string specified_plant() {
    return "TT TITLE ?\n" + one_unit("FLASH") + spec("FLOW", {30, 30}, 100) + " A From the log book\n" +
           element("TEMPERATURE", {45, 30}, ControlKind::FREE) +
           term(SpecKind::EQUATE, "PRESSURE", 0, {90, 30}) + data(1, 2) +
           measurement("FLOW", 12.5, 1, {110, 30}) + tag(TagType::FORMAT, "FLOW") + "NA 7\nUN 3\n";
}

// Two files in one seed: fuzz_drawing cuts it at next_file and gives the second half to the
// generator as WASH.GRP. The name LOSS stands in both halves, in the drawing's specification and
// in the group's ratio.
std::string grouped_plant() {
    const std::string washer = unit({20, 0}) + name("WASH1") + tag(TagType::VARIABLE, "OWN");
    return water() + stream({0, 10}, {20, 10}, 101) + part("WASH.PAR", "A", washer) +
           stream({40, 10}, {60, 10}, 103) + spec("LOSS", {30, 0}, 2) + next_file +
           "GROUP ID=WASH\nBLOCK ID=WASHDATA\n NEW ID = \"DIL FACTOR\"\n RATIO ID=LOSS\n ENDBLOCK\n";
}

}  // namespace

Seeds drawing_seeds() {
    Seeds seeds = {std::string(sample_sheet()), specified_plant(), grouped_plant()};
    // FLASH is missing here because specified_plant has it already.
    for (const std::string_view unit_name : {"HEATER", "SPLITTER", "REACTOR", "TURBINE", "SEPARATOR"}) {
        seeds.push_back(one_unit(unit_name));
    }
    return with_examples(".DRA", with_examples(".ENV", seeds));
}

Seeds settings_seeds() {
    // One text has lines of bare numbers, the other lines that open with a keyword.
    return with_examples(".INI",
                         {"0.26 0\n1 100 0 0\n2 0 100 0\n",
                          "GRAPHICS_MODE 3\nLINE_STYLE 2 \"--  --  ----    \"\nGROUPS_LIBRARY GROUPS\\\n"
                          "MACROS_LIBRARY MACROS\\\nPARTS_LIBRARY pumps PARTS\\\n"
                          "LINE_MENU steam 2 3 11 0.5 3\n"});
}

Seeds macro_seeds() {
    // Nothing follows a next_file here, so this macro is played with an empty drawing, for which
    // start writes no PLANT.DRA.
    const std::string language =
        "[SetNumber 1 40][SetSwitch 2 A][Repeat 3]{[AddNumber 1 25][MulNumber 1 1.1][AbsMove ?1 90 "
        "200][MMB]}\n"
        "[Case 2 A]{[RelMove 0 40 0][MMB]}[Case 2 B]{[End]}[If X > 10]{[Display 2 far]}[Wait 50]\n"
        "[MenuBar R 0][MMB][AskNumber 3 pumps][Alt K]";
    Seeds seeds = {language};
    for (const std::string_view macro : {
             "P[AbsMove 300 200 0][MMB][RelMove 40 0 0][MMB][RelMove 0 40 0][MMB]CTANK[Enter]",
             "[AbsMove 80 60 0][LMB]IP[Enter][RelMove 9 9 0][MMB]P1[Enter]",
             "[AbsMove 200 60 0]T[MMB]HOT[Enter][MMB]",
             "[AbsMove 200 60 0]A[MMB][MMB][RelMove 0 20 0][MMB]",
             "AW[AbsMove 10 10 0][MMB][AbsMove 300 200 0][MMB]M[MMB][RelMove 30 0 0][MMB]",
             "D[AbsMove 90 60 0][MMB][MMB]QZS2[Enter]V[MMB]",
             "SNQC[AbsMove 200 200 0][MMB][RelMove 30 0 0][MMB]",
             "QC[Enter][Enter]210[Enter][MMB][MMB]",
             "QP[Enter]M[Enter]A[Enter]S[Enter]",
         }) {
        // The macro comes first and its drawing second, in the order in which fuzz_macro takes
        // them apart.
        seeds.push_back(std::string(macro) + next_file + specified_plant());
    }
    return with_examples(".MAC", seeds);
}

Seeds results_seeds() {
    // Parts and drawings belong here too, as fuzz_results inserts its input under those extensions
    // as well.
    return with_examples(
        ".RES", with_examples(".PAR", {" LN 0 0 0 0.001 1 0 0 0.1 0\n  T 10 20 2.5 2 0 2 210 4 >  .5/ 45.>\n",
                                       specified_plant(), std::string(sample_sheet())}));
}

Seeds tools_seeds() {
    const std::string settings =
        "LINE_THICKNESS 0.2 1 3\nPART PUMP BLOCK1 ATTRIBUTES\nFONT SIMPLEX\nLEFT_JUSTIFY 0.8 2\nRESCALE 2\n"
        "LINESTYLE 2 DASHED\nINVISIBLE 6\n";
    const std::string sheet(sample_sheet());
    // The first seed is a drawing alone, which leaves the settings and the numbers empty; the
    // second fills all three places. Its four numbers are as many as any of the tools is given.
    return with_examples(
        ".PAR", {sheet, sheet + next_file + settings + next_file + "200 10 20 2", specified_plant()});
}

}  // namespace moxten
