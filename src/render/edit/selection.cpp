#include "render/edit/selection.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "model/constructors.h"
#include "model/deletion.h"
#include "model/network/connectivity.h"

namespace moxten {
namespace {

// A line is the next copy of a run when it lies this near to where that copy would be.
constexpr double copy_tolerance = 0.01;

void set_marks(std::span<DrawItem* const> items, bool mark) {
    for (DrawItem* item : items) {
        item->mark = mark;
        if (const auto* marker = item->get_if<PartMarker>()) marker->partner->mark = mark;
    }
}

// Only the points that really move get a new place in the list, whose order the simulator input follows.
template <typename Change>
void keeping_point_order(DrawingGlobals& drawing, std::span<DrawItem* const> items, Change change) {
    std::vector<std::pair<ConnectionPoint*, StoredPoint>> before;
    for (ConnectionPoint* point : stream_ends(items)) before.emplace_back(point, point->position);
    change();

    std::vector<ConnectionPoint*> moved;
    for (const auto& [point, position] : before) {
        if (point->position != position) moved.push_back(point);
    }
    if (!moved.empty()) restore_point_order(drawing.elements, moved, drawing.view.tolerance);
}

// Makes a line the pattern's last copy, or its base line when it has none yet.
void extend_pattern(Polyline& pattern, Segment previous, Segment line) {
    if (pattern.segments.empty()) {
        pattern.start = stored(line.start);
        pattern.end = stored(line.end);
        add_polyline_segment(pattern, {}, {}, 0);
        return;
    }

    PolylineSegment& run = pattern.segments.back();
    const Point start_step = line.start - previous.start;
    const Point end_step = line.end - previous.end;
    if (run.repeat == 0) {
        run = {stored(start_step), stored(end_step), 1};
    } else if (within(start_step, run.start_step, copy_tolerance) &&
               within(end_step, run.end_step, copy_tolerance)) {
        ++run.repeat;
    } else {
        add_polyline_segment(pattern, start_step, end_step, 1);
    }
}

// The lines are off the screen already. The new pattern lies behind every part, so a part whose lines all go
// into it goes too, and the texts of its markers may lie outside the window.
class PatternListener final : public ModelListener {
public:
    PatternListener(ModelListener& screen, std::unordered_set<const DrawItem*>& gone)
        : screen_(screen), gone_(gone) {}

    void erase_texts(DrawItem& item) override {
        if (item.is<PartMarker>()) screen_.erase_texts(item);
    }

    void leaving(const DrawItem& item) override {
        if (item.is<PartMarker>()) gone_.insert(&item);
        screen_.leaving(item);
    }

private:
    ModelListener& screen_;
    std::unordered_set<const DrawItem*>& gone_;  // selected markers among them
};

}  // namespace

Selection::Selection(DrawingGlobals& drawing, const Box& window) : drawing_(drawing), window_(window) {
    for (DrawItem& item : drawing.elements.items) {
        item.mark = false;
        if (reaches_into(item, window)) items_.push_back(&item);
    }
    set_marks(items_, true);
}

Selection::~Selection() {
    set_marks(items_, false);
}

void Selection::stretch(Point offset) {
    keeping_point_order(drawing_, items_, [&] { displace_items(items_, stretched_by(offset)); });
}

void Selection::change(const GroupChange& change) {
    keeping_point_order(drawing_, items_, [&] { apply_group_change(drawing_, items_, window_, change); });
}

void Selection::delete_texts() {
    for (DrawItem* item : items_) {
        if (includes(ITEM_UNIT_POLYGON | ITEM_PART_MARKER, item->kind())) continue;
        item->texts.remove_if([this](const TextRecord& text) {
            return drawing_.layers.visible(text.layer) && inside_window(window_, text.label.position);
        });
    }
}

void Selection::collect_line_pattern(DrawItem& pattern, ModelListener& listener) {
    auto& polyline = pattern.as<Polyline>();
    if (!drawing_.layers.visible(polyline.line.layer)) return;

    std::unordered_set<const DrawItem*> gone;
    PatternListener deleting(listener, gone);
    ItemDeletion deletion(drawing_, deleting);
    Segment previous;
    for (DrawItem*& item : items_) {
        const auto* line = item && !gone.contains(item) ? item->get_if<PlainLine>() : nullptr;
        if (line == nullptr || line->line != polyline.line || line->arrowhead > 0.0F) continue;
        if (!inside_window(window_, line->start) || !inside_window(window_, line->end)) continue;

        extend_pattern(polyline, previous, line->segment());
        previous = line->segment();
        pattern.texts.splice(pattern.texts.end(), item->texts);
        deletion.delete_item(*std::exchange(item, nullptr));
    }
    std::erase_if(items_, [&](const DrawItem* item) { return item == nullptr || gone.contains(item); });
}

}  // namespace moxten
