/*
 * Decides which items a window takes and deletes them in one walk over the item list. For each
 * item, takes() visits the element with the overload for its type and then checks the texts. A
 * hidden layer counts in two ways: on the line of an element or on a control it keeps the item
 * out, whereas hidden polygon vertices and measurements are merely left out of the test. The
 * holds() overloads break each shape down to points, so it all ends in the test of one point
 * against the window.
 */
#include "editor/delete_window.h"

#include <algorithm>

#include "model/deletion.h"
#include "model/shapes.h"
#include "render/edit/element_points.h"

namespace moxten {
namespace {

class DeleteWindow {
public:
    DeleteWindow(const DrawingGlobals& drawing, const Box& window) : drawing_(drawing), window_(window) {}

    bool takes(const DrawItem& item) const {
        // The overloads for these two kinds say yes to anything, and all_of is true for an empty
        // range, so without this test a marker with no texts would be taken by any window. The
        // first text must therefore exist and be on a visible layer.
        if (includes(ITEM_PART_MARKER | ITEM_TEXT_GROUP, item.kind()) &&
            (item.texts.empty() || !visible(item.texts.front().layer))) {
            return false;
        }
        // The layer of a text plays no part here: one text outside the window keeps its item,
        // hidden or not.
        return std::visit([this](const auto& element) { return this->takes_element(element); },
                          item.element) &&
               std::ranges::all_of(item.texts,
                                   [this](const TextRecord& text) { return holds(text_box(text)); });
    }

private:
    static bool takes_element(const PartMarker&) { return true; }
    static bool takes_element(const TextGroup&) { return true; }

    bool takes_element(const StreamLine& stream) const {
        return visible(stream.line.layer) && holds(stream.segment());
    }

    bool takes_element(const PlainLine& line) const {
        return drawing_.nonprocess_visible && visible(line.line.layer) && holds(line.segment());
    }

    bool takes_element(const Polyline& pattern) const {
        if (!drawing_.nonprocess_visible || !visible(pattern.line.layer)) return false;
        // Once the line itself or one copy is outside, the flag stays false; the remaining copies
        // are still visited but no longer tested.
        bool inside = holds(pattern.segment());
        for_each_pattern_copy(pattern, pattern.segment(),
                              [&](Segment copy, const PolylineSegment&) { inside = inside && holds(copy); });
        return inside;
    }

    // The first vertex has the group marker in place of a layer, so it is never hidden.
    bool takes_element(const UnitPolygon& unit) const {
        // front() needs at least one vertex. The first one has to lie inside in any case, so a
        // polygon whose other vertices are all hidden is judged by it alone.
        return holds(unit.vertices.front().position) &&
               std::ranges::all_of(unit.vertices, [this](const Vertex& vertex) { return allows(vertex); });
    }

    bool takes_element(const ArcElement& arc) const {
        // Gives half the width and height of the full ellipse. With radius 2 and aspect 0.5 the
        // reach is (2, 1), so a centre at (5, 5) gives the corners (3, 4) and (7, 6). No angle
        // enters the test.
        const Point reach = Point{1.0, arc.aspect} * arc.radius;
        return visible(arc.line.layer) && holds(Segment{arc.centre - reach, arc.centre + reach});
    }

    bool takes_element(const ControlElement& control) const {
        // A node still being built passes untested. Unlike a measurement, a specification has no
        // test of a layer of its own, so its label must lie inside whenever the control is
        // visible.
        const auto allows_specification = [this](const SpecNode& node) {
            return node.being_built() || holds(node.label, node.vertices);
        };
        const auto allows_measurement = [this](const MeasurementNode& node) {
            return node.being_built() || !visible(node.layer) || holds(node.label, node.vertices);
        };
        return visible(control.layer) && holds(label_rectangle(control.label)) &&
               std::ranges::all_of(control.specifications, allows_specification) &&
               std::ranges::all_of(control.measurements, allows_measurement);
    }

    bool visible(int layer) const { return drawing_.layers.visible(layer); }
    bool allows(const Vertex& vertex) const { return !visible(vertex.line.layer) || holds(vertex.position); }

    bool holds(Point point) const { return inside_window(window_, point); }
    // Both ends are enough for the whole line, because a box is convex.
    bool holds(Segment line) const { return holds(line.start) && holds(line.end); }

    bool holds(const Quadrangle& corners) const {
        return std::ranges::all_of(corners, [this](Point corner) { return holds(corner); });
    }

    // Data records among the vertices pass without a look at their position, and vertices on
    // hidden layers pass through allows().
    bool holds(const Label& label, const std::vector<ControlLineVertex>& control_line) const {
        return holds(label_rectangle(label)) &&
               std::ranges::all_of(control_line, [this](const Vertex& vertex) {
                   return vertex.is_data_record() || allows(vertex);
               });
    }

    const DrawingGlobals& drawing_;
    Box window_;
};

}  // namespace

void delete_window_contents(DrawingGlobals& drawing, ModelListener& listener, const Box& window) {
    const DeleteWindow selection(drawing, window);
    ItemDeletion deletion(drawing, listener);
    const ItemList& items = drawing.elements.items;
    for (DrawItem* item = items.first(); item != nullptr;) {
        // delete_item() supplies the item to go on with, since a deleted one can no longer be
        // asked for its successor, and a marker takes further items of the list with it.
        item = selection.takes(*item) ? deletion.delete_item(*item) : items.next(*item);
    }
}

}  // namespace moxten
