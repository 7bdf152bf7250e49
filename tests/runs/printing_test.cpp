/*
 * Has the editor plot a sheet in two ways through a fake lp, which stores what it is given, and
 * compares both results with the plot file.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/printout.h"
#include "support/run_program.h"
#include "support/sample_sheet.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

TEST(Printing, LpGetsTheBytesOfThePlotFileDirectlyAndFromTheSpooler) {
    const TempFolder folder;
    // A shell would split or expand this name if it were passed on without quotes.
    folder.write("A;B $C.DRA", std::string(sample_sheet()) + "S 0 0 0 0 100 70 0.961538\n");
    folder.write("bin/lp", "#!/bin/sh\nif [ $# = 2 ]; then cat >direct; else cat \"$3\" >spooled; fi\n");
    chmod(folder.path("bin/lp").c_str(), S_IRWXU);

    // The first plot of the printer menu is a 24-pin one.
    const std::string to_method_menu = "[MenubarQ 0][MMB]P[Enter]PP[Enter]";
    folder.write("ALT-K.MAC",
                 to_method_menu + "S[Enter]\n" + to_method_menu + "M[Enter]\n[MenubarQ 0][MMB]E[Enter]\n");
    // Only the first entry of PATH gets the folder in front, so the script hides the system's lp,
    // while cat is still found.
    const ProgramRun run = run_program(folder.path(), {built_program("plfed"), "-sK", "A;B $C"},
                                       {"SDL_VIDEODRIVER=dummy", "PATH=" + folder.path("bin:/usr/bin:/bin")});
    ASSERT_EQ(run.exit_code, 0) << run.errors;

    const std::string file = folder.read("A;B $C.PRN");
    // Equal files prove little if they are blank, hence the count of dots.
    EXPECT_GT(print_out(PrinterKind::TWENTY_FOUR_PIN, file).at(0).dots.size(), 10'000U);
    EXPECT_TRUE(folder.read("direct") == file);
    EXPECT_TRUE(folder.read("spooled") == file);
}

}  // namespace
}  // namespace moxten
