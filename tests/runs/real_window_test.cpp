// The editor in a window of an X server, worked with xdotool. Every step waits for its effect to show, so a
// busy machine only makes the test slower.
#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "platform/pixel.h"
#include "support/run_program.h"
#include "support/temp_folder.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

using namespace std::chrono_literals;

// Pixels count their rows from the bottom, X counts them from the top: row y here is row 479 - y
// there.
constexpr int screen_height = 480;

// Tests the condition every 20 ms and looks at the deadline only after it has failed, so an effect
// that has come is accepted however late it is seen. Giving up throws, which ends the test instead
// of letting later steps work on a wrong screen.
template <typename Condition>
void await(const std::string& what, Condition holds) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("gave up waiting for " + what);
        std::this_thread::sleep_for(20ms);
    }
}

// The editor's window fills its 640 x 480 screen.
class XServer {
public:
    XServer() {
        // The server needs a thread of its own, as run_program returns only when its command has
        // ended. The shell writes its process number and then becomes Xvfb by exec, so that number
        // is the server's.
        server_ = std::async(std::launch::async, [this] {
            return run_program(folder_.path(), {"sh", "-c",
                                                "echo $$ >pid; exec Xvfb -displayfd 1 -screen 0 640x480x24 "
                                                "-fbdir . -noreset -nolisten tcp >display"});
        });
        // Xvfb chooses a free display and writes its number to this file. The line end shows that
        // the number is complete; before it, stoi could meet an empty file or half a number.
        await("Xvfb", [&] { return folder_.has("display") && folder_.read("display").ends_with('\n'); });
        settings_ = {"DISPLAY=:" + std::to_string(std::stoi(folder_.read("display"))), "SDL_VIDEODRIVER=x11",
                     "FG_DISPLAY=VGA12", "ASAN_OPTIONS=detect_leaks=0"};  // the desktop libraries leak
    }

    ~XServer() { kill(std::stoi(folder_.read("pid")), SIGTERM); }

    ProgramRun run(const std::string& folder, const std::vector<std::string>& command) const {
        return run_program(folder, command, settings_);
    }

    // The words pass through a shell, which splits them into arguments.
    void xdotool(const std::string& words) const {
        const ProgramRun result = run(folder_.path(), {"sh", "-c", "xdotool " + words});
        if (result.exit_code != 0) throw std::runtime_error("xdotool " + words + ": " + result.errors);
    }

    // The server keeps its screen in a file in the format of xwd.
    bool has_ink(PixelBox box) const {
        const std::string image = folder_.read("Xvfb_screen0");
        // The header consists of 32-bit numbers with the highest byte first: the bytes 0 0 1 2
        // give 258.
        const auto field = [&](std::size_t index) {
            std::size_t value = 0;
            for (const unsigned char byte : image.substr(index * 4, 4)) value = value * 256 + byte;
            return value;
        };
        // The pixels follow the header, whose size is field 0, and the colour table, which has
        // field 19 entries of 12 bytes each.
        const std::size_t pixels = field(0) + field(19) * 12;
        for (int y = box.min.y; y <= box.max.y; ++y) {
            for (int x = box.min.x; x <= box.max.x; ++x) {
                // Field 12 is the length of a row in bytes. A pixel takes four bytes, of which the
                // fourth carries no colour and is left out of the comparison with black.
                const std::size_t at = pixels + (screen_height - 1 - y) * field(12) + x * 4;
                if (image.substr(at, 3) != std::string(3, '\0')) return true;
            }
        }
        return false;
    }

private:
    TempFolder folder_;
    // Declared after the folder and so destroyed before it: the destructor of this future waits
    // for the server to end while its folder still exists.
    std::future<ProgramRun> server_;
    std::vector<std::string> settings_;
};

class RealWindow : public testing::Test {
protected:
    // Returns while the editor is still running, so the task keeps copies of both arguments. The
    // window must have the focus before any key is sent, or the key would not reach the editor.
    void open(const std::string& first, const std::string& second) {
        editor = std::async(std::launch::async, [this, first, second] {
            return x.run(folder.path(), {built_program("plfed"), first, second});
        });
        await_command_loop();
        x.xdotool("search --sync --name MOXTEN windowfocus --sync");
    }

    void await_ink(const std::string& what, Pixel at) {
        await(what, [&] { return x.has_ink(PixelBox{at, at}.widened(1)); });
    }
    void await_blank(const std::string& what, Pixel at) {
        await(what, [&] { return !x.has_ink(PixelBox{at, at}.widened(1)); });
    }

    // The words of "View" do not reach this far, and those of the command loop do.
    static constexpr Pixel far_in_the_bar = {440, screen_height - 30};
    void await_command_loop() { await_ink("the command loop", far_in_the_bar); }
    void enter_view() {
        x.xdotool("key v");
        await_blank("View", far_in_the_bar);
    }

    void move_mouse(Pixel to) {
        x.xdotool("mousemove " + std::to_string(to.x) + " " + std::to_string(screen_height - 1 - to.y));
    }

    std::string quit_and_save() {
        x.xdotool("key q u Return e Return");
        // Waits for the editor to end and empties the future; open has to fill it again before the
        // next call.
        const ProgramRun run = editor.get();
        EXPECT_EQ(run.exit_code, 0) << run.errors;
        // The old picture could still be on the screen when the next editor starts, and open would
        // take its command bar for the new one.
        await_blank("the window to go", far_in_the_bar);
        return item_records(folder.read("PLANT.DRA"));
    }

    TempFolder folder;
    std::future<ProgramRun> editor;  // outlives the server, whose end also ends an editor that is stuck
    XServer x;
};

TEST_F(RealWindow, DrawPanZoomSaveAndGoOnWithTheKeyboard) {
    open("old", "plant");
    move_mouse({100, 100});
    // The band runs to the pointer from the old current point and crosses 50 50. The click moves
    // the current point to 100 100, which clears that place; the next band is then looked for
    // halfway between 100 and 300.
    await_ink("the rubber band", {50, 50});
    x.xdotool("click 1");
    await_blank("the current point to move", {50, 50});
    move_mouse({300, 100});
    await_ink("the rubber band", {200, 100});
    x.xdotool("click 2");

    enter_view();
    x.xdotool("key Left");
    await_ink("the stream to move left", {50, 100});
    await_blank("its end to follow", {280, 100});
    x.xdotool("key q z c");
    await_ink("the stream at half its size", {200, 160});
    x.xdotool("key q");
    const std::string first_stream = "L 50 50 150 50 1 6 1 0.1 3 101 102\n";
    EXPECT_EQ(quit_and_save(), first_stream);

    open("-m", "plant");
    // The same place as before quitting: the zoomed view was saved along with the stream.
    await_ink("the stream in its saved view", {200, 160});
    // With steps of 9, two Ups lead from 50 to 68, where F2 draws the first line. Right goes on to
    // 159, and after F3 and F1 the next line starts there, not at 150; two more Rights end it at
    // 177.
    x.xdotool("key r 9 Up Up F2 Right F3 F1 Right Right F2");
    EXPECT_EQ(quit_and_save(), first_stream +
                                   "L 150 50 150 68 1 6 1 0.1 3 102 103\n"
                                   "L 159 68 177 68 1 6 1 0.1 3 104 105\n");
}

}  // namespace
}  // namespace moxten
