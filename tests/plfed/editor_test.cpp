/*
 * Takes the editor from its command line or a typed name through loading, drawing and saving to
 * its exit code, on a test host whose files lie in a temporary folder. Tests lay out files,
 * arguments and variables first, then send keys, mouse actions and menu choices, and compare the
 * drawing's text, messages and files. Those that call run_editor see a whole run with its exit
 * code and output, while finish goes straight from start-up to the shutdown step.
 */
#include "plfed/editor.h"

#include <filesystem>
#include <tuple>

#include "plfed/shutdown.h"
#include "plfed/start_up.h"
#include "support/plant_text.h"
#include "support/scoped_variable.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Written just as items() gives it back, so the same text serves as file contents and as expected
// result.
constexpr std::string_view one_stream = "L 10 10 50 10 1 6 1 0.1 3 101 102\n";
const std::string specified =
    plant::water() + plant::spec("WATER", {150, 100}, 5) + plant::stream({100, 100}, {200, 100}, 101);

// Compares the directories themselves, not their spelling, so a symbolic link in the temporary
// path does no harm.
bool works_in(TestEditor& editor, const std::string& folder) {
    return std::filesystem::equivalent(editor.host.files().current_directory().value(), folder);
}

// Everything up to the last backslash is dropped first, and what is left is split at its last
// slash. So "sub/x\plant" becomes "plant" with no folder, while "x\sub/plant" becomes "sub/plant"
// and enters sub. The name is put in capitals and cut to 8 characters before .DRA:
// "verylongname.dra" gives VERYLONG.DRA. A folder is found whatever its case, as SUB shows.
TEST(StartUp, TheLastPlainArgumentNamesTheDrawingInTheFolderInFrontOfIt) {
    const std::string long_folder(40, 'f');
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"\\WORK\\plant", "", "PLANT.DRA"},
        {"sub/x\\plant", "", "PLANT.DRA"},
        {"x\\sub/plant", "sub", "PLANT.DRA"},
        {"sub/plant.dra", "sub", "PLANT.DRA"},
        {"SUB/plant", "sub", "PLANT.DRA"},
        {"./d", "", "D.DRA"},
        {"sub/verylongname.dra", "sub", "VERYLONG.DRA"},
        {long_folder + "/plant", long_folder, "PLANT.DRA"},
        {"/plant", "/", "PLANT.DRA"}};  // only looked at: nothing is written before a save
    for (const auto& [given, folder, name] : cases) {
        TestEditor editor;
        editor.host.folder.write("sub/keep", "");
        editor.host.folder.write(long_folder + "/keep", "");
        // The folder nowhere does not exist, so entering it for the first argument would end the
        // editor. The option at the end must not count as the name.
        editor.arguments = {"nowhere/first", given, "-E"};
        EXPECT_EQ(editor.shell().messages.title(), name + " (new)") << given;
        // The root is compared as it stands, since folder.path() would look for it below the
        // temporary folder.
        EXPECT_TRUE(works_in(editor, folder == "/" ? folder : editor.host.folder.path(folder))) << given;
        EXPECT_FALSE(editor.shell().device.fonts.loaded());
    }
}

// Both folders hold settings, an environment file, a macro and a part, all different, so that
// reading any of them from the outer folder shows in one of the checks.
TEST(StartUp, ADrawingInAFolderIsEditedThereAsIfTheEditorHadStartedThere) {
    TestEditor editor;
    editor.arguments = {"-sK", "sub/plant"};
    editor.file("MOXTEN.INI", "COLOR 2 100 0 0\n").file("MOXTEN.ENV", "LN 1 1 2 2 1 1 1 0.1 0\n");
    editor.file("ALT-K.MAC", "Q").file("A.PAR", "");
    editor.file("sub/MOXTEN.INI", "COLOR 2 0 0 100\n").file("sub/MOXTEN.ENV", one_stream);
    editor.file("sub/ALT-K.MAC", "[AbsMove 40 0 0][LMB][RelMove 40 0 0][MMB]").file("sub/B.PAR", "");

    // The first line comes from sub/MOXTEN.ENV and the second from the macro in sub. Two screen
    // pixels make one drawing unit, so moving to 40 and then 40 further gives 20 and 40. The new
    // stream's numbers go on from 102.
    EXPECT_EQ(editor.items(), std::string(one_stream) + "L 20 0 40 0 1 6 1 0.1 3 103 104\n");
    EXPECT_EQ(editor.screen().palette()[2], 0x0000FFU);
    EXPECT_EQ(editor.shell().state.local_files, std::vector<std::string>{"B.PAR"});
    EXPECT_EQ(editor.shell().messages.title(), "PLANT.DRA (new)");
    const std::string saved = editor.quit_and_save();
    EXPECT_EQ(editor.host.folder.read("sub/PLANT.DRA"), saved);
    // A new drawing has no earlier file to keep as a backup.
    EXPECT_FALSE(editor.host.folder.has("sub/BACKUP.DRA"));
    EXPECT_THAT(editor.host.folder.names(),
                ElementsAre("A.PAR", "ALT-K.MAC", "MOXTEN.ENV", "MOXTEN.INI", "sub"));
}

