#include "render/edit/group_change.h"

#include <cmath>
#include <optional>
#include <span>

#include "common/numbers.h"
#include "model/network/placed_items.h"
#include "render/edit/element_points.h"

namespace moxten {
namespace {

using enum ChangeKey;

constexpr double finest_tidy_grid = 0.1;

class GroupChanger {
public:
    GroupChanger(DrawingGlobals& drawing, const Box& window, const GroupChange& change)
        : drawing_(drawing), window_(window), change_(change) {}

    void operator()(StreamLine& stream) {
        if (change_.walk_mode != WALK_PROCESS_LINES || !reaches(stream.segment(), stream.line.layer)) return;
        change_line(stream.line);
        set(ARROWHEAD, stream.arrowhead);
        for (ConnectionPoint* point : {stream.start, stream.end}) {
            tidy(point->position);
            renumber(*point);
        }
    }

    void operator()(PlainLine& line) const {
        if (change_.walk_mode != WALK_NONPROCESS_LINES || !reaches(line.segment(), line.line.layer)) return;
        change_line(line.line);
        set(ARROWHEAD, line.arrowhead);
        tidy(line.start);
        tidy(line.end);
    }

    void operator()(Polyline& pattern) const {
        if (change_.walk_mode == WALK_NONPROCESS_LINES && reaches(pattern.segment(), pattern.line.layer)) {
            change_line(pattern.line);
        }
    }

    void operator()(UnitPolygon& unit) const {
        if (change_.walk_mode == WALK_POLYGONS) change_edges(unit.vertices);
    }

    void operator()(ControlElement& element) const {
        const int layer = element.layer;
        if (change_.walk_mode == WALK_CONTROLS && reaches(element.label.position, layer)) {
            set(COLOUR, element.colour);
            set(LAYER, element.layer);
        }
        change_control_node(element.label, {}, layer);
        for (SpecNode& node : element.specifications) change_control_node(node.label, node.vertices, layer);
        for (MeasurementNode& node : element.measurements) {
            change_control_node(node.label, node.vertices, node.layer);
        }
    }

    void operator()(TextRecord& text) const {
        if (change_.walk_mode != WALK_TEXT || !reaches(text.label.position, text.layer)) return;
        set(COLOUR, text.colour);
        set(LAYER, text.layer);
        if (change_.key == TAG_TYPE) text.tag_type = static_cast<TagType>(change_.change_int);
        resize(text.label);
    }

    void operator()(const auto&) const {}

private:
    bool reaches(Point point, int layer) const {
        return drawing_.layers.visible(layer) && inside_window(window_, point);
    }
    bool reaches(Segment line, int layer) const {
        return reaches(line.start, layer) && reaches(line.end, layer);
    }

    void set(ChangeKey key, int& field) const {
        if (change_.key == key) field = change_.change_int;
    }
    void set(ChangeKey key, float& field) const {
        if (change_.key == key) field = stored(change_.change_real);
    }

    void tidy(StoredPoint& point) const {
        if (change_.key == MAKE_TIDY) point = snap_to_tidy_grid(point, change_.change_real);
    }

    void resize(Label& label) const {
        set(TEXT_HEIGHT, label.height);
        set(TEXT_WIDTH, label.width);
    }

    void change_line(LineAttributes& line) const {
        set(COLOUR, line.colour);
        set(LAYER, line.layer);
        set(STYLE, line.style);
        set(THICKNESS, line.width);
    }

    void renumber(ConnectionPoint& point) {
        if (change_.key != POINT_IDS) return;
        if (point.point_id < change_.change_int || point.point_id > truncate_to_int(change_.change_real)) {
            if (!ids_) ids_.emplace(drawing_.elements.points, change_.change_int);
            point.point_id = ids_->renumber(point.point_id, change_.change_int);
        }
    }

    // Labels are tidied along with the streams that they stand on.
    void change_control_node(Label& label, std::span<Vertex> control_line, int layer) const {
        const bool reached = reaches(label.position, layer);
        if (change_.walk_mode == WALK_CONTROLS) {
            if (reached) resize(label);
            change_edges(control_line);
        } else if (change_.walk_mode == WALK_PROCESS_LINES && reached) {
            tidy(label.position);
        }
    }

    void change_edges(std::span<Vertex> vertices) const {
        bool previous_inside = false;
        for (Vertex& vertex : vertices) {
            if (vertex.is_data_record()) continue;
            const bool inside = inside_window(window_, vertex.position);
            if (inside && drawing_.layers.visible(layer_of(vertex, vertices))) {
                const bool is_move = vertex.line.colour == 0;
                if (previous_inside && !(is_move && change_.key == COLOUR)) change_line(vertex.line);
                tidy(vertex.position);
            }
            previous_inside = inside;
        }
    }

    // The layer field of a unit's first vertex holds its group marker, so it goes with the first edge.
    static int layer_of(const Vertex& vertex, std::span<const Vertex> chain) {
        return (&vertex == chain.data() && chain.size() > 1 ? chain[1] : vertex).line.layer;
    }

    DrawingGlobals& drawing_;
    const Box& window_;
    const GroupChange& change_;
    std::optional<ReusedPointIds> ids_;  // made for the first point that needs one, and kept for the rest
};

}  // namespace

StoredPoint snap_to_tidy_grid(StoredPoint point, double grid) {
    return grid < finest_tidy_grid ? point : stored(on_grid(point, grid));
}

void apply_group_change(DrawingGlobals& drawing, std::span<DrawItem* const> items, const Box& window,
                        const GroupChange& change) {
    GroupChanger changer(drawing, window, change);
    for (DrawItem* item : items) {
        std::visit(changer, item->element);
        for (TextRecord& text : item->texts) changer(text);
    }
}

}  // namespace moxten
