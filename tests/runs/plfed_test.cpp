/*
 * Runs the built editor as a separate process in a folder of its own and judges it from outside,
 * by its exit code, its output streams and the files it leaves. Where the editor has to be worked,
 * a macro file in the folder of the drawing supplies the keys and clicks.
 */
#include <gmock/gmock.h>

#include "support/run_program.h"
#include "support/temp_folder.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

ProgramRun run_unattended(const TempFolder& folder, std::string_view macro) {
    folder.write("ALT-K.MAC", macro);
    return run_program(folder.path(), {built_program("plfed"), "-sK", "plant"}, {"SDL_VIDEODRIVER=dummy"});
}

TEST(Plfed, DrawsAndSavesUnattended) {
    const TempFolder folder;
    // The pointer goes from 20 20 to 100 20, and two pixels make one unit of the drawing here: 20
    // / 2 = 10 and 100 / 2 = 50 are the ends of the saved line.
    const ProgramRun run = run_unattended(
        folder, "[AbsMove 20 20 0][LMB][RelMove 80 0 0][MMB]\n[MenubarQ 0][MMB]U[Enter]E[Enter]\n");
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(item_records(folder.read("PLANT.DRA")), "L 10 10 50 10 1 6 1 0.1 3 101 102\n");
}

TEST(Plfed, WorksInTheFolderOfTheDrawing) {
    const TempFolder folder;
    folder.write("sub/ALT-K.MAC",
                 "[AbsMove 20 20 0][LMB][RelMove 80 0 0][MMB]\n[MenubarQ 0][MMB]U[Enter]E[Enter]\n");
    const std::string plfed = built_program("plfed");
    const ProgramRun run = run_program(folder.path(), {plfed, "-sK", "sub/plant"}, {"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_EQ(item_records(folder.read("sub/PLANT.DRA")), "L 10 10 50 10 1 6 1 0.1 3 101 102\n");
    // The program was started in this folder but found its macro and saved its drawing in sub, so
    // nothing new may appear here.
    EXPECT_THAT(folder.names(), ElementsAre("sub"));

    const ProgramRun lost = run_program(folder.path(), {plfed, "nowhere/plant"}, {"SDL_VIDEODRIVER=dummy"});
    EXPECT_EQ(lost.exit_code, 1);
    EXPECT_EQ(lost.errors, "plfed: cannot enter the folder nowhere\n");
    EXPECT_THAT(folder.names(), ElementsAre("sub"));
}

TEST(Plfed, EndsWhenAnUnattendedRunWaitsForInput) {
    const TempFolder folder;
    // The macro ends in the middle of quitting, with nobody there to answer; the program has to
    // give up with code 2 instead of waiting on.
    const ProgramRun run = run_unattended(folder, "[AbsMove 20 20 0][MMB]Q");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_THAT(run.errors, HasSubstr("waiting for input"));
    EXPECT_THAT(folder.names(), ElementsAre("ALT-K.MAC"));
}

TEST(Plfed, PrintsItsHelpWithoutADisplay) {
    const TempFolder folder;
    // The empty environment keeps the DISPLAY of the tester's own session from reaching the
    // editor.
    const ProgramRun run = run_program(folder.path(), {"env", "-i", built_program("plfed"), "plant"});
    EXPECT_EQ(run.exit_code, 0) << run.errors;
    EXPECT_THAT(run.output, StartsWith("\n\t!!!  Unable to initialize graphics display device  !!!\n"));
}

TEST(Plfed, RefusesAnUnknownOption) {
    const TempFolder folder;
    const ProgramRun run = run_program(folder.path(), {built_program("plfed"), "-M", "-x", "-y"});
    EXPECT_EQ(run.exit_code, 1);
    // The first unknown option ends the run, so y is not named.
    EXPECT_EQ(run.output, "*** unknown option 'x' ***\n");
}

}  // namespace
}  // namespace moxten
