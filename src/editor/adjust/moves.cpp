/*
 * Moves one place of the drawing under key control, with an XOR picture while it is on its way.
 * Each mover fills a Move with functions that set the place and draw what depends on it, and
 * Steering runs the key loop on them. Steering takes the normal picture off at the first step,
 * toggles a sketch from then on and ends with both off the screen. run_and_draw then draws the
 * result, while move_stream_point uses plain run between detaching and attaching its point.
 */
#include "editor/adjust/moves.h"

#include <algorithm>
#include <functional>

#include "dialogs/positioning.h"
#include "model/constructors.h"
#include "model/network/connectivity.h"
#include "model/network/moved_point.h"
#include "model/network/walks.h"
#include "render/text/text.h"
#include "shell/screen/messages.h"
#include "shell/shell.h"

namespace moxten {
namespace {

constexpr std::string_view point_prompt =
    "position point:<use cursor keys> <numbers set fast/slow>  Quit<middle mouse>";
constexpr std::string_view centre_prompt =
    "position center:<use cursor keys> <numbers set fast/slow>  Quit<middle mouse>";
constexpr std::string_view text_prompt =
    "position text: <use cursor keys> <numbers set fast/slow>  Quit<middle mouse>";
constexpr std::string_view element_prompt =
    "position cont: <use cursor keys> <numbers set fast/slow>  Quit<middle mouse>";
constexpr std::string_view label_prompt =
    "position spec: <use cursor keys> <numbers set fast/slow>  Quit<middle mouse>";

// put receives the absolute place, not a step, and must update whatever draw and edges read. The
// functions hold references to items and to locals of the movers, so a Move must not outlive
// those.
struct Move {
    std::string_view prompt = point_prompt;
    double StepFactors::*step_factor = &StepFactors::points;
    Point start;
    std::function<void(Point)> put;
    std::function<void(const Appearance&)> draw;
    std::function<void()> sketch = {};                 // the XOR picture, where that is not simply `draw`
    std::function<std::vector<Segment>()> edges = {};  // which must not become too short
};

// sketched_ tells which picture is on the screen: the normal one until the first step, the XOR
// sketch after it. place_ and first_lengths_ are initialised from move_, so move_ must stay
// declared before them.
class Steering {
public:
    Steering(Shell& shell, Move move)
        : shell_(shell), move_(std::move(move)), place_(move_.start), first_lengths_(lengths()) {}

    // Leaves what was moved in its new place, and off the screen.
    void run() {
        Positioning positioning(shell_, shell_.state.step_factors.*move_.step_factor,
                                Locate::RELATIVE_OR_ABSOLUTE);
        shell_.messages.show_message(3, Align::CENTRED, move_.prompt);
        while (true) {
            const PickResult pick = positioning.read_position_key(place_);
            if (pick.is('Q') && may_end(pick)) break;
            // Steps add up in place_ and are not read back from the item, so the rounding of
            // stored() does not build up.
            if (const auto step = positioning.apply_position_key(pick, place_)) go_to(place_ + *step);
        }
        take_off_screen();
    }

    void run_and_draw() {
        run();
        move_.draw({});
    }

private:
    std::vector<double> lengths() const {
        std::vector<double> result;
        if (!move_.edges) return result;
        for (const Segment edge : move_.edges()) result.push_back(point_distance(edge.start, edge.end));
        return result;
    }

    // An edge that is as it was does not count: from far away it may look short, with no way to mend it.
    bool leaves_short_edge() const {
        const double least = shortest_line * shell_.drawing.view.tolerance;
        // Lengths are compared pairwise with those at the start, so edges must keep listing the
        // same edges in the same order. With a least of 2, an edge that was 1 and still is 1
        // passes, and one that went from 5 to 1.5 does not. Without an edges function both lists
        // are empty and no move is refused.
        return !std::ranges::equal(lengths(), first_lengths_, [least](double now, double before) {
            return now >= least || now == before;
        });
    }

    bool may_end(const PickResult& quit) {
        if (!leaves_short_edge()) return true;
        beep(shell_);
        show_numbered_message(shell_, 2, Align::CENTRED, Message::LINE_TOO_SHORT);
        // A quit that closes the window is not refused: the place goes back to the start and the
        // loop ends.
        if (quit.closes_window) go_to(move_.start);
        return quit.closes_window;
    }

    void go_to(Point place) {
        // XOR removes a sketch by drawing the same one again, so the old one has to go before put
        // changes the coordinates.
        take_off_screen();
        place_ = place;
        move_.put(place);
        toggle_sketch();
        sketched_ = true;
    }

    void take_off_screen() const { sketched_ ? toggle_sketch() : move_.draw({Paint::ERASE}); }

    void toggle_sketch() const {
        const auto in_xor = shell_.pen.output_to(OUTPUT_SCREEN_XOR);
        move_.sketch ? move_.sketch() : move_.draw({});
    }

