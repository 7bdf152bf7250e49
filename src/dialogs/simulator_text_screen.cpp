#include "dialogs/simulator_text_screen.h"

#include <algorithm>

#include "common/scoped_value.h"
#include "dialogs/line_editor.h"
#include "model/file/records.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

using record::Place;
using record::SimulatorText;

// All measures are pixels.
constexpr double left_margin = 1.0;
constexpr double row_pitch = 13.0;
constexpr TextStyle line_lettering = {8.0, 8.0};
constexpr int top_colour = 3;
constexpr int bottom_colour = 1;

// The divider, from the start of the row that it takes the place of.
constexpr double divider_height = 5.0;
constexpr Segment rule = {{0.0, 9.0}, {1249.0, 9.0}};
constexpr Point top_heading = {610.0, 12.0};
constexpr Point bottom_heading = {610.0, 3.0};
constexpr TextStyle heading_lettering = {5.0, 5.0};

// A point of this view is the pixel with the same coordinates.
View pixel_view(View view) {
    view.mm_per_pixel = view.drawing_scale = 1.0;
    view.centre = view.world_size() * 0.5;
    view.update_view_transform();
    return view;
}

// Everything from the first bottom line on belongs to the bottom.
std::vector<SimulatorText> parse_lines(const std::vector<std::string>& leading_lines) {
    std::vector<SimulatorText> lines;
    RecordParser parser;
    Place place = Place::TOP;
    for (const std::string& line : leading_lines) {
        const Record parsed = parser.parse(line);
        if (const auto* text = std::get_if<SimulatorText>(&parsed)) {
            if (text->place == Place::BOTTOM) place = Place::BOTTOM;
            lines.push_back({place, text->text});
        }
    }
    return lines;
}

std::vector<std::string> format_lines(const std::vector<SimulatorText>& lines) {
    std::string text;
    for (const SimulatorText& line : lines) append_record(text, line);
    const auto split = split_lines(text);
    return {split.begin(), split.end()};
}

class SimulatorTextScreen {
public:
    SimulatorTextScreen(Shell& shell, std::vector<SimulatorText> lines)
        : shell_(shell),
          view_(shell.drawing.view, pixel_view(shell.drawing.view)),
          nothing_to_lock_on_(shell.state.pick_mask, ItemKind{}),
          lines_(std::move(lines)) {}

    // Nothing when the user only looked.
    std::optional<std::vector<SimulatorText>> run() {
        shell_.messages.show_status_word("edit");
        shell_.bar.clear_command_bar();
        show();
        while (true) {
            const PickResult pick = pick_point(shell_, Feedback::POINTER);
            if (pick.is('Q')) return edited_ ? std::optional(lines_) : std::nullopt;
            act(pick);
        }
    }

private:
    Point row_start(std::size_t row) const {
        return {left_margin, shell_.drawing.view.window.max.y - row_pitch * static_cast<double>(row + 1)};
    }

    TypingPlace place_of(std::size_t row) const {
        if (lines_[row].place == Place::TOP) return {row_start(row), line_lettering, top_colour};
        return {row_start(row) - Point{0.0, divider_height}, line_lettering, bottom_colour};
    }

    Point divider_start() const {
        return row_start(std::ranges::count(lines_, Place::TOP, &SimulatorText::place));
    }

    void draw_simulator_text_headings() {
        const Point start = divider_start();
        draw_typed_line(shell_, {start + top_heading, heading_lettering, top_colour}, "top");
        draw_typed_line(shell_, {start + bottom_heading, heading_lettering, bottom_colour}, "bottom");
        shell_.pen.set_stroke({.colour = bottom_colour});
        shell_.pen.world_line({start + rule.start, start + rule.end});
    }

    void show() {
        draw_message_area(shell_);
        for (std::size_t row = 0; row < lines_.size(); ++row) {
            draw_typed_line(shell_, place_of(row), lines_[row].text);
        }
        draw_simulator_text_headings();
        shell_.messages.show_message(
            3, Align::CENTRED,
            "insert Before<left mouse>  Edit entry<middle mouse>  insert After<right mouse>");
        pointer_to_world_point(shell_, {shell_.drawing.view.centre.x, divider_start().y + rule.start.y});
    }

    // One past the last when the pointer is below them all.
    std::size_t row_at_pointer() const {
        std::size_t row = 0;
        while (row < lines_.size() && place_of(row).position.y > shell_.pointer.position().y) ++row;
        return row;
    }

    void act(const PickResult& pick) {
        const std::size_t row = row_at_pointer();
        if (pick.is('B', Button::LEFT)) {
            if (lines_.empty()) return insert(0, Place::TOP);
            const std::size_t picked = std::min(row, lines_.size() - 1);
            insert(picked, lines_[picked].place);
        } else if (pick.is('E', Button::MIDDLE) && !lines_.empty()) {
            edit(std::min(row, lines_.size() - 1));
        } else if (pick.is('A', Button::RIGHT)) {
            if (row == lines_.size()) return insert(row, Place::BOTTOM);
            insert(row + 1, lines_[row].place);
        } else {
            beep(shell_);
        }
    }

    void insert(std::size_t row, Place place) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(row), {place, ""});
        show();
        edit(row);
    }

    void edit(std::size_t row) {
        lines_[row].text = edit_text_line(shell_, place_of(row), lines_[row].text);
        edited_ = true;
        show();
    }

    Shell& shell_;
    ScopedValue<View> view_;
    ScopedValue<ItemKind> nothing_to_lock_on_;
    std::vector<SimulatorText> lines_;
    bool edited_ = false;
};

}  // namespace

std::vector<std::string> edit_simulator_text(Shell& shell, std::vector<std::string> leading_lines) {
    if (const auto edited = SimulatorTextScreen(shell, parse_lines(leading_lines)).run()) {
        leading_lines = format_lines(*edited);
    }
    repaint_drawing(shell);
    return leading_lines;
}

}  // namespace moxten
