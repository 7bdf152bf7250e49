/*
 * Runs the editor: it reads one pick at a time, turns it into a key and runs the command that a
 * table lists under that key. The table also settles when a command is offered, its word on the
 * bar and whether starting it marks the drawing as changed. The current and the picked point are
 * the drawing's first and second point, so they are shared with the commands, and the pointer is
 * put on the picked point after each one. Before the first command and after Zoom the loop checks
 * whether the scale suits the grid. A window copy switches it to a repeated insert, which Q ends.
 */
#include "editor/command_loop.h"

#include <array>
#include <cmath>

#include "common/file_names.h"
#include "common/scoped_value.h"
#include "dialogs/grid_snap.h"
#include "dialogs/settings.h"
#include "dialogs/view.h"
#include "dialogs/zoom.h"
#include "editor/adjust/adjust_command.h"
#include "editor/circle_command.h"
#include "editor/delete_command.h"
#include "editor/insert_part.h"
#include "editor/orientation_command.h"
#include "editor/polygon_command.h"
#include "editor/repeat_insert.h"
#include "editor/tag_command.h"
#include "editor/window/make_part.h"
#include "model/constructors.h"
#include "shell/input/pointing.h"
#include "shell/menus/popup.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// A misfit up to this size is corrected in silence on entry; a larger one is put to the user.
constexpr double grid_tolerance = 0.00005;  // grid steps
constexpr int least_free_memory = 1024;     // bytes
// The commands that add to the drawing, for which a shortage of memory is announced.
constexpr std::string_view creating_keys = "LIPTC";

// A repeated insert offers only what is ALWAYS offered.
enum class Offered { ALWAYS, NORMALLY, PROCESS, NONPROCESS, PART_EDIT };

// What starting a command does to drawing_changed.
enum class Changed { KEPT, SET };

// From here on a button and its key are the same: left is M, middle is L and right is G.
char command_key(const PickResult& pick) {
    if (pick.is(Button::LEFT)) return 'M';
    if (pick.is(Button::MIDDLE)) return 'L';
    return pick.is(Button::RIGHT) ? 'G' : pick.key();
}

class CommandLoop {
public:
    explicit CommandLoop(Shell& shell)
        : shell_(shell),
          drawing_(shell.drawing),
          current_(shell.drawing.first_point),
          picked_(shell.drawing.second_point),
          part_edit_(is_part_file(shell.state.drawing_name)) {}

    void run() {
        enter();
        while (!done_) {
            // The flag is cleared before the check, so a zoom chosen during the check is not
            // checked again.
            if (std::exchange(check_grid_, false)) {
                offer_compatible_scale();
            } else {
                run_one_command();
            }
        }
    }

private:
    struct Command {
        char key;
        std::string_view word;  // none for what the buttons do
        Offered offered;
        Changed changed;
        void (CommandLoop::*run)();
    };
    static const std::array<Command, 16> commands;

    void enter() {
        View& view = drawing_.view;
        const double misfit = grid_misfit(view);
        if (misfit > 0.0 && misfit <= grid_tolerance) {
            const double steps = grid_steps(view.drawing_scale, view.mm_per_pixel);
            // Turns the rounded number of steps back into a scale. With 4.00003 steps and 0.25 mm
            // per pixel the steps become 4 and the scale 4 / (0.25 * 20) = 0.8.
            view.drawing_scale = std::nearbyint(steps) / (view.mm_per_pixel * 20.0);
            // The transform has to match the new scale before the drawing is repainted.
            view.update_view_transform();
        }
        repaint_drawing(shell_);
        pointer_to_world_point(shell_, picked_);
        shell_.messages.clear_message(2);
        shell_.bar.clear_command_bar();
    }

    void offer_compatible_scale() {
        if (grid_misfit(drawing_.view) <= grid_tolerance) return;
        // Closing the menu counts as Q and goes through quit. L keeps the scale, and another
        // choice is handed to the zoom command as its key.
        const int choice = choose(shell_, shell_.state.menus.grid_zoom_menu, {.on_close = 'Q'});
        if (choice == 'Q') return quit();
        if (choice != 'L') zoom_command(shell_, static_cast<char>(choice));
    }

