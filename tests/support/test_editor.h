// A whole editor in process, which a test works as a user would. Each action returns once the editor waits
// for the next one, so anything can be looked at in between, also in the middle of a dialogue:
//
//   TestEditor editor("L 10 10 50 10 1 6 1 0.1 3 101 102\n");       // the text of PLANT.DRA; none for a new
//   one editor.left({50, 10}).middle({50, 40});                         // millimetres of the drawing
//   editor.type("ZS").answer("2");                                  // keys; an answer is keys and Enter
//   EXPECT_EQ(editor.status(), "zooming");
//   editor.word("Quit").choose("Use nearest");                      // a command word; a line of the popup
//   editor.macro("[AbsMove 20 20 0][MMB]");                         // the same in macro text, in pixels
//   EXPECT_EQ(editor.items(), "L 10 10 50 10 1 6 1 0.1 3 101 102\n...");
//   EXPECT_THAT(editor.log(), Contains("2: Line too short"));
//   EXPECT_TRUE(editor.screen_matches_repaint());
//   EXPECT_THAT(editor.quit_and_save(), HasSubstr("..."));
//
// One dialogue by itself, in place of the command loop:
//
//   double value = 0.0;                                             // declared before the editor
//   editor.run([&](Shell& shell) { value = ask_real(shell, "width", 1, 0, 9); }).answer("5");
//   EXPECT_TRUE(editor.returned());
//
// The editor starts with the first action or look; until then `host`, `arguments` and `file` set it up.
// Without an S record it shows (0, 0) to (511, 365) at two pixels to the millimetre.
//
// Nothing hangs or sleeps. The test fails when input is given to an editor that has ended or does not take
// it, and when the model's invariants are broken at the end. It may end at any point of a dialogue.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "common/text.h"
#include "shell/observer.h"
#include "shell/shell.h"
#include "support/test_host.h"

namespace moxten {

class Coroutine;

class TestEditor final : private ShellObserver {
public:
    explicit TestEditor(std::string_view drawing_text = {}, std::string_view name = "PLANT.DRA");
    ~TestEditor() override;

    TestHost host;
    std::vector<std::string> arguments;  // at first only the drawing's name
    TestEditor& file(std::string_view name, std::string_view content);

    // Keys. In `type`, '\r' is Enter and '\b' Backspace.
    TestEditor& type(std::string_view keys);
    TestEditor& answer(std::string_view text);
    TestEditor& press(int scan_code, int times = 1);  // scan_code::up, scan_code::f1 + 1, ...
    TestEditor& alt(char character);

    // The mouse. Without a point, a button is clicked where the pointer is.
    TestEditor& move_to(Point world);
    TestEditor& move_to_pixel(Pixel target);
    TestEditor& click(Button button, ClickKind kind = ClickKind::CLICK);  // or HELD, or DOUBLE_CLICK
    TestEditor& left(Point world) { return move_to(world).click(Button::LEFT); }
    TestEditor& middle(Point world) { return move_to(world).click(Button::MIDDLE); }
    TestEditor& right(Point world) { return move_to(world).click(Button::RIGHT); }

    // Clicks the first command word that begins with the text.
    TestEditor& word(std::string_view text);

    // Picks a line of the open popup: the one that is the text or else the first that begins with it, or the
    // one with this value.
    TestEditor& choose(std::string_view text);
    TestEditor& choose_value(int value);

    // Closes the open popup, which must be "Please acknowledge:".
    TestEditor& acknowledge();

    // Plays the text as ALT-K.MAC.
    TestEditor& macro(std::string_view text);

    TestEditor& wait(int milliseconds);
    TestEditor& close_window();

    // From the command loop through the update and exit menus. Gives the bytes of the drawing's file.
    std::string quit_and_save();

    // These drop whatever the editor is in the middle of. The drawing and the state stay.
    TestEditor& run(std::function<void(Shell&)> dialogue);
    TestEditor& run_main_loop();

    // Whether that dialogue, or the main loop, has come to its end; and the editor's code after the latter.
    bool returned();
    std::optional<int> exit_code() const { return exit_code_; }

    Shell& shell();
    DrawingGlobals& drawing() { return shell().drawing; }
    DrawItem& item(std::size_t index);  // by its place in the item list, from 0

    // What a save would write now, without the simulator text; and the item_records of that (test_drawing.h).
    std::string records();
    std::string items();

    // What is on the screen now.
    std::string message(int line) { return shell().messages.message(line); }
    std::string status() { return shell().messages.status(); }
    std::string bar() { return shell().bar.text(); }
    Point pointer();  // in the drawing

    // The lines of the popup that is open, with '|' between them; empty when there is none.
    std::string popup();
    std::vector<int> disabled_values();  // of its items, in order
    const std::optional<Menu>& open_menu() const { return popup_; }

    // What the user was told, in order: "2: Line too short", "popup: Please acknowledge:|...", "beep".
    // Blank messages and the idle status line are left out.
    const std::vector<std::string>& log();
    TestEditor& clear_log();
    int beeps();  // in the log

    Screen& screen() { return shell().device.screen(); }
    int colour_at(Point world);
    int ink_between(Point corner, Point opposite);  // the pixels of any colour but 0 in that box

    // Whether the drawing area shows nothing that a fresh repaint would not, and lacks at most `holes` of its
    // pixels: erasing takes a few from the neighbours. The command loop's rubber line does not count.
    testing::AssertionResult screen_matches_repaint(int holes = 40);

private:
    void message_shown(int line, std::string_view text) override;
    void popup_opened(const Menu& menu) override;
    void popup_closed() override { popup_.reset(); }

    void start();
    void begin(std::function<void()> activity);
    void run_to_exit();
    TestEditor& act(const std::function<void()>& script);
    void settle();
    void log_beeps();
    TestEditor& choose_item(const std::function<bool(const MenuItem&)>& wanted, const std::string& what);
    void type_initial_of(const Menu& menu, std::size_t index);
    Screen fresh_repaint();

    std::unique_ptr<Shell> shell_;
    std::unique_ptr<Coroutine> activity_;
    std::optional<int> exit_code_;
    std::optional<Menu> popup_;
    std::vector<std::string> log_;
    int bells_logged_ = 0;
};

}  // namespace moxten
