/*
 * Lets the user draw a chain of control lines from one symbol's outline to another's, and adds and
 * flashes the vertices that a specification keeps. Each turn of the entry loop takes one pick,
 * whose end is the drawing's second point; an accepted vertex becomes the first point, from which
 * the next one starts. The chain is not in the drawing while it is being entered, so a side
 * command that may repaint is followed by drawing the chain again.
 */
#include "process/dialogs/control_lines.h"

#include <algorithm>
#include <span>

#include "common/stroke_font.h"
#include "model/constructors.h"
#include "process/dialogs/bubble.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// In the units of the font, from the place at which a bubble touches its stream.
constexpr SymbolOutline outline_corners = {{{0.0, -62.0}, {26.0, -50.0}, {-26.0, -50.0}}};

// Marks a vertex that is reached without a line, such as the start of the chain.
constexpr int move_colour = 0;
constexpr double arrival_distance = 2.0;  // in tolerances

// The pen stands at the drawing's first point, and the point that the user aims at is its second.
class ControlLineEntry {
public:
    ControlLineEntry(Shell& shell, const Label& element, const Label& label)
        : shell_(shell),
          drawing_(shell.drawing),
          from_(control_symbol_outline(element)),
          to_(control_symbol_outline(label)) {}

    std::vector<ControlLineVertex> run() && {
        drawing_.first_point = from_.front();
        aim_at(shell_, to_.front());
        while (!complete_) {
            shell_.bar.set({{"Set", 'S'}, {"View", 'V'}, {"Zoom", 'Z'}});
            shell_.messages.show_status_word("control");
            shell_.messages.show_message(
                3, Align::LEFT, "draw control lines:  Move <left mouse>   Line(cont) <middle mouse>");
            obey(pick_second_point(shell_, cursor_feedback(shell_)));
        }
        return std::move(chain_);
    }

private:
    void obey(const PickResult& pick) {
        if (pick.is('M', Button::LEFT)) {
            move();
        } else if (pick.is('L', Button::MIDDLE)) {
            line();
        } else if (pick.is(Button::RIGHT)) {
            jump_to_next_anchor();
        } else if (pick.is('Q')) {
            complete_ = true;
        } else if (run_side_command(shell_, pick.key())) {
            shell_.renderer.draw_edge_chain(chain_);
        } else {
            beep(shell_);
            drawing_.second_point = drawing_.first_point;
        }
    }

    // Before the first line a move shifts the start and stores nothing; line() then records that
    // start as the first vertex.
    void move() {
        if (chain_.empty()) {
            drawing_.first_point = drawing_.second_point;
        } else {
            add_control_line_vertex(move_colour);
        }
    }

    void line() {
        if (!add_control_line_vertex(drawing_.attributes.current.line_colour)) return;
        shell_.renderer.draw_edge_chain(std::span(chain_).last(2));
        // Reaching any corner of the target outline ends the entry. With a tolerance of 0.5, an
        // end point within 1.0 of a corner will do.
        complete_ = std::ranges::any_of(to_, [&](Point corner) {
            return point_distance(corner, drawing_.second_point) <=
                   arrival_distance * drawing_.view.tolerance;
        });
    }

    // A vertex too near the pen is refused with false, and the aim goes back to the pen, so the
    // chain and the first point stay as they were.
    bool add_control_line_vertex(int colour) {
        if (point_distance(drawing_.first_point, drawing_.second_point) <=
            shortest_line * drawing_.view.tolerance) {
            complain(shell_, Message::LINE_TOO_SHORT);
            drawing_.second_point = drawing_.first_point;
            return false;
        }
        // Of moves in a row the last one stays: a line from A to B, a move to C and a move to D
        // leave A, B, D.
        if (chain_.empty()) {
            chain_.push_back(vertex(drawing_.first_point, move_colour));
        } else if (colour == move_colour && chain_.back().line.colour == move_colour) {
            chain_.pop_back();
        }
        chain_.push_back(vertex(drawing_.second_point, colour));
        drawing_.first_point = drawing_.second_point;
        return true;
    }

    ControlLineVertex vertex(Point point, int colour) const {
        LineAttributes line = drawing_.attributes.current.line();
        line.colour = colour;
        return {stored(point), line};
    }

    void jump_to_next_anchor() {
        // The count begins at 3, the target corner that run() aims at, so the jumps go to 4, 5, 0,
        // 1 and so on, where 4 is to_[1] and 0 is from_[0].
        anchor_ = (anchor_ + 1) % (from_.size() + to_.size());
        aim_at(shell_, anchor_ < from_.size() ? from_[anchor_] : to_[anchor_ - from_.size()]);
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    SymbolOutline from_;
    SymbolOutline to_;
    std::size_t anchor_ = outline_corners.size();  // counts through both outlines
    std::vector<ControlLineVertex> chain_;
    bool complete_ = false;
};

}  // namespace

SymbolOutline control_symbol_outline(const Label& label) {
    SymbolOutline outline = outline_corners;
    for (Point& corner : outline) {
        // Sized before it is turned, since width and height are measured along the label's own
        // axes.
        const Point sized = Point{corner.x * label.width, corner.y * label.height} / font_cell;
        corner = label.position + turned(sized, direction(label.angle));
    }
    return outline;
}

std::vector<ControlLineVertex> enter_control_lines(Shell& shell, const Label& element, const Label& label) {
    return ControlLineEntry(shell, element, label).run();
}

void add_spec_data_record(SpecNode& specification, double first, double second) {
    // The complement makes the layer negative for each kind from 0 up: 0 gives -1 and 3 gives -4.
    // The two numbers travel as the coordinates of the vertex.
    const int layer = ~static_cast<int>(specification.spec_kind);
    specification.vertices.push_back({stored(Point{first, second}), {.style = 0, .layer = layer}});
}

void flash_specification(Shell& shell, const ControlElement& element, SpecNode& specification,
                         int milliseconds) {
    // Drawing comes last, so the specification is left on the screen.
    for (const Paint paint : {Paint::ERASE, Paint::DRAW}) {
        shell.renderer.draw_control_element(element, {.paint = paint, .only = &specification});
        shell.renderer.draw_edge_chain(specification.vertices, {paint});
        shell.input.wait_ticks(milliseconds);
    }
    shell.drawing.attributes.load_mode_settings();
}

}  // namespace moxten