    void run_one_command() {
        show_prompt_and_words();
        const char key = command_key(pick_second_point(shell_, cursor_feedback(shell_)));
        warn_of_low_memory(key);
        // Blanked after the pick but before the command, so that what the command writes there
        // stays.
        shell_.messages.show_message(2, Align::LEFT, " ");
        dispatch(key);
        pointer_to_world_point(shell_, picked_);
        // Renewed after dispatch, so move and line still see whether the pass before this one was
        // a grid snap.
        snapped_ = key == 'G';
    }

    bool process_mode() const { return drawing_.attributes.drawing_mode == DrawingMode::PROCESS; }

    // Outside a repeated insert the same test fills the bar and admits keys, so the typed key of a
    // hidden command is refused.
    bool is_offered(const Command& command) const {
        if (repeat_.active) return command.offered == Offered::ALWAYS;
        switch (command.offered) {
            case Offered::PROCESS: return process_mode();
            case Offered::NONPROCESS: return !process_mode();
            case Offered::PART_EDIT: return part_edit_;
            default: return true;
        }
    }

    void show_prompt_and_words() {
        if (repeat_.active) return show_repeat_prompt_and_words();
        shell_.messages.show_message(
            3, Align::CENTRED, "Move <left mouse>         Line <middle mouse>       Grid-snap <right mouse>");
        shell_.bar.clear_command_bar();
        // The table order is the order on the bar. Commands without a word are reached by a button
        // or a key only.
        for (const Command& command : commands) {
            if (!command.word.empty() && is_offered(command)) shell_.bar.append({command.word, command.key});
        }
        const FluidClass fluid = fluid_class(drawing_.attributes.current.layer);
        shell_.messages.show_status_word(process_mode() ? formatted("process %d", fluid) : "nonprocess");
    }

    void show_repeat_prompt_and_words() {
        shell_.messages.show_message(3, Align::CENTRED,
                                     "repeated insert:  Move <left mouse>       Grid-snap <right mouse>");
        shell_.bar.set({{"Insert " + repeat_.part_name, 'I'}, {"View", 'V'}, {"Zoom", 'Z'}});
        if (part_edit_) shell_.bar.append({"Orientation", 'O'});
        shell_.messages.show_status_word("repeat");
    }

    // This is only a warning: once it is acknowledged, the command runs all the same.
    void warn_of_low_memory(char key) {
        if (creating_keys.find(key) != std::string_view::npos &&
            shell_.host.free_memory() < least_free_memory) {
            acknowledge_message(shell_, Message::INSUFFICIENT_MEMORY);
        }
    }

    void dispatch(char key) {
        const auto* command = std::ranges::find(commands, key, &Command::key);
        // An unknown key and a command not offered now are treated alike: a beep, and the picked
        // point returns to the current one.
        if (command == commands.end() || !is_offered(*command)) {
            beep(shell_);
            return back_to_current_point();
        }
        // The mark is set before the command runs, so it stays even if the command then does
        // nothing. Line is listed as KEPT because it sets the mark itself once the line is long
        // enough.
        if (command->changed == Changed::SET) drawing_.drawing_changed = true;
        (this->*command->run)();
    }

    // Drops the cursor movement of this pick, so that the next Line or Move does not start from
    // where a word was chosen.
    void back_to_current_point() { picked_ = current_; }

    void move() {
        // After a grid snap the point is pulled to the grid again if it is near. This comes before
        // the copy, so the current point gets the snapped place.
        if (snapped_) snap_cursor_to_grid(drawing_, SnapToGrid::WHEN_NEAR);
        current_ = picked_;
    }

    // Only the picked point moves; the current point stays until a Move or Line follows.
    void snap() { snap_cursor_to_grid(drawing_, SnapToGrid::ALWAYS); }

    void line() {
        if (snapped_) snap_cursor_to_grid(drawing_, SnapToGrid::WHEN_NEAR);
        const double tolerance = drawing_.view.tolerance;
        // Straightens lines that are nearly upright or level. With tolerance 0.5, a line from (0,
        // 0) to (0.3, 20) ends at (0, 20).
        if (std::abs(picked_.x - current_.x) < tolerance) picked_.x = current_.x;
        if (std::abs(picked_.y - current_.y) < tolerance) picked_.y = current_.y;
        // Measured after the straightening, which can shrink a short line to length 0.
        if (point_distance(current_, picked_) <= shortest_line * tolerance) {
            complain(shell_, Message::LINE_TOO_SHORT);
            return back_to_current_point();
        }
        drawing_.drawing_changed = true;
        const ModeSettings& settings = drawing_.attributes.current;
        // The drawing mode decides the kind: a stream in process mode, a plain line otherwise.
        create_line_element(drawing_, shell_.listener(), process_mode() ? LineKind::STREAM : LineKind::PLAIN,
                            {{current_, picked_}, settings.line(), settings.arrowhead_size});
        // The end becomes the start of the next line, so repeated picks draw a connected path.
        current_ = picked_;
    }

