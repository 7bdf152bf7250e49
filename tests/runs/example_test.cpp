// What examples/ holds: the plant, its results and the part library.
#include <filesystem>
#include <sstream>

#include "support/run_program.h"
#include "support/test_drawing.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

const std::string examples = MOXTEN_SOURCE_DIR "/examples/";

// The tests save drawings and write results, so they work on a copy and leave the source folder as
// it was.
void copy_examples(const TempFolder& folder) {
    std::filesystem::copy(examples, folder.path(), std::filesystem::copy_options::recursive);
}

struct ExampleEditor {
    // The folder belongs to the editor's host, so the files can be copied in only after the editor
    // has been built. A test must not expect them any earlier than this constructor's end.
    explicit ExampleEditor(std::string_view name = "PLANT.DRA") : editor({}, name) {
        copy_examples(editor.host.folder);
    }

    TestEditor editor;
};

// The place and look of each result, "T x y height ... 4", as an input file asks for it or a results file has
// it.
std::vector<std::string> result_labels(std::string_view file) {
    std::vector<std::string> labels;
    for (const std::string_view line : split_lines(file)) {
        const std::size_t start = line.find("T  ");
        // The number 210 is the answer that the results test gives when it creates the input file.
        // A line with this ending must also hold the opening T, or substr throws. What follows the
        // cut is left out, so an input file and a results file can be compared by place and look
        // alone.
        const std::size_t end = line.find(" 210 4");
        if (end != std::string_view::npos) labels.emplace_back(line.substr(start, end - start));
    }
    return labels;
}

// Amounts of one stream. The fibre is worked out from the shown total and consistency, so that
// both can be added and subtracted between streams; consistencies themselves could not.
struct Flow {
    double total = 0.0;
    double fibre = 0.0;
};

// The result that the drawing shows in the line below a stream's name.
Flow shown_below(TestEditor& editor, std::string_view name) {
    std::vector<TextRecord> texts;
    for (const DrawItem& item : editor.drawing().elements.items)
        texts.insert(texts.end(), item.texts.begin(), item.texts.end());
    const auto named = std::ranges::find(texts, name, &TextRecord::text);
    const auto result = std::ranges::find_if(texts, [&](const TextRecord& text) {
        // The test for a found name comes first because the next line reads through it. A missing
        // name thus matches no result and ends in the same exception as a missing result.
        return named != texts.end() && text.tag_type == TagType::RESULTS &&
               within(text.label.position, Point(named->label.position) + Point{0.0, -4.5}, 0.1);
    });
    if (result == texts.end()) throw std::runtime_error("no result at " + std::string(name));

    double flow = 0.0;
    double consistency = 0.0;
    char slash = 0;
    // The text is read as a flow, a slash and a consistency in percent. For example, 200 / 3 gives
    // a total of 200 and a fibre of 200 * 3 / 100 = 6.
    std::istringstream(result->text) >> flow >> slash >> consistency;
    return {flow, flow * consistency / 100.0};
}

TEST(Example, OpensWithoutAQuestionAndIsSavedAsItIs) {
    ExampleEditor example;
    TestEditor& editor = example.editor;
    EXPECT_THAT(editor.log(), Each(Not(StartsWith("popup"))));
    // Opening and saving must give back the same bytes, so a change in how records are written
    // shows up here even if the drawing would look the same.
    EXPECT_EQ(editor.type("VQ").quit_and_save(), read_file(examples + "PLANT.DRA"));
    EXPECT_TRUE(editor.host.folder.has("BACKUP.DRA"));
}

TEST(Example, WithoutADisplayItsInputFileIsShownAndTheUsersChangesAreKept) {
    const TempFolder folder;
    // Both runs use the same folder. The first makes the working copy there, and the second has to
    // find it again, which is why the first must succeed before the test goes on.
    const auto run = [&] {
        return run_program(folder.path(),
                           {MOXTEN_SOURCE_DIR "/scripts/run-example", built_program("plfed"), "copy"},
                           {"DISPLAY=", "WAYLAND_DISPLAY="});
    };
    const ProgramRun first = run();
    ASSERT_EQ(first.exit_code, 0) << first.errors;
    EXPECT_THAT(first.output, StartsWith("There is no display"));
    EXPECT_THAT(first.output, EndsWith("ENDREPGEN\n\nDEVICE NARROW\nRUN\n"));
    EXPECT_THAT(first.output,
                HasSubstr("\nV-102             DILUTION          TO T-101             DILUTION\n"));
    EXPECT_THAT(first.output, HasSubstr("\nSET       [ P-101 OUT CONSISTENCY ] = 1.5\n"));
    EXPECT_THAT(first.output, Not(HasSubstr("GENUNIT")));

    // The line is put in front of the working copy, not the source. Seeing it in the next run's
    // output shows that the script did not copy the example over the user's file again.
    folder.write("copy/PLANT.DRA", "TT <changed\n" + folder.read("copy/PLANT.DRA"));
    EXPECT_THAT(run().output, HasSubstr("\n<changed\nTITLE PLANT\n"));
}