TEST(StartUp, ADrawingInAFolderKeepsItsBackupPlotInputFileAndBatchFileThere) {
    TestEditor editor("TT TITLE ?\n" + specified, "sub/plant.dra");
    editor.host.variables["NVDIR"] = "NV";
    editor.type("Q").choose("Plot drawing").choose_value(2).choose_value('F');
    EXPECT_THAT(editor.log(), Contains("1: creating plot file: PLANT.PRN"));

    editor.type("VQ").type("Q").choose("UPDATE file").choose("Create NORVAKE input file");
    editor.choose("Execute NORVAKE");
    EXPECT_EQ(editor.exit_code(), 1);
    const TempFolder& folder = editor.host.folder;
    EXPECT_THAT(folder.names(), ElementsAre("sub"));
    // The backup holds the text as it was before the update.
    EXPECT_EQ(folder.read("sub/BACKUP.DRA"), "TT TITLE ?\n" + specified);
    EXPECT_TRUE(folder.has("sub/PLANT.PRN"));
    // The question mark in the drawing's title line has become the drawing's name.
    EXPECT_THAT(folder.read("sub/PLANT.DAT"), StartsWith("TITLE PLANT\n"));
    // The working directory is reported with its links resolved, so the expected path has to be
    // resolved too.
    const std::string sub = std::filesystem::canonical(folder.path("sub"));
    EXPECT_EQ(folder.read("sub/norvake.bat"), "runnorv PLANT " + sub);
    EXPECT_EQ(editor.host.output, "To run NORVAKE with " + sub + "\\PLANT.DAT type NORVAKE\n");
}

// The folder fails in the same way from both sources: exit code 1, one line on the error output,
// graphics mode left and nothing written.
TEST(Program, AFolderThatIsNotThereEndsTheEditor) {
    // Named on the command line or typed at the start; "file" is a file.
    for (const bool typed : {false, true}) {
        TestHost host;
        host.folder.write("file", "");
        std::vector<std::string> arguments = {"file/plant"};
        if (typed) {
            arguments.clear();
            host.type("file/plant\r");
        }
        EXPECT_EQ(run_editor(host, arguments), 1);
        EXPECT_EQ(host.errors, "plfed: cannot enter the folder file\n");
        EXPECT_FALSE(host.in_graphics_mode());
        EXPECT_THAT(host.folder.names(), ElementsAre("file"));
    }
}

TEST(StartUp, ATypedNameWithAFolderWorksInThatFolder) {
    TestEditor editor;
    editor.file("sub/PLANT.DRA", one_stream).arguments.clear();
    EXPECT_EQ(editor.answer("sub/plant").items(), one_stream);
    EXPECT_TRUE(works_in(editor, editor.host.folder.path("sub")));
    EXPECT_THAT(editor.log(), Contains("2: MOXTEN - Existing drawing: PLANT.DRA"));

    TestEditor asked;
    // An argument that ends in a slash gives a folder but no name. The editor still asks, and
    // looks for the answer in that folder.
    asked.file("sub/PLANT.DRA", one_stream).arguments = {"sub/"};
    EXPECT_EQ(asked.message(1), "Enter the drawing file name: ");
    EXPECT_EQ(asked.answer("plant").items(), one_stream);
}

