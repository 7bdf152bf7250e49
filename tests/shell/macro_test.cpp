/*
 * Tests the player and the recorder of keyboard macros without an editor. The fixture is itself
 * the console and the clock that they work with: it answers questions from a queue, logs lines,
 * popups and pointer moves, and lets time pass only when asked to sleep. Playing writes a macro
 * file and turns the player's events into one string; recording goes the other way, from calls on
 * the recorder to the text of the file. Variables, switches, pointer and logs last for a whole
 * test, so one macro can affect the next.
 */
#include <deque>

#include <gmock/gmock.h>

#include "common/text.h"
#include "shell/macros/macro_player.h"
#include "shell/macros/macro_recorder.h"
#include "support/temp_folder.h"

namespace moxten {
namespace {

using testing::Contains;
using testing::ElementsAre;

class Macros : public testing::Test, public MacroConsole, public Clock {
protected:
    void show(int line, std::string_view text) override {
        // The + is done first, then += appends the text to the joined string, as a string_view
        // cannot be added with +. An entry looks like "2:Using macro ALT-K.MAC".
        shown.push_back(std::to_string(line) + ":" += text);
    }
    void acknowledge(std::string_view text) override {
        EXPECT_FALSE(player.playing()) << "the macro would answer its own popup";
        popups.emplace_back(text);
    }
    std::optional<std::string> ask(int line, std::string_view prompt) override {
        ask_key(prompt);
        shown.back()[0] = static_cast<char>('0' + line);
        // Throws when a test has supplied too few answers, where pop_front on an empty queue would
        // be undefined.
        std::string answer = answers.at(0);
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> ask_key(std::string_view prompt) override {
        EXPECT_FALSE(player.playing());
        show(3, prompt);
        // A question leaves the pointer elsewhere. A click played after it comes out at the old
        // place only if the player has put the pointer back, and recorded moves count from here.
        at = {300, 460};
        return " ";
    }
    std::optional<Pixel> ask_click() override { return Pixel{41, 42}; }
    Pixel pointer() override { return at; }
    void move_pointer(Pixel position) override { path.push_back(at = position); }
    void move_pointer_to_first_point() override { at = {50, 60}; }
    void wait(int milliseconds) override { sleep(Milliseconds(milliseconds)); }
    PixelSize display_size() override { return {640, 480}; }
    CommandBarLayout command_bar() override { return {"Quit  Name  Norvake  .Red", 8}; }

    Milliseconds elapsed() override { return now; }
    void sleep(Milliseconds duration) override { now += duration; }
    Date today() override { return {}; }

    // The keys as they are, and each click as <button kind x y>.
    std::string play(std::string_view text) {
        folder.write("ALT-K.MAC", text);
        player.start_macro('k');
        std::string events;
        while (player.playing()) {
            const MacroEvent event = player.next_macro_event();
            if (const auto* key = std::get_if<MacroKey>(&event)) events += static_cast<char>(key->code);
            if (const auto* click = std::get_if<MacroClick>(&event)) {
                append_formatted(events, "<%d %d %d %d>", static_cast<int>(click->button),
                                 static_cast<int>(click->kind), at.x, at.y);
            }
            // The same event is given again until it is taken; without this call the loop would
            // not end.
            player.take_event();
        }
        return events;
    }

    // The replies are for the letter of the macro and for the recording of delays. Empty ones
    // choose K and no delays.
    void start_recording(std::deque<std::string> replies = {"", ""}) {
        answers = std::move(replies);
        ASSERT_TRUE(recorder.start_macro_recording());
    }

    std::string recorded() {
        recorder.stop_macro_recording();
        return folder.read("ALT-K.MAC");
    }

    TempFolder folder;
    Files files = folder.files();
    // Gets the fixture while the members declared further down do not exist yet, so neither
    // constructor may call the console or the clock.
    MacroPlayer player{*this, files, "lib\\"};
    MacroRecorder recorder{*this, files, *this, "lib\\"};
    Pixel at;
    Milliseconds now{};
    std::vector<Pixel> path;
    std::deque<std::string> answers;
    std::vector<std::string> shown;
    std::vector<std::string> popups;
};

TEST_F(Macros, PlayKeysClicksBlocksAndVariables) {
    using namespace std::string_literals;
    // The order of the rows matters. Switch 1, set to B in one row, still holds two rows later,
    // and the last row finds variable 3 at -5 and the pointer at 20 1 from the row before it. The
    // suffix s keeps the zero characters in front of the arrow codes, which would otherwise end
    // the text.
    const std::pair<std::string, std::string> cases[] = {
        {"a b\r\n[enter][COMMENT x][[]c[End]d", "a b\r[c"},
        {"[Left][Up]", "\0K\0H"s},
        {"[ABSMOVE 5 900 0][LMB][RelMove 2 -80 0][DoubleMMB][PUSHRMB]", "<0 2 5 480><2 4 7 400><1 1 7 400>"},
        {"[MenubarQ 0][MMB][menubarn 0][MMB]", "<2 2 15 453><2 2 71 453>"},
        {"[REPEAT 3] {A}[REPEAT 2] {[REPEAT 2] {B}c}[REPEAT 9999] {}.", "AAABBcBBc."},
        {"[SETSWITCH 1 b][CASE 1 A] {X} [CASE 1 B] {Y} \n  [case 1 ?] {Z} !", "Y !"},
        {"[CASE 1 A] {X} [CASE 1 ?] {Z} [CASE 1 ?] {W}", "ZW"},
        {"[CASE 1 B] {Y}-[CASE 1 ?] {Z}", "Y-Z"},
        {"[SETNUMBER 3 10][MULNUMBER 3 2.55][ABSMOVE ?3 0 0][ADDNUMBER 3 -30][RELMOVE ?3 1 0][LMB]",
         "<0 2 20 1>"},
        {"[IF X<100] {a}[IF y > 1] {b}[IF ?3=-5] {c}[IF 2>1]{d}", "acd"},
    };
    // Two rows in numbers: a move to y = 900 is held at the display height of 480, and -80 then
    // gives 400. 10 times 2.55 is kept as 25, less 30 is -5, so the pointer goes from 25 back to
    // 20.
    for (const auto& [text, events] : cases) EXPECT_EQ(play(text), events) << text;
    EXPECT_THAT(popups, ElementsAre());
}

// One chain for the player: a case in the block of a case that ran belongs to the same chain, also in another
// macro, and only an item other than a case right behind the end of a block, run or skipped, ends it.
TEST_F(Macros, ACaseChainRunsOnThroughBlocksAndMacros) {
    folder.write("lib/ALT-B.MAC", "[CASE 2 ?]{b}");
    folder.write("lib/ALT-C.MAC", "[CASE 2 C]{c}");
    // In the third row the a is not behind a block, so the chain goes on and x is shut out; in the
    // fourth it follows a skipped block, ends the chain, and x plays. In the second row the
    // closing brace behind the inner block ends the chain, which lets y play.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[CASE 1 A]{[CASE 2 ?]{x}}", ""},
        {"[CASE 1 A]{[CASE 2 ?]{x}}[CASE 1 ?]{y}", "y"},
        {"[CASE 1 A]{a[CASE 2 ?]{x}}", "a"},
        {"[CASE 1 A]{[CASE 2 C]{q}a[CASE 2 ?]{x}}", "ax"},
        {"[CASE 1 A]{[CASE 2 B]{x}[CASE 2 ?]{y}}", "x"},
        {"[CASE 1 A]{[CASE 2 B]{x}-[CASE 2 ?]{y}}", "x-y"},
        {"[CASE 1 B]{x}[CASE 1 ?]{[CASE 2 ?]{y}}", "y"},
        {"[CASE 1 A]{x}[CASE 1 A]{y}[CASE 1 ?]{z}", "xy"},
        {"[CASE 1 A]{[REPEAT 1]{a}[CASE 2 ?]{x}}", "a"},
        {"[CASE 1 A]{[REPEAT 2]{a}[CASE 2 ?]{x}}", "aax"},
        {"[CASE 1 A]{x}[REPEAT 2]{[CASE 1 ?]{y}}", "xyy"},
        {"[CASE 1 A]{[ALTB]}[CASE 1 ?]{y}", "y"},
        {"[CASE 1 A]{x}[ALTB]", "xb"},
        {"[CASE 1 A]{[ALTC]a[CASE 2 ?]{x}}", "ax"},
    };
    for (const auto& [text, keys] : cases) {
        EXPECT_EQ(play("[SETSWITCH 1 A][SETSWITCH 2 B]" + std::string(text)), keys) << text;
    }
    EXPECT_THAT(popups, ElementsAre());

