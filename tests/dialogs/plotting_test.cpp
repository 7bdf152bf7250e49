/*
 * Chooses entries in the plot menus of a TestEditor and looks at what reaches its host: the bytes
 * printed, the files in the folder and the names spooled. open_printer_menu and plot walk to the
 * common starting points, and expect_refusal checks what refused plots have in common. print_out
 * turns printed bytes back into sheets, so that paper and dots can be checked. The later tests set
 * limits on memory, disk and size, and close the window halfway.
 */
#include "dialogs/plotting.h"

#include "support/picture.h"
#include "support/printout.h"
#include "support/sample_sheet.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

constexpr std::string_view one_line = "LN 10 10 50 10 1 1 1 0.1 0\n";
constexpr int narrow_eight_pin = 2;

TestEditor& open_printer_menu(TestEditor& editor) {
    return editor.type("Q").choose("Plot drawing");
}

// Takes two menus in turn, first the printer and then the method, given by its letter.
TestEditor& plot(TestEditor& editor, char method) {
    return open_printer_menu(editor).choose_value(narrow_eight_pin).choose_value(method);
}

void expect_refusal(TestEditor& editor, const std::string& message) {
    EXPECT_EQ(editor.message(2), message);
    // The popup has to be read before acknowledge() closes it. The one file that may be left in
    // the folder is the drawing itself.
    EXPECT_THAT(editor.popup(), HasSubstr(message));
    EXPECT_EQ(editor.acknowledge().status(), "process 0");
    EXPECT_THAT(editor.host.folder.names(), testing::SizeIs(1));
    EXPECT_THAT(editor.host.spooled, IsEmpty());
}

TEST(Plotting, AllThreeMethodsDeliverTheSameBytes) {
    TestEditor editor(one_line);
    const TestHost& host = editor.host;
    plot(editor, 'D');
    EXPECT_THAT(editor.log(),
                IsSupersetOf({"1: Sending plot directly to PRN",
                              "3: Generating section: x between 0.0 & 486.0, y between 0.0 & 364.6"}));
    // Stops the test here if nothing was printed, because the lines below read the first print.
    ASSERT_EQ(host.printed.size(), 1U);
    EXPECT_GT(print_out(PrinterKind::NINE_PIN, host.printed[0]).at(0).dots.size(), 60U);
    EXPECT_FALSE(host.folder.has("PLANT.PRN"));

    EXPECT_THAT(plot(editor, 'F').log(), Contains("1: creating plot file: PLANT.PRN"));
    EXPECT_EQ(host.folder.read("PLANT.PRN"), host.printed[0]);
    EXPECT_THAT(host.spooled, IsEmpty());

    // Puts other content in the way, so that the comparison below proves that the file was written
    // anew and is not the one from method 'F'.
    host.folder.write("PLANT.PRN", "old");
    plot(editor, 'P');
    EXPECT_EQ(host.folder.read("PLANT.PRN"), host.printed.at(0));
    EXPECT_THAT(host.spooled, ElementsAre("PLANT.PRN"));
    // Still the one print of method 'D': neither the file nor the spooled plot went straight to
    // the printer.
    EXPECT_EQ(host.printed.size(), 1U);
}

TEST(Plotting, LeavesTheScreenTheViewAndTheDrawingAlone) {
    TestEditor editor(sample_sheet());
    const std::string records = editor.records();
    const Box window = editor.drawing().view.window;
    editor.run(run_printer_menu);
    // Taken while the menu is open. The screen to compare with is saved after a first visit to the
    // menu, so what such a visit itself changes does not count as a trace of the plot.
    const auto drawing_area = editor.shell().device.drawing_area_bounds();
    editor.choose("Return to drawing");
    const Screen before = editor.screen();

    editor.run(run_printer_menu).choose("Multiple page plot").choose("A4 297");
    EXPECT_EQ(editor.status(), "plotting");
    EXPECT_TRUE(editor.choose("Send directly").returned());
    EXPECT_EQ(print_out(PrinterKind::LASER, editor.host.printed.at(0)).at(0).paper_code, 26);

    EXPECT_TRUE(same_pixels(editor.screen(), before, drawing_area));
    EXPECT_EQ(editor.records(), records);
    EXPECT_EQ(editor.drawing().view.window, window);
    EXPECT_FALSE(editor.drawing().drawing_changed);
    // Plotting must hand the pen back to the screen, or later drawing would go elsewhere.
    EXPECT_EQ(editor.shell().pen.output_mode(), OUTPUT_SCREEN);
}

TEST(Plotting, AScreenPrintHasTheDrawingWithoutThePopupOrThePointer) {
    TestEditor editor(one_line);
    open_printer_menu(editor).choose_value('s');
    // The line is 40 mm long and gives 81 dots; a popup or a pointer in the print would change the
    // count.
    EXPECT_EQ(print_out(PrinterKind::TWENTY_FOUR_PIN, editor.host.printed.at(0)).at(0).dots.size(), 81U);
    EXPECT_THAT(editor.log(), IsSupersetOf({"3:   0.1 Percent complete.", "3:  99.3 Percent complete."}));
    EXPECT_EQ(editor.status(), "process 0");
}