TEST(StartUp, AsksForTheNameWhenThereIsNone) {
    TestEditor editor(one_stream);
    editor.arguments.clear();
    EXPECT_EQ(editor.message(1), "Enter the drawing file name: ");
    EXPECT_EQ(editor.answer("plant").items(), one_stream);
    EXPECT_THAT(editor.log(), Contains("2: MOXTEN - Existing drawing: PLANT.DRA"));
    EXPECT_EQ(editor.shell().messages.title(), "PLANT.DRA");
    EXPECT_DOUBLE_EQ(editor.drawing().view.tolerance, 0.75);
    // Loading is not a change. Otherwise leaving at once would offer to update the file.
    EXPECT_FALSE(editor.drawing().drawing_changed);
}

// The file is written here in small letters and elsewhere in capitals, and is found either way.
TEST(StartUp, ANewDrawingStartsAsTheEnvironmentFile) {
    EXPECT_EQ(TestEditor().file("moxten.env", one_stream).items(), one_stream);
}

// The message halts loading until it is acknowledged. Then only the bad line is skipped and the
// stream after it is still read.
TEST(StartUp, LoadingWaitsAtALineThatIsNotUnderstood) {
    TestEditor editor("XY 1\n" + std::string(one_stream));
    EXPECT_THAT(editor.popup(), HasSubstr("Unrecognized line in input file: XY 1"));
    EXPECT_EQ(editor.status(), "loading");
    EXPECT_EQ(editor.acknowledge().items(), one_stream);
}

// Running out of memory gives a message to acknowledge. The drawing keeps its name but none of its
// items.
TEST(StartUp, ADrawingThatDoesNotFitStaysEmpty) {
    TestEditor editor(one_stream);
    editor.host.memory = 10;
    EXPECT_EQ(editor.acknowledge().items(), "");
    EXPECT_EQ(editor.shell().state.drawing_name, "PLANT.DRA");
}

TEST(StartUp, TheSettingsAndTheLocalFilesTakeEffect) {
    TestEditor editor;
    editor.file("MOXTEN.INI", "0.4 18\nPARTS_LIBRARY PIPES p/\nPARTS_LIBRARY TANKS t/\nCOLOR 2 0 0 100\n");
    editor.file("A.PAR", "").file("B.RES", "");
    EXPECT_EQ(editor.screen().size(), (PixelSize{640, 480}));
    EXPECT_EQ(editor.screen().palette()[2], 0x0000FFU);
    EXPECT_DOUBLE_EQ(editor.drawing().view.drawing_scale, 1.25);
    // The drawing scale does not enter here: screen positions are halved, as they are in the tests
    // without a settings file.
    EXPECT_EQ(editor.drawing().view.to_world(10, 20), (Point{5, 10}));

    // Joins the menu into one string, with a value after each item that can be chosen, so that
    // headings, order and values are checked together. Libraries count down from -2 and local
    // parts up from 1, with the .RES file ahead of the .PAR file.
    std::string parts;
    for (const MenuItem& item : editor.shell().state.menus.parts_menu.items) {
        parts += item.text + (item.choosable() ? "=" + std::to_string(item.value) : "") + "|";
    }
    EXPECT_EQ(
        parts,
        "library parts:|PIPES        ->=-2|TANKS        ->=-3|local parts:|B.RES=1|A.PAR=2|other action:|"
        "type in name=-999|cancel=0|");
    EXPECT_TRUE(editor.shell().state.menus.execute_menu.items[0].disabled);
}

// The 8 sets the step in screen pixels. One step up is 8 pixels or 4 units, and five to the right
// are 40 pixels or 20 units, which gives the line from (0, 4) to (20, 4). The mouse move to (100,
// 100) between the two function keys must have no effect, because -m turns the mouse off.
TEST(StartUp, WithoutTheMouseTheKeysDraw) {
    TestEditor editor;
    editor.arguments.emplace_back("-m");
    editor.type("8").press(scan_code::up).press(scan_code::f1).press(scan_code::right, 5);
    editor.move_to({100, 100}).press(scan_code::f1 + 1);
    EXPECT_EQ(editor.items(), "L 0 4 20 4 1 6 1 0.1 3 101 102\n");
    EXPECT_EQ(editor.host.output, "\n Mouse driver not loaded \n");
}

TEST(Program, TheCommandLineMacroAlsoAnswersStartUpsOwnMessages) {
    TestHost host;
    host.folder.write("ALT-K.MAC", "P[Enter]");
    // Set only after the host exists, since the host's own temporary folder is made below TMPDIR.
    // The missing folder gives start-up something to report, and with no keys typed, the macro has
    // to answer it.
    const ScopedVariable nowhere("TMPDIR", host.folder.path("missing"));
    EXPECT_EQ(run_editor(host, std::vector<std::string>{"-sK", "plant"}), 0);
    EXPECT_EQ(host.bells, 1);
    EXPECT_FALSE(host.in_graphics_mode());
    EXPECT_THAT(host.folder.names(), ElementsAre("ALT-K.MAC"));
}

