#include "plfed/editor.h"

#include "plfed/shutdown.h"
#include "plfed/start_up.h"
#include "support/scoped_variable.h"
#include "support/test_editor.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view one_stream = "L 10 10 50 10 1 6 1 0.1 3 101 102\n";

TEST(StartUp, TheLastPlainArgumentNamesTheDrawing) {
    const std::pair<std::string, std::string> cases[] = {
        {"\\WORK\\plant", "PLANT.DRA"}, {"a/b.dra", "A/B.DRA"}, {"verylongname.dra", "VERYLONG.DRA"}};
    for (const auto& [given, name] : cases) {
        TestEditor editor;
        editor.arguments = {"first", given, "-E"};
        EXPECT_EQ(editor.shell().messages.title(), name + " (new)");
        EXPECT_FALSE(editor.shell().device.fonts.loaded());
    }
}

TEST(StartUp, AsksForTheNameWhenThereIsNone) {
    TestEditor editor(one_stream);
    editor.arguments.clear();
    EXPECT_EQ(editor.message(1), "Enter the drawing file name: ");
    EXPECT_EQ(editor.answer("plant").items(), one_stream);
    EXPECT_THAT(editor.log(), Contains("2: MOXTEN - Existing drawing: PLANT.DRA"));
    EXPECT_EQ(editor.shell().messages.title(), "PLANT.DRA");
    EXPECT_DOUBLE_EQ(editor.drawing().view.tolerance, 0.75);
    EXPECT_FALSE(editor.drawing().drawing_changed);
}

TEST(StartUp, ANewDrawingStartsAsTheEnvironmentFile) {
    EXPECT_EQ(TestEditor().file("moxten.env", one_stream).items(), one_stream);
}

TEST(StartUp, LoadingWaitsAtALineThatIsNotUnderstood) {
    TestEditor editor("XY 1\n" + std::string(one_stream));
    EXPECT_THAT(editor.popup(), HasSubstr("Unrecognized line in input file: XY 1"));
    EXPECT_EQ(editor.status(), "loading");
    EXPECT_EQ(editor.acknowledge().items(), one_stream);
}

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
    EXPECT_EQ(editor.drawing().view.to_world(10, 20), (Point{5, 10}));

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
    const ScopedVariable nowhere("TMPDIR", host.folder.path("missing"));
    EXPECT_EQ(run_editor(host, std::vector<std::string>{"-sK", "plant"}), 0);
    EXPECT_EQ(host.bells, 1);
    EXPECT_FALSE(host.in_graphics_mode());
    EXPECT_THAT(host.folder.names(), ElementsAre("ALT-K.MAC"));
}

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
    editor.choose("Plot drawing").choose("Return to drawing").middle({90, 90});
    EXPECT_THAT(editor.close_window().close_window().popup(), StartsWith("UPDATE file"));
    EXPECT_EQ(editor.choose("Return to drawing").status(), "process 0");

    editor.type("Q").choose("QUIT without updating");
    EXPECT_EQ(editor.exit_code(), 0);
    EXPECT_FALSE(editor.host.in_graphics_mode());
    EXPECT_EQ(editor.host.folder.read("PLANT.DRA"), one_stream);
}

TEST(MainLoop, ClosingTheWindowGetsOutOfQuestionsAndChangesNothing) {
    for (const char* keys : {"ZS1.7\rQ", "ZS12", "VF1", "It\rname", "\v"}) {
        TestEditor editor(one_stream);
        editor.middle({90, 90}).type(keys);
        const std::string drawn = editor.items();
        const double scale = editor.drawing().view.drawing_scale;
        for (int tries = 0; tries < 3; ++tries) editor.close_window();
        EXPECT_THAT(editor.popup(), StartsWith("UPDATE file")) << keys;
        EXPECT_FALSE(editor.choose("SAVE").type("x").close_window().returned());
        EXPECT_EQ(editor.items(), drawn);
        EXPECT_EQ(editor.drawing().view.drawing_scale, scale);
        EXPECT_THAT(editor.host.folder.names(), ElementsAre("PLANT.DRA"));
    }
}

TEST(MainLoop, ClosingTheWindowStopsAMacroThatAsks) {
    for (const std::string question : {"[PAUSE]", "[ASKPOINT 1 2 a]", "[ASKNUMBER 1 a]", "[ASKSWITCH 1 a]"}) {
        TestEditor editor;
        editor.macro(question + "[AbsMove 40 0 0][MMB]").close_window().close_window();
        EXPECT_THAT(editor.popup(), StartsWith("Create NORVAKE input file")) << question;
    }
}

TEST(Program, ClosingTheWindowInsteadOfNamingADrawingEndsIt) {
    TestHost host;
    host.type("pla").close_window();
    EXPECT_EQ(run_editor(host, {}), 0);
    EXPECT_FALSE(host.in_graphics_mode());
}

TEST(MainLoop, LeavingEndsARecording) {
    TestEditor editor;
    editor.type("\v").answer("").answer("").type("Q").choose("EXIT");
    EXPECT_EQ(editor.host.folder.read("ALT-K.MAC"), "QE[Enter]\n");
    EXPECT_FALSE(editor.shell().recorder.recording());
}

TEST(Program, AFailingMemoryManagerIsFatal) {
    TestHost host;
    host.expanded_memory().manager().status = 0x81;
    EXPECT_EQ(run_editor(host, std::vector<std::string>{"plant"}), 0x81);
    EXPECT_THAT(host.errors, HasSubstr("EMM fatal error"));
}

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
    EXPECT_THAT(host.folder.names(), ElementsAre());

    const std::string directory = host.files().current_directory().value();
    EXPECT_EQ(finish(host, "PLANT.DAT", ExitState::LEAVE_AND_WRITE_BATCH), 1);
    EXPECT_EQ(host.folder.read("norvake.bat"), "runnorv PLANT " + directory);
    EXPECT_EQ(host.output, "To run NORVAKE with " + directory + "\\PLANT.DAT type NORVAKE\n");
}

TEST(Shutdown, ALongDirectoryWithABlankIsOneArgument) {
    const TempFolder outer;
    const std::string deep = std::string(90, 'd') + " e";
    outer.write(deep + "/file", "");
    const ScopedVariable place("TMPDIR", outer.path(deep).c_str());
    TestHost host;
    host.variables["NVDIR"] = "nv";
    EXPECT_EQ(finish(host, "PLANT", ExitState::LEAVE_AND_WRITE_BATCH), 1);
    EXPECT_EQ(host.folder.read("norvake.bat"), "runnorv PLANT \"" + host.folder.path() + "\"");
}

TEST(Shutdown, ANameCannotChangeTheBatchCommand) {
    TestHost host;
    host.variables["NVDIR"] = "nv";
    for (const char* name : {"A\"B", "$(X)", "%X%", "A\nB", "`X`"}) {
        EXPECT_EQ(finish(host, name, ExitState::LEAVE_AND_WRITE_BATCH), 0) << name;
    }
    EXPECT_THAT(host.errors, HasSubstr("norvake.bat not written"));
    EXPECT_FALSE(host.folder.has("norvake.bat"));
    for (const std::string name : {"A B", "A&B", "A;B", "A>B", ""}) {
        EXPECT_EQ(finish(host, name, ExitState::LEAVE_AND_WRITE_BATCH), 1);
        EXPECT_THAT(host.folder.read("norvake.bat"), StartsWith("runnorv \"" + name + "\" /"));
    }
}

}  // namespace
}  // namespace moxten
