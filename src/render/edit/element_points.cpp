#include "render/edit/element_points.h"

#include <unordered_set>

#include "model/geometry.h"

namespace moxten {

bool inside_window(const Box& window, Point point) {
    return point_in_widened_box(window.min, window.max, point);
}

bool reaches_into(const DrawItem& item, const Box& window) {
    bool found = false;
    const auto test = [&](Point point) { found = found || inside_window(window, point); };

    for_each_own_point(item, test);
    for (const TextRecord& text : item.texts) test(text.label.position);
    if (const auto* stream = item.get_if<StreamLine>()) {
        test(stream->start->position);
        test(stream->end->position);
        for (const Gap& gap : stream->bends) test(gap.stop);
    }
    return found;
}

std::vector<ConnectionPoint*> stream_ends(std::span<DrawItem* const> items) {
    std::vector<ConnectionPoint*> ends;
    std::unordered_set<const ConnectionPoint*> seen;
    for (const DrawItem* item : items) {
        const auto* stream = item->get_if<StreamLine>();
        if (stream == nullptr) continue;
        for (ConnectionPoint* point : {stream->start, stream->end}) {
            if (seen.insert(point).second) ends.push_back(point);
        }
    }
    return ends;
}

void displace_items(std::span<DrawItem* const> items, const Displacement& displacement) {
    const auto displace = [&](StoredPoint& point) { point = stored(displacement(point)); };

    for (ConnectionPoint* point : stream_ends(items)) displace(point->position);
    for (DrawItem* item : items) {
        for_each_own_point(*item, displace);
        for (TextRecord& text : item->texts) displace(text.label.position);
        if (auto* stream = item->get_if<StreamLine>()) {
            for (Gap& gap : stream->bends) {
                const Segment moved = displacement(gap);
                gap = {stored(moved.start), stored(moved.end)};
            }
        }
    }
}

}  // namespace moxten