// ALT-A.MAC is found beside the settings although they name lib/ for macros, while the ALT-B it
// calls is read from lib/. The first macro also types the drawing's name, so it is already running
// when start-up asks for it.
TEST(StartUp, TheCommandLineMacroLiesInTheCurrentDirectoryAndItsOwnInTheLibrary) {
    TestEditor editor;
    editor.arguments = {"-sa"};
    editor.file("MOXTEN.INI", "MACROS_LIBRARY lib/").file("ALT-A.MAC", "new[Enter][AltB]");
    editor.file("lib/ALT-B.MAC", "[AbsMove 40 0 0][MMB]");
    EXPECT_EQ(editor.items(), "L 0 0 20 0 1 6 1 0.1 3 101 102\n");
    EXPECT_EQ(editor.shell().state.drawing_name, "NEW.DRA");
}

TEST(MainLoop, OnlyChangedWorkMeetsTheUpdateMenu) {
    TestEditor editor(one_stream);
    EXPECT_THAT(editor.word("Quit").popup(), StartsWith("Create NORVAKE input file"));
    EXPECT_EQ(editor.message(3), "use <middle mouse> to select menu item");
    // The middle button draws, and this change is what puts "UPDATE file" at the head of the menu
    // the next time.
    editor.choose("Plot drawing").choose("Return to drawing").middle({90, 90});
    // Closing the window leads to the same menu as Quit instead of dropping the changed drawing.
    EXPECT_THAT(editor.close_window().close_window().popup(), StartsWith("UPDATE file"));
    EXPECT_EQ(editor.choose("Return to drawing").status(), "process 0");

    editor.type("Q").choose("QUIT without updating");
    EXPECT_EQ(editor.exit_code(), 0);
    EXPECT_FALSE(editor.host.in_graphics_mode());
    EXPECT_EQ(editor.host.folder.read("PLANT.DRA"), one_stream);
}

// Each string of keys leaves the editor at a different point, such as in a half-typed number.
// Three closings must be enough to reach the menu from any of them, without taking the unfinished
// entry as an answer.
TEST(MainLoop, ClosingTheWindowGetsOutOfQuestionsAndChangesNothing) {
    for (const char* keys : {"ZS1.7\rQ", "ZS12", "VF1", "It\rname", "\v"}) {
        TestEditor editor(one_stream);
        editor.middle({90, 90}).type(keys);
        const std::string drawn = editor.items();
        const double scale = editor.drawing().view.drawing_scale;
        for (int tries = 0; tries < 3; ++tries) editor.close_window();
        EXPECT_THAT(editor.popup(), StartsWith("UPDATE file")) << keys;
        // Closing at the question for a file name cancels the save: the editor goes on running and
        // no file named after the x appears.
        EXPECT_FALSE(editor.choose("SAVE").type("x").close_window().returned());
        EXPECT_EQ(editor.items(), drawn);
        EXPECT_EQ(editor.drawing().view.drawing_scale, scale);
        EXPECT_THAT(editor.host.folder.names(), ElementsAre("PLANT.DRA"));
    }
}

// The commands after the question would draw a line. The menu does not begin with "UPDATE file",
// so nothing was drawn and the rest of the macro was dropped with the question.
TEST(MainLoop, ClosingTheWindowStopsAMacroThatAsks) {
    for (const std::string question : {"[PAUSE]", "[ASKPOINT 1 2 a]", "[ASKNUMBER 1 a]", "[ASKSWITCH 1 a]"}) {
        TestEditor editor;
        editor.macro(question + "[AbsMove 40 0 0][MMB]").close_window().close_window();
        EXPECT_THAT(editor.popup(), StartsWith("Create NORVAKE input file")) << question;
    }
}

// No Enter follows "pla", so the name is never completed. Closing is an ordinary end with exit
// code 0.
TEST(Program, ClosingTheWindowInsteadOfNamingADrawingEndsIt) {
    TestHost host;
    host.type("pla").close_window();
    EXPECT_EQ(run_editor(host, {}), 0);
    EXPECT_FALSE(host.in_graphics_mode());
}