TEST(Example, ResultsComeBackBesideTheirStreamsAndBalance) {
    ExampleEditor example;
    TestEditor& editor = example.editor;
    const TempFolder& folder = editor.host.folder;
    editor.type("Q").choose("Create NORVAKE").answer("210").choose("Return to drawing");
    EXPECT_THAT(result_labels(folder.read("PLANT.RES")), SizeIs(15));
    // Each result comes back at the place and in the look that the input file asked for, and in
    // the same order.
    EXPECT_EQ(result_labels(folder.read("PLANT.RES")), result_labels(folder.read("PLANT.DAT")));

    // The log is cleared so that the check below concerns the insertion and not the steps before
    // it.
    editor.clear_log().type("I").choose("PLANT.RES").type("P");
    EXPECT_THAT(editor.log(), Each(Not(HasSubstr("acknowledge"))));
    // Starts as the inflow; the loop takes the outlets away, so what is left should be zero for
    // the total and for the fibre. The tolerances leave room for figures that are read from the
    // drawn text.
    Flow left = shown_below(editor, "FROM PULP MILL");
    EXPECT_EQ(left.total, 250.0);
    for (const char* outlet : {"THICK STOCK", "TO REJECTS", "TO EFFLUENT"}) {
        left.total -= shown_below(editor, outlet).total;
        left.fibre -= shown_below(editor, outlet).fibre;
    }
    EXPECT_NEAR(left.total, 0.0, 0.15);
    EXPECT_NEAR(left.fibre, 0.0, 0.02);

    // Inserting has rewritten the results file.
    ExampleEditor again;
    // A fresh drawing receives the rewritten file. Equal items mean that a results file can be
    // inserted again after it has been used once.
    again.editor.file("PLANT.RES", folder.read("PLANT.RES")).type("I").choose("PLANT.RES").type("P");
    EXPECT_EQ(again.editor.items(), editor.items());
}

TEST(Example, EveryUnitOfTheLibraryJoinsTheStreamsAtItsInletAndOutlet) {
    for (const auto& [part, keyword] : {std::pair{"PUMP.PAR", "PUMP"},
                                        {"VALVE.PAR", "VALVE"},
                                        {"TANK.PAR", "TANK"},
                                        {"SCREEN.PAR", "SEPARATOR"},
                                        {"EXCHANGR.PAR", "EXCHANGER"}}) {
        SCOPED_TRACE(part);
        ExampleEditor example("NEW.DRA");
        TestEditor& editor = example.editor;
        // The order matters: a stream is drawn to (80, 100), the part is inserted there, and the
        // next click carries the stream on to (160, 100). The unit must end up with one inlet and
        // one outlet from these two streams.
        editor.left({40, 100}).middle({80, 100});
        editor.type("I").choose("Equipment").choose(part).type("P").answer("U-1").answer("").type("Q");
        editor.middle({160, 100});

        EXPECT_THAT(editor.log(), Each(Not(HasSubstr("acknowledge"))));
        EXPECT_EQ(editor.beeps(), 0);
        const UnitPolygon* unit = nullptr;
        for (const DrawItem& item : editor.drawing().elements.items)
            if (const auto* polygon = item.get_if<UnitPolygon>()) unit = polygon;
        // An assertion and not an expectation, because the lines below read through the pointer.
        // It points into the drawing, which must not change in the meantime.
        ASSERT_NE(unit, nullptr);
        EXPECT_THAT(unit->inlets, SizeIs(1));
        EXPECT_THAT(unit->outlets, SizeIs(1));
        EXPECT_THAT(editor.items(), HasSubstr(formatted(" 8 5 %s\n", keyword)));
    }
}

TEST(Example, TheValveTurnsAlongAStreamAndTakesThePlaceOfAPieceOfIt) {
    ExampleEditor example("NEW.DRA");
    TestEditor& editor = example.editor;
    editor.type("I").choose("Equipment").choose("A4.BOR");
    // The stream runs down from y = 150 to y = 90, and the last click picks y = 126 on it as the
    // place for the valve.
    editor.left({60, 150}).middle({60, 90}).left({60, 126});
    editor.type("I").choose("Equipment").choose("VALVE.PAR").type("P").answer("V-1").answer("").type("Q");

    EXPECT_THAT(editor.log(), Each(Not(HasSubstr("acknowledge"))));
    const std::string items = editor.items();
    // The valve takes the ten millimetres from 126 to 116, leaving a piece of stream on either
    // side. The border's line is looked for as well, since it was inserted first and must survive.
    for (const char* record : {"LN 5 5 292 5 ", "L 60 150 60 126 ", "L 60 116 60 90 "})
        EXPECT_THAT(split_lines(items), Contains(StartsWith(record)));
    // No stream may start at y = 126 any more, or the old line would still run through the valve.
    EXPECT_THAT(items, Not(HasSubstr("L 60 126 ")));
}

TEST(Example, TheConvertersTakeIt) {
    const TempFolder folder;
    copy_examples(folder);
    // The first pair spells out its type and the others take it over. The pairs are copied into
    // the loop because the command is changed below.
    for (auto [command, output] : {std::pair<std::vector<std::string>, std::string>{{"hpplot"}, "PLANT.HP"},
                                   {{"wpplot"}, "PLANT.WP"},
                                   {{"scrmaker"}, "PLANT.SCR"},
                                   {{"dgnmaker", "/usr/share/gdal/seed_2d.dgn", "2048"}, "PLANT.DGN"}}) {
        command.front() = built_program(command.front());
        // The drawing goes directly after the program, before its other arguments: dgnmaker gets
        // PLANT.DRA, then the seed file, then 2048.
        command.insert(command.begin() + 1, "PLANT.DRA");
        const ProgramRun run = run_program(folder.path(), command);
        EXPECT_EQ(run.exit_code, 0) << output;
        // A converter may skip a record it does not know and still exit with 0, so its messages
        // are searched too.
        EXPECT_THAT(run.output + run.errors, Not(testing::ContainsRegex("[Uu]nrecognized|found no end")));
        EXPECT_THAT(folder.read(output), HasSubstr("RECOVERED")) << output;
    }
}

}  // namespace
}  // namespace moxten