    // A macro played on its own begins a chain of its own.
    EXPECT_EQ(play("[CASE 1 A]{x}"), "x");
    // Switch 1 is still A. In the chain of the macro before, whose case had matched, this one
    // would be skipped.
    EXPECT_EQ(play("[CASE 1 ?]{y}"), "y");
}

TEST_F(Macros, AnEventStaysUntilItIsTaken) {
    folder.write("ALT-A.MAC", "xy");
    ASSERT_TRUE(player.start_command_line_macro('a'));
    player.next_macro_event();
    EXPECT_EQ(std::get<MacroKey>(player.next_macro_event()).code, 'x');
    player.take_event();
    EXPECT_EQ(std::get<MacroKey>(player.next_macro_event()).code, 'y');
}

TEST_F(Macros, MovesAndWaitsTakeTheirTime) {
    play("[WAIT 20][ABSMOVE 10 0 100][RELMOVE 10 100 250][WAIT 21]");
    // The second move has 250 ms and stops at 100 and 200 on its way: 100 / 250 of 10 and 100 is 4
    // and 40, which leads from 10 0 to 14 40.
    EXPECT_THAT(path, ElementsAre(Pixel{10, 0}, Pixel{14, 40}, Pixel{18, 80}, Pixel{20, 100}));
    EXPECT_EQ(now.count(), 221);
}

TEST_F(Macros, QuestionsGoToTheUser) {
    answers = {"7", "none", "y"};
    // The answer "none" is not a number and leaves variable 3 at 7. In the display ?21 stays as it
    // is written, since the variables end at 20.
    EXPECT_EQ(play("[ASKPOINT 1 2 the Pump][ASKNUMBER 3 count][ASKNUMBER 3 count][ASKSWITCH 4 more][PAUSE]"
                   "[CASE 4 Y] {[LMB]}[DISPLAY1 ?1,?2,?3 ?21 ok?]"),
              "<0 2 41 42>");
    EXPECT_THAT(
        shown,
        ElementsAre("2:Using macro ALT-K.MAC", "3:Digitize point <middle mouse> for the Pump :",
                    "3:Enter variable number 3 for count (0) :", "3:Enter variable number 3 for count (7) :",
                    "3:Enter switch 4 case letter for more ( ) :", "3:Paused:  Hit any key to continue :",
                    "1: 41,42,7 ?21 ok?"));
}

TEST_F(Macros, AnErrorStopsEveryRunningMacro) {
    folder.write("lib/ALT-B.MAC", "b");
    folder.write("lib/ALT-C.MAC", "c\n\n[REPEAT 2] {x\n}");
    // The block is not closed on its line, which is noticed before its first round, so no x is
    // played. The popups go from the innermost macro outwards; ALT-B had already ended and is not
    // among them.
    EXPECT_EQ(play("[Altb]k\n[ALTC]never"), "bkc");
    EXPECT_EQ(shown.back(), "2:Last command: REPEAT 2 Last character: ]");
    EXPECT_THAT(popups, ElementsAre("Error in line 3 of keyboard macro ALT-C.MAC",
                                    "Stopping keyboard macro ALT-C.MAC at line 3",
                                    "Stopping keyboard macro ALT-K.MAC at line 2"));
}

TEST_F(Macros, BadCommandsAreErrors) {
    // The last two are about length: COMMENT and 248 spaces make 255 characters between the
    // brackets, and the block holds 255 as well, each one too many to accept.
    const std::string cases[] = {"[]",
                                 "[LMBX]",
                                 "[RELMOVE 1 2]",
                                 "[MENUBARX 0]",
                                 "[REPEAT 0] {a}",
                                 "[REPEAT 2] a",
                                 "[SETNUMBER 21 1]",
                                 "[ASKPOINT 1 0 x]",
                                 "[IF Z<1] {a}",
                                 "[DISPLAY4x]",
                                 "[ALTK]",
                                 "[COMMENT" + std::string(248, ' ') + "]",
                                 "[REPEAT 1] {" + std::string(255, 'a') + "}"};
    for (const std::string& text : cases) {
        // Popups pile up over the rows; an old one would satisfy the check below.
        popups.clear();
        EXPECT_EQ(play(text + "never"), "") << text;
        EXPECT_THAT(popups, Contains("Error in line 1 of keyboard macro ALT-K.MAC")) << text;
    }
}

TEST_F(Macros, ALetterCannotNameAPath) {
    // This makes a folder "ALT-" with a file ".MAC" in it, which a name simply put together from
    // the letter would reach. A macro that is not found is reported, but the calling one plays on.
    folder.write("lib/ALT-/.MAC", "hidden");
    EXPECT_EQ(play("[ALT/]on"), "on");
    EXPECT_THAT(popups, ElementsAre("Could not find keyboard macro file lib\\ALT-/.MAC"));
}

TEST_F(Macros, RecordKeysButtonsAndMovement) {
    start_recording();
    recorder.record_key('Q');
    recorder.record_key(enter_key);
    recorder.record_arrow(Arrow::UP);
    recorder.record_key('[');
    recorder.record_alt_key('B');
    at.x += 10;
    recorder.record_click({MouseButton::LEFT, ClickKind::CLICK});
    // Directly after the left click this adds nothing to the recording, while the middle double
    // click below, with no click before it, is written out.
    recorder.record_click({MouseButton::LEFT, ClickKind::DOUBLE_CLICK});
    // Tells the recorder that the pointer was placed by the program. Only the 3 pixels moved
    // afterwards are recorded, not the jump to 200 200.
    recorder.pointer_placed(at = {200, 200});
    at.y -= 3;
    recorder.record_click({MouseButton::RIGHT, ClickKind::HELD});
    recorder.record_click({MouseButton::MIDDLE, ClickKind::DOUBLE_CLICK});
    for (int count = 0; count < 62; ++count) recorder.record_key('x');
    EXPECT_EQ(recorded(),
              "Q[Enter]\n[Up][[][AltB]\n[RelMove 10 0 0][LMB][RelMove 0 -3 0][PushRMB][DoubleMMB]\n" +
                  std::string(61, 'x') + "\nx\n");
    EXPECT_EQ(shown.back(), "2:Recording ended to macro ALT-K.MAC");
}

TEST_F(Macros, RecordDelays) {
    start_recording({"k", "yes"});
    for (const int delay : {500, 2000, 60000}) {
        wait(delay);
        recorder.record_key('a');
    }
    // Half a second is too short to be recorded, and a minute is cut down to 10000 ms.
    EXPECT_EQ(recorded(), "a[Wait 2000]a[Wait 10000]a\n");
}

TEST_F(Macros, AWordThatItsFirstCharacterWouldMissIsRecordedByItsKey) {
    start_recording();
    at = {7 + 7 * 8, 455};
    recorder.record_command_pick('N');
    // This place lies in "Norvake", which is picked by its K because its first character would
    // lead to "Name"; hence the plain key in the recording.
    at = {7 + 14 * 8, 455};
    recorder.record_command_pick('K');
    EXPECT_EQ(recorded(), "[MenubarN 0][MMB]K\n");
}

TEST_F(Macros, RecordingCanBeRefusedAndAFailureIsReported) {
    // The folder lib does not exist yet, so the file cannot be created there.
    answers = {"a", "n"};
    EXPECT_FALSE(recorder.start_macro_recording());
    EXPECT_THAT(popups, ElementsAre("Could not create keyboard macro file lib\\ALT-A.MAC"));

    folder.write("lib/ALT-A.MAC", "kept");
    // The slash is refused at once and uses up one answer; the second call takes the other two.
    answers = {"/", "a", "no"};
    EXPECT_FALSE(recorder.start_macro_recording());
    EXPECT_FALSE(recorder.start_macro_recording());
    EXPECT_EQ(folder.read("lib/ALT-A.MAC"), "kept");

    start_recording();
    recorder.record_key('a');
    // The recording itself goes well; the full disk shows when the file is written at the end, and
    // must be reported then.
    const FullDisk full(0);
    recorder.stop_macro_recording();
    EXPECT_EQ(popups.back(), "Could not create keyboard macro file ALT-K.MAC");
}

}  // namespace
}  // namespace moxten
