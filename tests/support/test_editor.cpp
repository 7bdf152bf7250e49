/*
 * Drives the editor from a test, as a coroutine that takes its input from a scripted host. Each
 * input call goes through act(), which starts the editor if need be, queues the input and lets
 * settle() resume the coroutine until the input is used up or the activity ends. Between calls the
 * editor stands still, so the test can look at its drawing, screen, popup and log. run() replaces
 * the current activity with a single dialogue on the same shell. Messages, popups and beeps are
 * gathered in one log, in the order they came.
 */
#include "support/test_editor.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "model/file/writer.h"
#include "plfed/main_loop.h"
#include "plfed/shutdown.h"
#include "plfed/start_up.h"
#include "shell/input/pointing.h"
#include "shell/screen/repaint.h"
#include "support/coroutine.h"
#include "support/invariants.h"
#include "support/picture.h"
#include "support/test_drawing.h"

namespace moxten {
namespace {

// A wait of this length puts the next press outside the double press window, so that two clicks in
// a row stay two single ones.
constexpr Milliseconds longer_than_a_click = double_press_window + Milliseconds(50);
constexpr int popup_row_height = 16;

std::string lines_of(const Menu& menu) {
    std::string text;
    for (const MenuItem& item : menu.items) text += (text.empty() ? "" : "|") + item.text;
    return text;
}

// Tells which rows a letter key can lead to. choose_item and type_initial_of must agree on this,
// or the count of keys would be wrong.
bool has_initial(const MenuItem& item) {
    return item.choosable() && item.style != MenuStyle::PICTURE && !item.text.empty();
}

bool near_line(Pixel pixel, Pixel from, Pixel to) {
    const Pixel along = to - from;
    const Pixel offset = pixel - from;
    // The cross product is the distance from the line times the line's length, so the test below
    // needs no division and holds for a line of no length. From (0,0) to (30,40) the limit is 75:
    // pixel (16,20) gives 40 and is near, (17,20) gives 80 and is not.
    const double across = 1.0 * offset.x * along.y - 1.0 * offset.y * along.x;
    return PixelBox::spanning(from, to).widened(1).contains(pixel) &&
           std::abs(across) <= 1.5 * std::hypot(along.x, along.y);
}

// Where the feedback of the command loop may lie.
bool under_feedback(Pixel pixel, Feedback feedback, Pixel anchor, Pixel pointer) {
    const auto in_line_with = [pixel](Pixel other) { return pixel.x == other.x || pixel.y == other.y; };
    if (feedback == Feedback::CROSS_HAIR) return in_line_with(pointer);
    if (feedback == Feedback::RIGHT_ANGLE || feedback == Feedback::RUBBER_BOX)
        return in_line_with(pointer) || in_line_with(anchor);
    return near_line(pixel, anchor, pointer);
}

}  // namespace

// Nothing runs yet: the editor starts with the first call that needs it, so a test can still add
// files with file().
TestEditor::TestEditor(std::string_view drawing_text, std::string_view name) : arguments{std::string(name)} {
    if (!drawing_text.empty()) file(name, drawing_text);
}

TestEditor::~TestEditor() {
    // In the middle of a dialogue the model may be in the middle of a change.
    const bool at_rest =
        shell_ && (activity_->finished() || shell_->bar.text().find("Redraw") != std::string::npos);
    // Whether the editor is at rest has to be found out before this, since the activity is asked
    // for it.
    activity_.reset();
    if (at_rest) {
        EXPECT_EQ(broken_invariants(shell_->drawing.elements), "");
    }
}

TestEditor& TestEditor::file(std::string_view name, std::string_view content) {
    host.folder.write(name, content);
    return *this;
}

// Loading runs inside the activity too, so a test can answer a popup that opens before the main
// loop. When load_drawing returns false, the activity ends there and later input throws.
void TestEditor::start() {
    if (activity_) return;
    begin([this] {
        const CommandLine line = parse_command_line(arguments);
        shell_ = initialize_program(host, line, this);
        if (!shell_) throw std::runtime_error("the editor did not start");
        if (load_drawing(*shell_, line.command_line_name)) run_to_exit();
    });
}

void TestEditor::run_to_exit() {
    exit_code_ = finish_and_write_batch(*shell_, main_menu_loop(*shell_));
}

// The old activity goes before the new one is made, and its popup with it, so that choose() cannot
// pick from a menu of a dialogue that was dropped.
void TestEditor::begin(std::function<void()> activity) {
    activity_.reset();
    popup_.reset();
    activity_ = std::make_unique<Coroutine>(std::move(activity));
    settle();
}

TestEditor& TestEditor::run(std::function<void(Shell&)> dialogue) {
    start();
    begin([this, dialogue = std::move(dialogue)] { dialogue(*shell_); });
    return *this;
}

TestEditor& TestEditor::run_main_loop() {
    return run([this](Shell&) { run_to_exit(); });
}

// The script runs on the test's side and the editor sees its input only in settle(). An ended
// activity would never read it, hence the error.
TestEditor& TestEditor::act(const std::function<void()>& script) {
    start();
    if (activity_->finished()) throw std::runtime_error("input for an editor or a dialogue that has ended");
    script();
    settle();
    return *this;
}

void TestEditor::settle() {
    // Queued behind all the input of the script, this hands control back to the test once the
    // editor has consumed that input. If the activity ended earlier, the loop below plays the rest
    // from the test's side, where there is nothing to yield from.
    host.then([this] {
        if (!activity_->finished()) activity_->yield();
    });
    activity_->resume();
    log_beeps();
    // A click may end a dialogue before the button is up again.
    while (activity_->finished() && !host.script_finished()) host.idle();
}

bool TestEditor::returned() {
    start();
    return activity_->finished();
}

TestEditor& TestEditor::type(std::string_view keys) {
    // Each key is settled by itself, so keys left over when a dialogue ends throw instead of
    // passing unnoticed into the next one.
    for (const char key : keys) act([&] { host.type({&key, 1}); });
    return *this;
}

TestEditor& TestEditor::answer(std::string_view text) {
    return type(text).type("\r");
}

TestEditor& TestEditor::press(int scan_code, int times) {
    for (int count = 0; count < times; ++count) act([&] { host.press_extended(scan_code); });
    return *this;
}

TestEditor& TestEditor::alt(char character) {
    return act([&] { host.press_alt(character); });
}

TestEditor& TestEditor::move_to(Point world) {
    const Pixel target = screen_point(shell(), world);
    // A point out of view would put the pointer on some other part of the screen, where a click
    // means something else.
    if (!shell_->device.drawing_area_bounds().contains(target)) {
        throw std::runtime_error(formatted("(%g, %g) is not in view", world.x, world.y));
    }
    return move_to_pixel(target);
}

TestEditor& TestEditor::move_to_pixel(Pixel target) {
    return act([&] { host.move_mouse(target); });
}

TestEditor& TestEditor::click(Button button, ClickKind kind) {
    return act([&] {
        // No time passes between this pair and the next press, so both presses fall within the
        // double press window.
        if (kind == ClickKind::DOUBLE_CLICK) host.press(button).release(button);
        host.press(button);
        if (kind == ClickKind::HELD) host.wait(longer_than_a_click);
        host.release(button).wait(longer_than_a_click);
    });
}

TestEditor& TestEditor::word(std::string_view text) {
    // Words of the bar stand two blanks apart, and the blanks put in front let the first word
    // match as well. They also make the match position the word's own column: in "Move  Copy",
    // "Copy" is found at 6, so x is 9 plus six pitches.
    const std::size_t column = ("  " + bar()).find("  " + std::string(text));
    if (column == std::string::npos) throw std::runtime_error("no " + std::string(text) + " in: " + bar());
    const int x = 9 + static_cast<int>(column) * shell_->bar.pitch();
    return move_to_pixel({x, screen().height() - 30}).click(Button::MIDDLE);
}

TestEditor& TestEditor::choose(std::string_view text) {
    // A line that matches as a whole wins over one that only begins with the text: of "Line
    // type|Line", "Line" takes the second. If that line cannot be chosen, the call throws and does
    // not fall back on a beginning.
    const bool whole = ("|" + popup() + "|").find("|" + std::string(text) + "|") != std::string::npos;
    return choose_item(
        [&](const MenuItem& item) { return whole ? item.text == text : item.text.starts_with(text); },
        std::string(text));
}

TestEditor& TestEditor::choose_value(int value) {
    return choose_item([&](const MenuItem& item) { return item.value == value; }, std::to_string(value));
}

TestEditor& TestEditor::choose_item(const std::function<bool(const MenuItem&)>& wanted,
                                    const std::string& what) {
    start();
    // A copy, because a key typed below may open another popup, which replaces popup_.
    const Menu menu = popup_.value_or(Menu{});
    const auto& items = menu.items;
    const auto item =
        std::ranges::find_if(items, [&](const MenuItem& it) { return it.choosable() && wanted(it); });
    if (item == items.end()) throw std::runtime_error("cannot choose " + what + " in the popup: " + popup());

    // No key leads to a row of symbols, so that is reached from the next row of text.
    const auto lettered = std::find_if(item, items.end(), has_initial);
    type_initial_of(menu, lettered - items.begin());
    if (lettered != item) {
        // Each row back towards the wanted one adds a row height to y: from two rows further down
        // the menu, the pointer moves by 32.
        move_to_pixel(shell_->pointer.position() +
                      Pixel{0, popup_row_height * static_cast<int>(lettered - item)});
    }
    return type("\r");
}

// Each key finds the next line with that initial, starting behind the first line of the menu.
void TestEditor::type_initial_of(const Menu& menu, std::size_t index) {
    // If no row of text follows a row of symbols, the index equals the size of the menu and at()
    // throws.
    const char initial = upper_case(menu.items.at(index).text.at(0));
    std::size_t at = 0;
    // In "Title|Copy|Move|Circle", index 3 takes two keys C, one for Copy and one for Circle. The
    // step comes before the test, so index 0 is reached after a full round.
    do {
        at = (at + 1) % menu.items.size();
        if (has_initial(menu.items[at]) && upper_case(menu.items[at].text[0]) == initial) type({&initial, 1});
    } while (at != index);
}

TestEditor& TestEditor::acknowledge() {
    return choose("Please acknowledge:");
}

TestEditor& TestEditor::macro(std::string_view text) {
    return act([&] {
        // The file exists only while the macro is started, so the folder has no ALT-K.MAC when the
        // editor runs on. One that the test wrote itself would be replaced and removed.
        file("ALT-K.MAC", text);
        shell_->player.start_macro('K');
        std::filesystem::remove(host.folder.path("ALT-K.MAC"));
    });
}

TestEditor& TestEditor::wait(int milliseconds) {
    return act([&] { host.wait(Milliseconds(milliseconds)); });
}

TestEditor& TestEditor::close_window() {
    return act([&] { host.close_window(); });
}

std::string TestEditor::quit_and_save() {
    type("Q");
    // An unchanged drawing is left without this choice, so its file must already be there for the
    // read below.
    if (drawing().drawing_changed) choose("UPDATE file");
    choose("EXIT from drawing");
    return host.files().read_bytes(shell_->state.drawing_name).value();
}

Shell& TestEditor::shell() {
    start();
    return *shell_;
}

DrawItem& TestEditor::item(std::size_t index) {
    ItemList& items = drawing().elements.items;
    if (index >= items.size()) throw std::out_of_range("no item " + std::to_string(index));
    return *std::next(items.begin(), static_cast<std::ptrdiff_t>(index));
}

std::string TestEditor::records() {
    // Puts the attributes back after writing, so that looking at the records in mid-dialogue does
    // not change what the next command draws with.
    const ScopedValue keep(drawing().attributes);
    return write_drawing_records(drawing(), shell_->audit_lines).value();
}

std::string TestEditor::items() {
    return item_records(records());
}

Point TestEditor::pointer() {
    const Pixel position = shell().pointer.position();
    return drawing().view.to_world(position.x, position.y);
}

std::string TestEditor::popup() {
    start();
    return popup_ ? lines_of(*popup_) : "";
}

std::vector<int> TestEditor::disabled_values() {
    start();
    const Menu menu = popup_.value_or(Menu{});
    std::vector<int> values;
    for (const MenuItem& item : menu.items) {
        if (item.disabled && !item.is_heading()) values.push_back(item.value);
    }
    return values;
}

const std::vector<std::string>& TestEditor::log() {
    start();
    return log_;
}

TestEditor& TestEditor::clear_log() {
    start();
    log_.clear();
    return *this;
}

int TestEditor::beeps() {
    return static_cast<int>(std::ranges::count(log(), "beep"));
}

// The host only counts its bells. This runs before each message or popup is logged, so that a beep
// stands ahead of what followed it, and once more in settle() for beeps with nothing after them.
void TestEditor::log_beeps() {
    for (; bells_logged_ < host.bells; ++bells_logged_) log_.emplace_back("beep");
}

void TestEditor::message_shown(int line, std::string_view text) {
    log_beeps();
    // The status line with the pointer's position is left out, as are blank texts, so that the log
    // holds only what a dialogue had to say.
    const bool idle_status = line == 1 && text.find("K dx ") != std::string_view::npos;
    if (!idle_status && !trimmed(text).empty())
        log_.push_back(std::to_string(line) + ": " + std::string(text));
}

void TestEditor::popup_opened(const Menu& menu) {
    log_beeps();
    popup_ = menu;
    log_.push_back("popup: " + lines_of(menu));
}

int TestEditor::colour_at(Point world) {
    return screen().pixel(screen_point(shell(), world));
}

int TestEditor::ink_between(Point corner, Point opposite) {
    return count_ink(screen(),
                     PixelBox::spanning(screen_point(shell(), corner), screen_point(shell(), opposite)));
}

// On a second editor that borrows the drawing, so that this one notices nothing.
Screen TestEditor::fresh_repaint() {
    TestHost other_host;
    Screen fresh(screen().size(), screen().colours());
    // The same settings and fonts are needed, or the two pictures would differ without any fault
    // in the drawing.
    Shell other(other_host, fresh, {.settings = shell_->state.settings, .fonts = shell_->device.fonts});
    const ScopedValue keep_attributes(drawing().attributes);
    const ScopedValue keep_extents(drawing().extents);
    std::swap(other.drawing, drawing());
    repaint_drawing(other);
    // The drawing must be back before the other shell is destroyed, which would take it along. The
    // kept attributes and extents are restored after this, on the way out.
    std::swap(other.drawing, drawing());
    return fresh;
}

// Compares the screen, as the commands left it, with a full repaint. Ink that the repaint lacks
// fails at once; up to `holes` pixels may be missing or have another colour, as where erasing one
// item cut through its neighbour.
testing::AssertionResult TestEditor::screen_matches_repaint(int holes) {
    const Screen fresh = fresh_repaint();
    const Screen& actual = screen();
    const PixelBox area = shell_->device.drawing_area_bounds();
    const Pixel anchor = screen_point(*shell_, drawing().first_point);
    // Feedback lies where the pointer was last drawn, so the screen's own pointer is preferred to
    // the shell's position.
    const Pixel pointer = actual.pointer() ? actual.pointer()->position : shell_->pointer.position();
    const Feedback feedback = cursor_feedback(*shell_);
    const Pixel origin = screen_point(*shell_, {});  // where results begin with a dot in colour 0
    int stray = 0;
    int missing = 0;
    for (Pixel at; at.y <= area.max.y; ++at.y) {
        const PixelBox row = {{0, at.y}, {area.max.x, at.y}};
        // Equal rows are passed over whole, which spares the pixel by pixel tests for most of a
        // matching screen.
        if (actual.save(row).pixels == fresh.save(row).pixels) continue;
        for (at.x = 0; at.x <= area.max.x; ++at.x) {
            if (actual.pixel(at) == fresh.pixel(at) || at == origin ||
                under_feedback(at, feedback, anchor, pointer))
                continue;
            // Colour 0 is the background here: colour 4 where the repaint has 0 is stray, while 0
            // or 4 where it has 7 is missing.
            ++(fresh.pixel(at) == 0 ? stray : missing);
        }
    }
    if (stray == 0 && missing <= holes) return testing::AssertionSuccess();
    return same_pixels(actual, fresh, area)
           << "; " << stray << " stray, " << missing << " missing or recoloured";
}

}  // namespace moxten
