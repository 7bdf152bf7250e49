// The items that a window selects, and what the window operations do to them.
// Nothing here draws: erase the selected items first and draw them afterwards.
#pragma once

#include <span>
#include <vector>

#include "common/drawing_globals.h"
#include "model/listener.h"
#include "render/edit/element_points.h"
#include "render/edit/group_change.h"

namespace moxten {

// Every item that has a point or a text in the window, on whatever layer. While the selection lives they
// carry the mark, and so does the partner of a selected part marker; nobody else may delete them.
class Selection {
public:
    Selection(DrawingGlobals& drawing, const Box& window);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection();

    std::span<DrawItem* const> items() const { return items_; }

    // For showing a stretch before it is made.
    Displacement stretched_by(Point offset) const { return {offset, window_}; }

    // Moves the points and texts inside the window, each of them once.
    void stretch(Point offset);

    // A key that the chosen pieces do not have changes nothing.
    void change(const GroupChange& change);

    // Those of units and parts stay.
    void delete_texts();

    // Replaces the plain lines inside the window that have the pattern's attributes and no arrowhead by
    // copies in the pattern, which also gets their texts. It must be without segments, and stays so when
    // there is no such line. A part that this leaves as a save would drop it goes as delete_draw_item says,
    // and the listener hears of its markers' texts.
    void collect_line_pattern(DrawItem& pattern, ModelListener& listener);

private:
    DrawingGlobals& drawing_;
    Box window_;
    std::vector<DrawItem*> items_;
};

}  // namespace moxten