TEST(MainLoop, LeavingEndsARecording) {
    TestEditor editor;
    editor.type("\v").answer("").answer("").type("Q").choose("EXIT");
    // The character \v is Ctrl-K, which starts the recording. The keys used to leave belong to it:
    // Q for the menu, then E and Enter for the choice.
    EXPECT_EQ(editor.host.folder.read("ALT-K.MAC"), "QE[Enter]\n");
    EXPECT_FALSE(editor.shell().recorder.recording());
}

// The manager's status becomes the exit code unchanged, and the message goes to the ordinary
// output, not to the error output.
TEST(Program, AFailingMemoryManagerIsFatal) {
    TestHost host;
    host.expanded_memory().manager().status = 0x81;
    EXPECT_EQ(run_editor(host, std::vector<std::string>{"plant"}), 0x81);
    EXPECT_EQ(host.output, "\nEMM fatal error\n");
    EXPECT_EQ(host.errors, "");
    EXPECT_FALSE(host.in_graphics_mode());
}

// Skips the main loop and sets the data file's name by hand. The caller keeps the host, so files
// and output from one call are still there at the next.
int finish(TestHost& host, const std::string& data_file_name, ExitState exit_state) {
    const auto shell = initialize_program(host, {});
    shell->state.data_file_name = data_file_name;
    return finish_and_write_batch(*shell, exit_state);
}

TEST(Shutdown, TheBatchFileNeedsTheSimulatorAndTheUsersWish) {
    TestHost host;
    EXPECT_EQ(finish(host, "PLANT.DAT", ExitState::LEAVE_AND_WRITE_BATCH), 0);
    host.variables["NVDIR"] = "";
    EXPECT_EQ(finish(host, "PLANT.DAT", ExitState::LEAVE), 0);
    // Neither call so far may leave a file: the first had no NVDIR, the second did not ask for the
    // batch file.
    EXPECT_THAT(host.folder.names(), ElementsAre());

    const std::string directory = host.files().current_directory().value();
    // With both conditions met the exit code is 1, which goes with a written batch file. The
    // command takes the data file's name without .DAT.
    EXPECT_EQ(finish(host, "PLANT.DAT", ExitState::LEAVE_AND_WRITE_BATCH), 1);
    EXPECT_EQ(host.folder.read("norvake.bat"), "runnorv PLANT " + directory);
    EXPECT_EQ(host.output, "To run NORVAKE with " + directory + "\\PLANT.DAT type NORVAKE\n");
}

TEST(Shutdown, ALongDirectoryWithABlankIsOneArgument) {
    const TempFolder outer;
    const std::string deep = std::string(90, 'd') + " e";
    outer.write(deep + "/file", "");
    // Has to come before the host, whose folder is then made inside the deep one. That puts the
    // blank into the working directory, and the batch file must put quotes around it.
    const ScopedVariable place("TMPDIR", outer.path(deep).c_str());
    TestHost host;
    host.variables["NVDIR"] = "nv";
    EXPECT_EQ(finish(host, "PLANT", ExitState::LEAVE_AND_WRITE_BATCH), 1);
    EXPECT_EQ(host.folder.read("norvake.bat"), "runnorv PLANT \"" + host.folder.path() + "\"");
}

TEST(Shutdown, ANameCannotChangeTheBatchCommand) {
    TestHost host;
    host.variables["NVDIR"] = "nv";
    // Quotes would not tame these characters: each can end the quoted text or the line, or is
    // still expanded inside it. Such a name is refused, with exit code 0, a message and no file.
    for (const char* name : {"A\"B", "$(X)", "%X%", "A\nB", "`X`"}) {
        EXPECT_EQ(finish(host, name, ExitState::LEAVE_AND_WRITE_BATCH), 0) << name;
    }
    EXPECT_THAT(host.errors, HasSubstr("norvake.bat not written"));
    EXPECT_FALSE(host.folder.has("norvake.bat"));
    // For these names quotes are enough. Each call replaces the batch file, so its first line
    // carries the current name, and the slash after it begins the directory.
    for (const std::string name : {"A B", "A&B", "A;B", "A>B", ""}) {
        EXPECT_EQ(finish(host, name, ExitState::LEAVE_AND_WRITE_BATCH), 1);
        EXPECT_THAT(host.folder.read("norvake.bat"), StartsWith("runnorv \"" + name + "\" /"));
    }
}

}  // namespace
}  // namespace moxten