TEST(Plotting, APrinterThatFailsIsReported) {
    for (const PrintResult result : {PrintResult::NO_PRINTER, PrintResult::FAILED}) {
        TestEditor editor(one_line);
        editor.host.print_result = result;
        // This also acknowledges the popup, after which the next line can open the menu again.
        expect_refusal(plot(editor, 'D'), "CANNOT access printer");
        expect_refusal(open_printer_menu(editor).choose_value('l'), "CANNOT access printer");
        EXPECT_EQ(plot(editor, 'P').message(2), "CANNOT access printer");
    }
}

TEST(Plotting, AFileThatCannotBeCompletedIsNeitherLeftNorSpooled) {
    TestEditor editor(one_line);
    open_printer_menu(editor).choose_value(narrow_eight_pin);
    {
        // The disk is full only within these braces: the plot meets the limit, and the checks
        // after it do not. They would find a half-written PLANT.PRN as a second file.
        const FullDisk full(100);
        editor.choose_value('P');
    }
    expect_refusal(editor, "CANNOT open file PLANT.PRN");
}

TEST(Plotting, NeverWritesOverTheDrawing) {
    TestEditor editor(one_line, "plant.prn");
    // The plot file is named in capitals, so it differs from the drawing only in case and still
    // has to be refused.
    expect_refusal(plot(editor, 'P'), "CANNOT open file PLANT.PRN");
    EXPECT_EQ(editor.host.folder.read("plant.prn"), one_line);
}

TEST(Plotting, ADrawingWithoutAStemPlotsToPlotPrn) {
    // A '.' in front is part of the stem, not its end.
    for (const auto& [name, plot_file] :
         {std::pair{".DRA", "PLOT.PRN"}, {".A.B", ".A.PRN"}, {"..DRA", "..PRN"}, {"A.B.C", "A.PRN"}}) {
        // Past the first character, the next '.' ends the stem: "..DRA" has the stem "." and
        // "A.B.C" the stem "A". ".DRA" has no second '.' and falls back to PLOT.
        TestEditor editor(one_line, name);
        EXPECT_TRUE(plot(editor, 'F').host.folder.has(plot_file)) << name;
    }
}

TEST(Plotting, NeedsMemoryForOneBand) {
    TestEditor editor(one_line);
    // Memory is cut only once the menu is open. The refusal then comes with the choice of the
    // printer, before a method is asked for.
    open_printer_menu(editor).host.memory = 959;
    EXPECT_EQ(editor.choose_value(narrow_eight_pin).beeps(), 1);
    expect_refusal(editor, "Insufficient Memory");
}

TEST(Plotting, ALongPlotIsLimitedOnlyByTheMemory) {
    // The view's 365 mm become 8 inches, so 59.5 m are 120 pages.
    TestEditor editor("LN 10 10 59500 10 1 1 1 0.1 0\n");
    const Sheet paper = print_out(PrinterKind::NINE_PIN, plot(editor, 'D').host.printed.at(0)).at(0);
    // The whole plot is one sheet of 120 * 11 = 1320 inches.
    EXPECT_EQ(paper.length, 120 * 11 * paper_units_per_inch);

    TestEditor starved("LN 10 360 9000 360 1 1 1 0.1 0\n");
    open_printer_menu(starved).host.memory = 200'000;
    // Here there is memory enough to get as far as the method, and the plot fails after that;
    // expect_refusal then checks that no plot file is left.
    starved.choose("Multiple page plot").choose("A4 297").choose_value('P');
    expect_refusal(starved, "Insufficient Memory");
}

TEST(Plotting, RefusesAPlotThatWouldNeverEnd) {
    // The size comes from an end point, from the place of a circle, and from a number that is no
    // coordinate. With 365 mm to 8 inches, 9e6 mm are about 197000 inches or 17900 pages, above
    // the limit of 10000.
    for (const char* text : {"LN 10 10 1e30 10 1 1 1 0.1 0\n", "CI 9e6 50 5 0 360 1 1 0 1 1\n",
                             "LN 10 10 10 50 2 1 1 1e20 0\n"}) {
        TestEditor editor(text);
        expect_refusal(open_printer_menu(editor).choose_value(narrow_eight_pin),
                       "CANNOT plot more than 10000 pages: zoom out");
    }
    TestEditor editor(std::string(one_line) + "S 0 0 0 0 -1e12 0 1.923077\n");
    open_printer_menu(editor).choose("Multiple page plot").choose("A3 297");
    // A multiple page plot is refused for its distance from the origin, as soon as the paper is
    // chosen.
    expect_refusal(editor, "CANNOT plot this far from the origin");
}

TEST(Plotting, ClosingTheWindowLeavesItsMenusWithoutAPlot) {
    TestEditor editor(one_line);
    editor.run(run_printer_menu).choose("Multiple page plot");
    // Closes the window in the menu of papers, and further down in that of methods; either way the
    // whole menu must return.
    EXPECT_TRUE(editor.close_window().returned());
    editor.run(run_printer_menu).choose_value(narrow_eight_pin);
    EXPECT_THAT(editor.popup(), StartsWith("Select plot printing method:"));
    EXPECT_TRUE(editor.close_window().returned());
    EXPECT_THAT(editor.host.printed, IsEmpty());
    EXPECT_THAT(editor.host.folder.names(), ElementsAre("PLANT.DRA"));
}

}  // namespace
}  // namespace moxten
