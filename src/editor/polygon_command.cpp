/*
 * Runs a dialogue in which picks build up a unit's outline, edge by edge, on an item that is in
 * the drawing from the start. The drawing's first point holds the last vertex, and its second
 * point the pick in progress. The outline ends when it comes back to its start or the user quits.
 * With a visible edge, the unit is then named and joined to its streams, and the pointer is aimed
 * at the likely outlet; without one, the item is deleted again.
 */
#include "editor/polygon_command.h"

#include "dialogs/grid_snap.h"
#include "dialogs/settings.h"
#include "editor/naming.h"
#include "model/constructors.h"
#include "model/deletion.h"
#include "model/network/connectivity.h"
#include "model/network/walks.h"
#include "shell/input/pointing.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// In tolerances.
constexpr double closing_distance = 2.0;
constexpr double least_passage = 3.0;

// Where the first stream that comes in would leave the unit, if it went straight on.
std::optional<Point> far_side_crossing(const UnitPolygon& unit, double tolerance) {
    const std::vector<DrawItem*> inlets = inlet_streams(unit);
    if (inlets.empty()) return std::nullopt;
    const Segment stream = inlets.front()->as<StreamLine>().segment();

    std::optional<Point> farthest;
    // Starting above zero leaves out the edge through which the stream comes in. With a tolerance
    // of 0.1, crossings at 0 and 5 from the stream's end give the one at 5, as 0 does not exceed
    // 0.3.
    double reach = least_passage * tolerance;
    for (std::size_t i = 1; i < unit.vertices.size(); ++i) {
        const Segment edge = {unit.vertices[i - 1].position, unit.vertices[i].position};
        const auto crossing = segment_intersection(edge, {stream.end, stream.start});
        if (!crossing || !point_in_widened_box(edge.start, edge.end, *crossing)) continue;
        if (const double distance = point_distance(stream.end, *crossing); distance > reach) {
            farthest = crossing;
            reach = distance;
        }
    }
    return farthest;
}

// The rightmost vertex, or the middle of the vertical edge that ends there.
Point right_hand_side(const UnitPolygon& unit, double tolerance) {
    Point chosen = unit.vertices.front().position;
    for (std::size_t i = 1; i < unit.vertices.size(); ++i) {
        const Segment edge = {unit.vertices[i - 1].position, unit.vertices[i].position};
        // An edge that ends within a tolerance of the best x still replaces it, so a vertical edge
        // wins over its own first corner. For (0, 0), (4, 0), (4, 2), (0, 2) the choice moves from
        // (4, 0) to (4, 1), and the last edge is skipped.
        if (edge.end.x <= chosen.x - tolerance) continue;
        chosen = {edge.end.x, std::abs(edge.vector().x) < tolerance ? edge.midpoint().y : edge.end.y};
    }
    return chosen;
}

class PolygonCommand {
public:
    explicit PolygonCommand(Shell& shell)
        : shell_(shell),
          drawing_(shell.drawing),
          mode_(drawing_.attributes, DrawingMode::POLYGON),
          draft_(create_polygon(drawing_.elements, drawing_.first_point, settings().line())) {}

    void run() {
        draw_outline();
        if (draft_.has_visible_edge) {
            name_and_connect();
        } else {
            // The item has existed since the constructor, so giving up means taking it out.
            delete_draw_item(drawing_, shell_.listener(), *draft_.item);
            shell_.messages.show_message(2, Align::CENTRED, "polygon aborted");
        }
        // Both ways out keep the settings that were changed during the command.
        drawing_.attributes.store_mode_settings();
    }

private:
    enum class Edge { INVISIBLE, VISIBLE };

    const ModeSettings& settings() const { return drawing_.attributes.current; }
    double tolerance() const { return drawing_.view.tolerance; }
    UnitPolygon& unit() const { return draft_.item->as<UnitPolygon>(); }
    Point start() const { return unit().vertices.front().position; }

