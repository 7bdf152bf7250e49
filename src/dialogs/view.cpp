#include "dialogs/view.h"

#include <algorithm>
#include <cstdlib>

#include "dialogs/view_dialogue.h"
#include "shell/input/prompts.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr long point_id_limit = 30000;

// The extents of the drawing, stretched over the view window.
class OverviewMap {
public:
    OverviewMap(const Box& extents, const Box& window)
        : from_(extents.min),
          to_(window.min),
          factor_{window.width() / std::max(1.0, extents.width()),
                  window.height() / std::max(1.0, extents.height())} {}

    Point on_map(Point p) const {
        return to_ + Point{(p.x - from_.x) * factor_.x, (p.y - from_.y) * factor_.y};
    }
    Point in_drawing(Point p) const {
        return from_ + Point{(p.x - to_.x) / factor_.x, (p.y - to_.y) / factor_.y};
    }

private:
    Point from_;
    Point to_;
    Point factor_;
};

class ViewCommand {
public:
    explicit ViewCommand(Shell& shell)
        : shell_(shell), drawing_(shell.drawing), view_(shell.drawing.view), dialogue_(shell) {}

    void run() {
        shell_.messages.show_status_word("viewing");
        aim_at(shell_, view_.centre);
        while (!dialogue_.done()) {
            shell_.bar.set({{"Find id", 'F'}, {"Optimize repaint", 'O'}, {"Anywhere", 'A'}});
            shell_.messages.show_message(
                3, Align::LEFT, "pan: <use cursor keys>    <numbers set fast/slow>    Centre <middle mouse>");
            obey(dialogue_.pick('C'));
        }
        dialogue_.finish();
    }

private:
    void obey(char key) {
        switch (key) {
            case 'C': return centre_on(drawing_.second_point);
            case arrow_key::up: return pan({0.0, -view_.window.height()});
            case arrow_key::down: return pan({0.0, view_.window.height()});
            case arrow_key::left: return pan({view_.window.width(), 0.0});
            case arrow_key::right: return pan({-view_.window.width(), 0.0});
            case 'F': return find_id();
            case 'O': return optimise();
            case 'A': return choose_anywhere();
            case 'Q': return dialogue_.quit();
            default: break;
        }
        if (is_digit(key)) {
            pan_fraction_ = (key - '0') * 0.1;
        } else {
            beep(shell_);
        }
    }

    void centre_on(Point centre) {
        view_.centre = centre;
        dialogue_.show_new_view();
    }

    void pan(Point whole_window) { centre_on(view_.centre + whole_window * pan_fraction_); }

    void optimise() {
        force_optimisation(shell_);
        dialogue_.show_new_view();
    }

    void find_id() {
        const auto typed = ask_text_or_quit(shell_, 3, "enter point id to center = ");
        if (!typed) return dialogue_.quit();
        const std::string& answer = *typed;
        const bool numeric = !answer.empty() && is_digit(answer[0]);
        const long id = numeric ? std::strtol(answer.c_str(), nullptr, 10) : 0;
        const PointList& points = drawing_.elements.points;
        const auto found = std::ranges::find(points, id, &ConnectionPoint::point_id);
        if (id >= 1 && id < point_id_limit && found != points.end()) return centre_on(found->position);
        beep(shell_);
        shell_.messages.show_message(2, Align::CENTRED,
                                     "point id " + (numeric ? std::to_string(id) : answer) + " not found");
    }

    void choose_anywhere() {
        shell_.bar.clear_command_bar();
        draw_message_area(shell_);
        const OverviewMap map(drawing_.extents, view_.window);
        draw_outline({map.on_map(view_.window.min), map.on_map(view_.window.max)});
        aim_at(shell_, map.on_map(view_.centre));
        shell_.messages.show_message(3, Align::LEFT, "point to overall screen Centre <middle mouse>");
        for (char key = 0; key != 'C' && key != 'Q';) key = dialogue_.pick('C');
        centre_on(map.in_drawing(drawing_.second_point));
    }

    void draw_outline(const Box& box) {
        shell_.pen.set_stroke(drawing_.attributes.current.line());
        shell_.pen.world_move_to(box.min);
        for (const Point corner :
             {Point{box.max.x, box.min.y}, box.max, Point{box.min.x, box.max.y}, box.min}) {
            shell_.pen.world_line_to(corner);
        }
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    View& view_;
    ViewDialogue dialogue_;
    double pan_fraction_ = 0.1;  // of the window, for each arrow key
};

}  // namespace

void view_command(Shell& shell) {
    ViewCommand(shell).run();
}

}  // namespace moxten