    void polygon() {
        polygon_command(shell_);
        current_ = picked_;
    }

    void circle() {
        circle_command(shell_);
        current_ = picked_;
    }

    void insert() {
        insert_part_command(shell_, repeat_);
        back_to_current_point();
    }

    void text() { tag_command(shell_); }

    void redraw() {
        repaint_drawing(shell_);
        back_to_current_point();
    }

    void set() { settings_command(shell_); }

    void view() {
        view_command(shell_);
        back_to_current_point();
    }

    void zoom() {
        zoom_command(shell_);
        // The new scale may not fit the grid, so the next pass checks it before a command is read.
        check_grid_ = true;
    }

    void what() {
        adjust_command(shell_, AdjustMode::WHAT);
        back_to_current_point();
    }

    void adjust() {
        // Other ends of the adjust command need nothing more here.
        if (adjust_command(shell_, AdjustMode::ADJUST) == AdjustEnd::COPY_MADE) place_copies();
    }

    // After a window "Copy", which has written the selection to a file.
    void place_copies() {
        // From now on the loop is in repeat mode, and Insert places this part again until Q is
        // given.
        repeat_ = {.active = true, .part_name = std::string(copy_file)};
        shell_.state.part_directory.clear();
        // The first copy is placed at once. The start is saved because the insert works on the
        // shared points, and both are set back to it afterwards.
        const Point start = current_;
        insert();
        current_ = picked_ = start;
    }

    void remove() { delete_command(shell_); }

    void orientation() {
        define_part_orientation(shell_);
        back_to_current_point();
    }

    // During a repeated insert the first Q only ends the repeat and the loop goes on; the next Q
    // leaves the editor.
    void quit() { done_ = !std::exchange(repeat_.active, false); }

    Shell& shell_;
    DrawingGlobals& drawing_;
    Point& current_;
    Point& picked_;
    // Settled once, from the name that the drawing has when the loop is made.
    const bool part_edit_;
    RepeatInsert repeat_;
    bool snapped_ = false;  // by the pass before this one
    bool check_grid_ = true;
    bool done_ = false;
};

// In the order of the command bar, which has "Quit" by itself.
const std::array<CommandLoop::Command, 16> CommandLoop::commands = {{
    {'Q', "", Offered::ALWAYS, Changed::KEPT, &CommandLoop::quit},
    {'M', "", Offered::ALWAYS, Changed::KEPT, &CommandLoop::move},
    {'G', "", Offered::ALWAYS, Changed::KEPT, &CommandLoop::snap},
    {'L', "", Offered::NORMALLY, Changed::KEPT, &CommandLoop::line},
    {'P', "Polygon", Offered::PROCESS, Changed::SET, &CommandLoop::polygon},
    {'C', "Circle", Offered::NONPROCESS, Changed::SET, &CommandLoop::circle},
    {'I', "Insert", Offered::ALWAYS, Changed::SET, &CommandLoop::insert},
    {'T', "Text", Offered::NORMALLY, Changed::SET, &CommandLoop::text},
    {'R', "Redraw", Offered::NORMALLY, Changed::KEPT, &CommandLoop::redraw},
    {'S', "Set", Offered::NORMALLY, Changed::SET, &CommandLoop::set},
    {'V', "View", Offered::ALWAYS, Changed::SET, &CommandLoop::view},
    {'Z', "Zoom", Offered::ALWAYS, Changed::SET, &CommandLoop::zoom},
    {'W', "What", Offered::NORMALLY, Changed::KEPT, &CommandLoop::what},
    {'A', "Adjust", Offered::NORMALLY, Changed::SET, &CommandLoop::adjust},
    {'D', "Delete", Offered::NORMALLY, Changed::SET, &CommandLoop::remove},
    {'O', "Orientation", Offered::PART_EDIT, Changed::SET, &CommandLoop::orientation},
}};

}  // namespace

void editor_command_loop(Shell& shell) {
    CommandLoop(shell).run();
}

}  // namespace moxten