    void show_words() {
        shell_.bar.set({{"Set", 'S'}});
        shell_.messages.show_status_word(formatted("polygon %d", fluid_class(settings().layer)));
        shell_.messages.show_message(
            3, Align::CENTRED, "draw polygon:   Move<left mouse>   Line(poly)<middle mouse>  Grid<rt mouse>");
    }

    void draw_outline() {
        do {
            show_words();
            const PickResult pick = pick_second_point(shell_, cursor_feedback(shell_));
            if (pick.is('Q')) return close_outline();
            // This needs the flag of the pass before, so it must run ahead of the new value.
            act(pick);
            // A snap moves the second point but adds no vertex, so the loop goes on even if it
            // lands on the start.
            snapped_ = pick.is('G', Button::RIGHT);
            pointer_to_world_point(shell_, drawing_.second_point);
        } while (snapped_ || !back_at_start());
    }

    bool back_at_start() const {
        return draft_.has_visible_edge &&
               point_distance(drawing_.second_point, start()) <= closing_distance * tolerance();
    }

    void act(const PickResult& pick) {
        if (pick.is('M', Button::LEFT)) {
            keep_snap();
            // Once an edge is visible the start stays put, and a move leaves an invisible edge
            // instead.
            if (draft_.has_visible_edge) return add_vertex(Edge::INVISIBLE);
            move_start();
        } else if (pick.is('G', Button::RIGHT)) {
            snap_cursor_to_grid(drawing_, SnapToGrid::ALWAYS);
        } else if (pick.is('L', Button::MIDDLE)) {
            keep_snap();
            add_vertex(Edge::VISIBLE);
        } else if (pick.is('S')) {
            // Drops the picked position, so that the pointer returns to the last vertex.
            drawing_.second_point = drawing_.first_point;
            settings_command(shell_);
        } else {
            beep(shell_);
            drawing_.second_point = drawing_.first_point;
        }
    }

    void keep_snap() {
        // A pick that follows a snap is pulled onto the grid again if it is near; other picks stay
        // free.
        if (snapped_) snap_cursor_to_grid(drawing_, SnapToGrid::WHEN_NEAR);
    }

    void move_start() {
        drawing_.first_point = draft_.last = draft_.corner = drawing_.second_point;
        unit().vertices.front().position = stored(drawing_.second_point);
    }

    void add_vertex(Edge edge) {
        LineAttributes line = settings().line();
        // Colour 0 marks the edge as invisible. It still gets its vertex, which keeps the outline
        // one chain.
        if (edge == Edge::INVISIBLE) line.colour = 0;
        if (add_polygon_vertex(draft_, shell_.listener(), drawing_.second_point, line, tolerance())) {
            shell_.renderer.draw_edge_chain(std::span(unit().vertices).last(2));
        }
        // The draft decides where the last vertex is, whether or not this one was added, and the
        // next edge starts there.
        drawing_.first_point = drawing_.second_point = draft_.last;
    }

    void close_outline() {
        if (!draft_.has_visible_edge) return;
        // After "Quit" an open outline is closed by an invisible edge.
        drawing_.second_point = start();
        add_vertex(Edge::INVISIBLE);
    }

    void name_and_connect() {
        const double line_height = settings().text_line_spacing * settings().text_height;
        // The name begins one character width to the right of the corner and one line below it.
        drawing_.second_point = draft_.corner + Point{settings().text_width, -line_height};
        naming_command(shell_, *draft_.item, "polygon");
        // The streams must be joined first, since the outlet is sought from the unit's inlets.
        connect_polygon_streams(drawing_.elements, *draft_.item, tolerance());

        const Point outlet =
            far_side_crossing(unit(), tolerance()).value_or(right_hand_side(unit(), tolerance()));
        drawing_.first_point = outlet;
        aim_at(shell_, outlet);
    }

    Shell& shell_;
    DrawingGlobals& drawing_;
    ScopedDrawingMode mode_;
    // Its initialiser reads the current settings, so `mode_` must stay declared before it.
    PolygonDraft draft_;
    bool snapped_ = false;  // by the pass before this one
};

}  // namespace

void polygon_command(Shell& shell) {
    PolygonCommand(shell).run();
}

}  // namespace moxten
