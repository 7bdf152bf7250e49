/*
 * Collects the segments on which an element could stand, whole stream lines or coloured edges of
 * units, and steps round that list, flashing where it lands. The constructor fills the list and
 * picks the start; find_free_stream reports an empty list, so it has to succeed before place(),
 * segment() or a further step is used. The moves share current_, and the flashes share
 * edge_pause_, which both searches set back.
 */
#include "process/dialogs/specify/free_stream.h"

#include <algorithm>

#include "model/clipping.h"
#include "model/geometry.h"
#include "shell/input/pointing.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

// In milliseconds. A unit may have very many edges, so their flashes speed up.
constexpr int first_edge_pause = 100;
constexpr int edge_pause_step = 12;

void centre_view_on(Shell& shell, Point point) {
    DrawingGlobals& drawing = shell.drawing;
    drawing.attributes.store_mode_settings();
    drawing.view.centre = point;
    drawing.view.update_view_transform();
    repaint_drawing(shell);
    drawing.drawing_changed = true;
}

Point clip_point_to_view(const View& view, Segment segment, Point point) {
    const std::optional<Segment> visible = segment_in_window(segment, view.window);
    // A point outside the window moves to the nearest point of the visible part. With no part
    // visible it comes back unchanged.
    return visible && !view.window.contains(point) ? point_segment_distance(point, *visible).point : point;
}

}  // namespace

FreeStreamWalk::FreeStreamWalk(Shell& shell, const FreeVariable& free) : shell_(shell), free_(free) {
    for (const SpecPlace& place : free.places) add_candidates(place);
    if (free.last_element == nullptr) return;
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        // The edges of one unit share an entity, so the last match wins and the walk starts behind
        // the unit's last edge. With three candidates and a match at 2, it starts at 0.
        if (candidates_[i].place->entity == free.last_element->as<ControlElement>().owner) {
            current_ = (i + 1) % candidates_.size();
        }
    }
}

void FreeStreamWalk::add_candidates(const SpecPlace& place) {
    if (const auto* stream = place.entity->get_if<StreamLine>()) {
        candidates_.push_back({&place, stream->segment(), {}});
        return;
    }
    std::vector<PolygonVertex>& vertices = place.entity->as<UnitPolygon>().vertices;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        // The vertex at the end of an edge holds its colour, while the piece is given the vertex
        // before it.
        if (vertices[i].line.colour != 0) {
            candidates_.push_back(
                {&place, {vertices[i - 1].position, vertices[i].position}, &vertices[i - 1]});
        }
    }
}

bool FreeStreamWalk::find_free_stream() {
    if (candidates_.empty()) return false;
    edge_pause_ = first_edge_pause;
    flash();
    // Without an objective this makes a full round back to the start; with one it stops where an
    // element of an optimisation stands.
    for (std::size_t i = 0; i < candidates_.size() && existing_objective(free_, place()) == nullptr; ++i) {
        step();
    }
    for (std::size_t i = 0; i < candidates_.size() && !is_wanted(); ++i) step();
    bring_into_view();
    return true;
}

void FreeStreamWalk::next_free_stream() {
    edge_pause_ = first_edge_pause;
    step();
    // One step is done already, so counting from 1 limits the search to one round.
    for (std::size_t i = 1; i < candidates_.size() && !is_wanted(); ++i) step();
    bring_into_view();
}

void FreeStreamWalk::bring_into_view() {
    const Point point = show_segment(shell_, segment());
    shell_.messages.show_message(1, Align::LEFT, "satisfying free variable: " + place().name);
    pointer_to_world_point(shell_, point);
}

void FreeStreamWalk::centre_view() {
    centre_view_on(shell_, segment().start);
}

bool FreeStreamWalk::is_wanted() const {
    return place().specs.counted.empty() || existing_objective(free_, place()) != nullptr;
}

void FreeStreamWalk::step() {
    current_ = (current_ + 1) % candidates_.size();
    flash();
}

void FreeStreamWalk::flash() {
    DrawItem& entity = *place().entity;
    flash_item(shell_, entity, entity.is<StreamLine>() ? flash_pause : edge_pause_,
               candidates_[current_].piece);
    // The pauses run 100, 88, 76 and so on to 16, then stay at 12.
    edge_pause_ = std::max(edge_pause_ - edge_pause_step, edge_pause_step);
}

DrawItem* existing_objective(const FreeVariable& free, const SpecPlace& place) {
    if (!free.is_objective) return nullptr;
    const std::vector<DrawItem*>& elements = place.specs.counted;
    const auto found = std::ranges::find(elements, SpecKind::OPTIMIZE, [](const DrawItem* item) {
        return item->as<ControlElement>().spec_kind();
    });
    return found != elements.end() ? *found : nullptr;
}

Point show_segment(Shell& shell, Segment segment) {
    const View& view = shell.drawing.view;
    // The view is held by reference, so the clipping below uses the window as it is after
    // centring.
    if (!segment_in_window(segment, view.window)) centre_view_on(shell, segment.start);
    return clip_point_to_view(view, segment, segment.midpoint());
}

}  // namespace moxten