    Shell& shell_;
    Move move_;
    Point place_;
    std::vector<double> first_lengths_;
    bool sketched_ = false;
};

Move point_of_element(Shell& shell, DrawItem& item, StoredPoint& point) {
    return {.start = point,
            .put = [&point](Point place) { point = stored(place); },
            .draw = [&shell, &item](const Appearance& look) { shell.renderer.draw_element(item, look); }};
}

// The vertex is found by its address, since two vertices can have the same position. If no chain
// of the element holds it, the span is empty.
std::span<Vertex> chain_of(DrawItem& item, const Vertex& vertex) {
    if (auto* unit = item.get_if<UnitPolygon>()) return unit->vertices;
    std::span<Vertex> chain;
    for_each_control_node(item.as<ControlElement>(), [&](Label&, std::span<Vertex> vertices) {
        if (std::ranges::any_of(vertices, [&](const Vertex& other) { return &other == &vertex; })) {
            chain = vertices;
        }
    });
    return chain;
}

std::vector<Segment> edges_of(std::span<const Vertex> chain) {
    std::vector<Segment> edges;
    const Vertex* previous = nullptr;
    for (const Vertex& vertex : chain) {
        // A data record is skipped without breaking the chain: vertex, record, vertex gives one
        // edge between the two vertices.
        if (vertex.is_data_record()) continue;
        if (previous != nullptr) edges.push_back({previous->position, vertex.position});
        previous = &vertex;
    }
    return edges;
}

// The two ends of a closed outline are one corner. Any other vertex is its own twin.
Vertex& twin_of(Vertex& vertex, std::span<Vertex> outline, double tolerance) {
    if (!within(outline.front().position, outline.back().position, match_tolerance(tolerance))) return vertex;
    if (&vertex == &outline.front()) return outline.back();
    return &vertex == &outline.back() ? outline.front() : vertex;
}

}  // namespace

void move_stream_point(Shell& shell, ConnectionPoint& point) {
    const std::vector<DrawItem*> streams = streams_at(point);
    const auto draw = [&](const Appearance& look) {
        for (const DrawItem* stream : streams) shell.renderer.draw_element(*stream, look);
    };
    const auto edges = [&] {
        std::vector<Segment> segments;
        segments.reserve(streams.size());
        for (const DrawItem* stream : streams) segments.push_back(stream->as<StreamLine>().segment());
        return segments;
    };

    detach_moved_point(shell.drawing, shell.listener(), point);
    Steering(shell, {.start = point.position,
                     .put = [&](Point place) { point.position = stored(place); },
                     .draw = draw,
                     .edges = edges})
        .run();
    // run left the streams off the screen, and this function does not draw them again itself. The
    // point may be joined to another here, so it is not used afterwards.
    attach_moved_point(shell.drawing, shell.listener(), point);
}

void move_line_end(Shell& shell, DrawItem& item, StoredPoint& end) {
    Steering(shell, point_of_element(shell, item, end)).run_and_draw();
}

void move_centre(Shell& shell, DrawItem& circle) {
    Move move = point_of_element(shell, circle, circle.as<ArcElement>().centre);
    move.prompt = centre_prompt;
    Steering(shell, std::move(move)).run_and_draw();
}

void move_vertex(Shell& shell, DrawItem& item, Vertex& vertex) {
    const double tolerance = shell.drawing.view.tolerance;
    const std::span<Vertex> chain = chain_of(item, vertex);
    const bool of_unit = item.is<UnitPolygon>();
    // On a closed outline the first and last vertex move together, or the outline would open. On a
    // control line the twin is the vertex itself, and put writes the same place twice.
    Vertex& twin = of_unit ? twin_of(vertex, chain, tolerance) : vertex;
    Steering(shell, {.start = vertex.position,
                     .put = [&](Point place) { vertex.position = twin.position = stored(place); },
                     .draw = [&](const Appearance& look) { shell.renderer.draw_edge_chain(chain, look); },
                     .edges = [&] { return edges_of(chain); }})
        .run_and_draw();
    if (!of_unit) return;
    // Connections depend on the outline, so they are dropped and made again from its final shape.
    disconnect_polygon(item);
    connect_polygon_streams(shell.drawing.elements, item, tolerance);
}

void move_text_chain(Shell& shell, const TextChain& chain) {
    const auto put = [&](Point place) {
        // Taken once before the loop, which moves the records that the chain's position comes
        // from. The common step keeps the distances between the texts.
        const Point step = place - chain.position();
        for (TextRecord& text : chain) text.label.position = stored(text.label.position + step);
    };
    const auto draw = [&](const Appearance& look) {
        for (const TextRecord& text : chain) shell.renderer.draw_text(text, look);
    };
    Steering(shell, {text_prompt, &StepFactors::texts, chain.position(), put, draw}).run_and_draw();
}

void move_label(Shell& shell, ControlElement& control, Label& label, char glyph, int colour) {
    const bool own = &label == &control.label;
    const bool shared = own && control.has_shared_bubble();
    const auto put = [&](Point place) {
        label.position = stored(place);
        if (shared) control.specifications.front().label.position = label.position;
    };
    const auto draw = [&](const Appearance& look) { shell.renderer.draw_control_element(control, look); };
    // The sketch is the glyph alone, while draw, which erases at the first step and draws at the
    // end, handles the whole element.
    const auto sketch = [&] {
        shell.pen.set_stroke({.colour = colour});
        draw_stroke_text(shell.pen, label.position, text_style(label), {&glyph, 1});
    };
    Steering(shell,
             {own ? element_prompt : label_prompt, &StepFactors::texts, label.position, put, draw, sketch})
        .run_and_draw();
    shell.drawing.second_point = label.position;
}

}  // namespace moxten
