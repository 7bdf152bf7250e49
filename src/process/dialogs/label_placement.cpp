/*
 * Steers a bubble until it is locked on a stream or a unit's edge and placed there, and returns
 * the label with the item it is tied to. The same key or button first locks and then places,
 * depending on whether the bubble is locked. A request that holds the label on a stream starts
 * locked and cannot be unlocked. Between picks the bubble keeps the position, while this code
 * keeps the item whose segment it was locked on.
 */
#include "process/dialogs/label_placement.h"

#include "model/network/walks.h"
#include "process/dialogs/bubble.h"
#include "process/parameters.h"
#include "shell/screen/messages.h"
#include "shell/screen/repaint.h"
#include "shell/shell.h"

namespace moxten {
namespace {

class LabelPlacement {
public:
    LabelPlacement(Shell& shell, const Flowsheet& flowsheet, const PlacingIndex& index,
                   const LabelRequest& request)
        : shell_(shell),
          flowsheet_(flowsheet),
          index_(index),
          bubble_(shell, request.symbol, shell.state.step_factors.control_labels),
          item_(request.held_on),
          held_(request.held_on != nullptr) {
        // The item of a held request must be a stream line, since its segment is taken without a
        // test.
        if (held_) {
            bubble_.lock_on(item_->as<StreamLine>().segment(), request.start);
        } else {
            bubble_.set_free(request.start, request.angle);
        }
    }

    std::optional<PlacedLabel> run() {
        show_prompts();
        while (true) {
            const PickResult pick = bubble_.pick();
            if (pick.closes_window) return std::nullopt;
            if (pick.is('Q') || pick.is('P', Button::MIDDLE)) {
                const bool placing = bubble_.locked();
                // While unlocked, this pick just tries to lock, and the label needs a further pick
                // to be placed. A place that is refused leaves the loop running for the button,
                // but Q gives up when either step fails.
                const bool done = placing ? bubble_.keep_tied_to(index_.ties, *item_, Tied::LABEL) : lock();
                if (done && placing) return PlacedLabel{bubble_.put_down(), item_};
                if (!done && pick.is('Q')) return std::nullopt;
            } else {
                obey(pick);
            }
            // Mere moves also return from pick(), and the prompts need not be written again for
            // each of them.
            if (!pick.nothing()) show_prompts();
        }
    }

private:
    void show_prompts() {
        shell_.bar.set({{"Set", 'S'}, {"View", 'V'}, {"Zoom", 'Z'}, {"Relocate", 'R'}});
        shell_.messages.show_message(
            2, Align::LEFT, "Lock then Place spec. element: <use cursor keys>   <numbers set fast/slow>");
        shell_.messages.show_message(3, Align::LEFT, buttons());
    }

    std::string_view buttons() const {
        if (held_) return "Place<middle mouse>   Toggle-side<right mouse>";
        return bubble_.locked() ? "Unlock<left mouse>   Place<middle mouse>   Toggle-side<right mouse>"
                                : "Lock-on<left or middle mouse>   Toggle-side<right mouse>";
    }

    void obey(const PickResult& pick) {
        // This test must come before the lock, because the left button means unlock or lock
        // according to the state. A held bubble swallows the request without a beep.
        if (pick.is('U') || (pick.is(Button::LEFT) && bubble_.locked())) {
            if (!held_) bubble_.unlock();
        } else if (pick.is('L', Button::LEFT)) {
            if (!bubble_.locked()) lock();
        } else if (run_side_command(shell_, pick.key())) {
            // The view may have changed under the pointer, so it is put back on the bubble.
            pointer_to_world_point(shell_, bubble_.position());
        } else {
            bubble_.steer(pick);
        }
    }

    // Called while the bubble is unlocked, so a failure may leave an unsuitable item or null in
    // item_; nothing uses it before the next successful lock.
    bool lock() {
        item_ = nearest();
        const std::optional<Segment> segment = item_ != nullptr ? segment_to_lock_on(*item_) : std::nullopt;
        if (segment) {
            bubble_.lock_on(*segment, bubble_.position());
        } else {
            beep(shell_);
        }
        return segment.has_value();
    }

    // What lies right under the label wins over the bubbles and lines that already stand there.
    DrawItem* nearest() const {
        DrawingGlobals& drawing = shell_.drawing;
        const Point position = bubble_.position();
        if (const auto near = index_.locks.nearest_within(drawing.layers, position, drawing.view.tolerance)) {
            return *near;
        }
        const auto search = [&](ItemKind kinds) {
            return nearest_item(drawing.elements, drawing.layers, position, {kinds});
        };
        std::optional<Pick> pick = search(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON);
        // With no stream or unit within the tolerance, the nearest item of any kind counts. If
        // that is a text, say, segment_to_lock_on() refuses it, rather than the bubble jumping to
        // a more distant stream.
        if (pick && pick->nearest.distance > drawing.view.tolerance) pick = search(ITEM_ANY);
        return pick ? pick->item : nullptr;
    }

    std::optional<Segment> segment_to_lock_on(DrawItem& item) const {
        if (!(item.is<StreamLine>() || item.is<UnitPolygon>()) || flowsheet_.is_dormant(item)) {
            return std::nullopt;
        }
        if (const auto* stream = item.get_if<StreamLine>()) return stream->segment();
        // A unit without parameters has nothing that a label could specify or measure, so its
        // edges are refused.
        if (equipment_parameters(flowsheet_, item).empty()) return std::nullopt;

        const auto edge = first_polygon_edge(item, bubble_.position());
        if (!edge) return std::nullopt;
        // Puts the working attributes back on return, whatever the flash does to them.
        const ScopedValue working(shell_.drawing.attributes.current);
        // Vertices are numbered from 1 here, so an edge with vertex 1 flashes with vertices[0].
        flash_item(shell_, item, flash_pause, &item.as<UnitPolygon>().vertices[edge->vertex - 1]);
        return edge->segment();
    }

    Shell& shell_;
    const Flowsheet& flowsheet_;
    const PlacingIndex& index_;
    Bubble bubble_;
    // Null until the first lock unless the request holds the label on a stream. While the bubble
    // is locked, this is the item that it is locked on.
    DrawItem* item_;
    bool held_;
};

}  // namespace

std::optional<PlacedLabel> place_control_label(Shell& shell, const Flowsheet& flowsheet,
                                               const PlacingIndex& index, const LabelRequest& request) {
    return LabelPlacement(shell, flowsheet, index, request).run();
}

}  // namespace moxten
