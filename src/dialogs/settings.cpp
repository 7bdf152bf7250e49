#include "dialogs/settings.h"

#include <array>

#include "common/numbers.h"
#include "dialogs/attribute_settings.h"
#include "dialogs/drawing_layers.h"
#include "shell/input/pointing.h"
#include "shell/input/prompts.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr double farthest_position = 30000.0;

// One of the two drawing modes that the user chooses between.
struct ModeChoice {
    CommandWord word;
    DrawingMode from = DrawingMode::PROCESS;
    DrawingMode to = DrawingMode::PROCESS;
    std::string_view message;
    ItemKind pick_mask = ITEM_ANY;
};

constexpr ModeChoice to_process = {{"Process", 'P'},
                                   DrawingMode::NONPROCESS,
                                   DrawingMode::PROCESS,
                                   "process",
                                   ITEM_STREAM_LINE | ITEM_UNIT_POLYGON | ITEM_PART_MARKER};
constexpr ModeChoice to_nonprocess = {{"Nonprocess", 'N'},
                                      DrawingMode::PROCESS,
                                      DrawingMode::NONPROCESS,
                                      "nonprocess",
                                      ITEM_PLAIN_LINE | ITEM_ARC | ITEM_POLYLINE | ITEM_TEXT_GROUP};

struct CursorStyle {
    CommandWord word;
    Feedback feedback = Feedback::POINTER;
};

constexpr auto cursor_styles = std::to_array<CursorStyle>({
    {{"Pointer", 'P'}, Feedback::POINTER},
    {{"Full crosshairs", 'F'}, Feedback::CROSS_HAIR},
    {{"Horizontal/vertical", 'H'}, Feedback::RIGHT_ANGLE},
    {{"Rubber band", 'R'}, Feedback::RUBBER_LINE},
});

class SettingsCommand {
public:
    explicit SettingsCommand(Shell& shell) : shell_(shell), drawing_(shell.drawing) {}

    void run() {
        shell_.messages.show_status_word("setting");
        shell_.messages.clear_message(2);
        show_words();
        act_on(pick_setting(shell_, "select the item to change"));
        if (!position_set_) drawing_.second_point = drawing_.first_point;
    }

private:
    DrawingMode mode() const { return drawing_.attributes.drawing_mode; }

    void show_words() {
        CommandBar& bar = shell_.bar;
        bar.set({{"Line", 'L'}, {"Arrow", 'A'}, {"Text", 'T'}, {"Cursor", 'C'}, {"Drawing layers", 'D'}});
        for (const ModeChoice& choice : {to_process, to_nonprocess}) {
            if (mode() == choice.from) bar.append(choice.word);
        }
        bar.append({formatted("Guide/snap(%.0f/%.1f)", drawing_.guide_spacing, drawing_.snap_spacing), 'G'});
        if (mode() == DrawingMode::PROCESS) {
            bar.append({formatted("Unit ID(%d)", drawing_.elements.next_point_id), 'U'});
        }
    }

    void act_on(char key) {
        switch (key) {
            case 'L': return set_line_items(shell_);
            case 'A': return set_arrow_items(shell_);
            case 'T': return set_text_items(shell_);
            case 'C': return set_cursor_items();
            case 'D': return set_drawing_layers(shell_);
            case 'P': return change_mode(to_process);
            case 'N': return change_mode(to_nonprocess);
            case 'G': return ask_spacings();
            case 'U': return ask_next_id();
            default: return beep(shell_);
        }
    }

    void set_cursor_items() {
        const Point at = drawing_.second_point;
        shell_.bar.set({{"Style", 'S'}, {formatted("Position (%.1f,%.1f)", at.x, at.y), 'P'}});
        const char key = pick_setting(shell_, "set cursor");
        if (key == 'S') pick_cursor_style();
        if (key == 'P') ask_cursor_position();
    }

    void pick_cursor_style() {
        shell_.bar.clear_command_bar();
        for (const CursorStyle& style : cursor_styles) shell_.bar.append(style.word);
        const char key = pick_setting(shell_, "set cursor");

        int chosen = drawing_.attributes.current.cursor_style;
        const auto* style =
            std::ranges::find(cursor_styles, key, [](const CursorStyle& entry) { return entry.word.key; });
        if (style != cursor_styles.end()) {
            chosen = static_cast<int>(style->feedback);
        } else {
            shell_.messages.show_message(2, Align::LEFT, "Cursor style unchanged");
        }
        set_attribute(drawing_.attributes, &ModeSettings::cursor_style, chosen);
    }

    void ask_cursor_position() {
        Point& at = drawing_.second_point;
        at.x = ask_real(shell_, "cursor position X", at.x, -farthest_position, farthest_position);
        at.y = ask_real(shell_, "cursor position Y", at.y, -farthest_position, farthest_position);
        position_set_ = true;

        View& view = drawing_.view;
        if (point_outside_box(view.window.min, view.window.max, at) == Side::INSIDE) return;
        view.centre = at;
        view.update_view_transform();
        repaint_drawing(shell_);
    }

    void change_mode(const ModeChoice& choice) {
        if (mode() != choice.from) return beep(shell_);
        shell_.messages.show_message(2, Align::CENTRED, choice.message);
        drawing_.attributes.switch_mode(choice.to);
        shell_.state.pick_mask = choice.pick_mask;
    }

    void ask_spacings() {
        const double before = drawing_.guide_spacing;
        drawing_.guide_spacing = ask_real(shell_, "guideline spacing (mm)", before, 0.0, 1000.0);
        drawing_.snap_spacing = ask_real(shell_, "snap spacing (mm)", drawing_.snap_spacing, 0.0, 100.0);
        if (drawing_.guide_spacing != before) repaint_drawing(shell_);
    }

    // The drawing keeps the last ID that was given out.
    void ask_next_id() {
        int& last = drawing_.elements.next_point_id;
        last = double_to_int(ask_real(shell_, "next possible ID", last + 1.0, 10.0, 30000.0)) - 1;
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    bool position_set_ = false;
};

}  // namespace

void settings_command(Shell& shell) {
    const auto on_screen = shell.pen.output_to(OUTPUT_SCREEN);
    SettingsCommand(shell).run();
}

}  // namespace moxten
