// A drawing that a test builds up with the constructors, as the editor's commands would.
#pragma once

#include <vector>

#include "model/constructors.h"
#include "model/deletion.h"
#include "model/network/connectivity.h"
#include "support/invariants.h"
#include "support/recording_listener.h"

namespace moxten {

// The member elements refers into drawing, so drawing must stay declared before it, and a copied
// Sketch would still refer to the elements of the first one.
struct Sketch {
    static constexpr LineAttributes thin{.style = 1, .colour = 6, .layer = 1, .width = 0.5F};

    DrawingGlobals drawing;
    Elements& elements = drawing.elements;
    RecordingListener listener;

    DrawItem& stream(Point from, Point to, LineAttributes line = thin) {
        return create_line_element(drawing, listener, LineKind::STREAM, {{from, to}, line});
    }

    // Not connected yet. The outline returns to its first corner.
    DrawItem& outline(const std::vector<Point>& corners, LineAttributes line = thin) {
        // The draft starts at the last corner, so adding every corner in turn ends where it began:
        // four corners give four edges. The list must not be empty, since back() needs a last
        // corner.
        PolygonDraft draft = create_polygon(elements, corners.back(), line);
        for (const Point corner : corners)
            add_polygon_vertex(draft, listener, corner, line, drawing.view.tolerance);
        return *draft.item;
    }

    // Starts at low and goes by the lower right corner, so the third edge added is the top one.
    DrawItem& box_outline(Point low, Point high, LineAttributes line = thin) {
        return outline({{high.x, low.y}, high, {low.x, high.y}, low}, line);
    }

    DrawItem& unit(Point low, Point high, LineAttributes line = thin) {
        DrawItem& item = box_outline(low, high, line);
        connect_polygon_streams(elements, item, drawing.view.tolerance);
        return item;
    }

    DrawItem& control(Point position, ControlKind kind = ControlKind::BOTH) {
        const Label label{stored(position), 2.0F, 2.0F};
        // The specification sits on the same label as the element, so a test that tells them apart
        // by place has to move one of them first.
        DrawItem& item = create_control_element(elements, kind, "FLOW", label, 4, 201);
        item.as<ControlElement>().specifications.push_back({label, 5.0F, {}, "WATER", SpecKind::SET});
        return item;
    }

    DrawItem* remove(DrawItem& item) { return delete_draw_item(drawing, listener, item); }
    std::string network() const { return describe_network(elements); }
};

}  // namespace moxten
