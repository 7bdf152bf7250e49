#include "model/file/part_reader.h"

#include <utility>

#include "common/file_names.h"
#include "common/text.h"
#include "model/constructors.h"
#include "model/file/group_files.h"

namespace moxten {
namespace {

bool same_orientation(const PartOrientation& a, const PartOrientation& b) {
    constexpr double precision = 0.00001;
    const auto same_segment = [](const OrientationSegment& s, const OrientationSegment& t) {
        return within(s.start, t.start, precision) && within(s.end, t.end, precision);
    };
    return within(a.point, b.point, precision) && std::ranges::equal(a.segments, b.segments, same_segment);
}

const PartOrientation& shared_orientation(Elements& elements, PartOrientation orientation) {
    for (const PartOrientation& known : elements.part_definitions) {
        if (same_orientation(known, orientation)) return known;
    }
    return elements.part_definitions.emplace_back(std::move(orientation));
}

DrawItem* last_part_marker(const ItemList& items) {
    DrawItem* item = items.last();
    while (item && !item->is<PartMarker>()) item = items.previous(*item);
    return item;
}

}  // namespace

PartReader::PartReader(Elements& elements, ReadMode mode, const ReadContext& context)
    : elements_(elements),
      mode_(mode),
      context_(context),
      part_file_(is_part_file(context.drawing_name)),
      open_(mode == READ_MERGE ? last_part_marker(elements.items) : nullptr) {}

void PartReader::start(const record::PartStart& start) {
    if (open_) {
        context_.listener.acknowledge("found no end of Part named " + open_body().name +
                                      ", ending was inserted before the next part");
        close();
    }
    announced_ = start.name;
}

void PartReader::settle_start() {
    if (!announced_) return;
    open_ = &create_part_marker(elements_, *announced_);
    announced_.reset();
}

bool PartReader::end(const record::PartEnd& end) {
    if (std::exchange(announced_, std::nullopt)) return true;
    if (!open_) {
        context_.listener.acknowledge("end of a Part named " + end.name +
                                      " was found, there was no start to it; end ignored");
        return false;
    }
    if (const auto& place = end.placement) {
        PartBody& body = open_body();
        body.x_scale = stored(place->x_scale);
        body.y_scale = stored(place->y_scale);
        body.angle = stored(place->angle);
        body.insertion = stored(place->insertion);
    }
    close();
    return true;
}

bool PartReader::orient(Point point) {
    if (!open_ && keeps_markers()) return false;
    orientation_ = PartOrientation{stored(point), {}};
    return true;
}

void PartReader::add_orientation_line(Segment segment) {
    if (orientation_) orientation_->segments.push_back({stored(segment.start), stored(segment.end)});
}

GroupMarker PartReader::group_marker() {
    if (!open_ && keeps_markers()) return GroupMarker::NO_PART;
    if (!group_marker_) {
        const std::string_view name = open_ ? open_body().name : context_.drawing_name;
        const bool grouped =
            context_.files.read_bytes(group_file_path(context_.groups_library, name)).has_value();
        group_marker_ = grouped ? GroupMarker::IN_GROUP : GroupMarker::IN_PART;
    }
    return *group_marker_;
}

void PartReader::finish() {
    if (open_ && keeps_markers()) {
        close();
    } else {
        settle_orientation();
    }
}

void PartReader::close() {
    settle_orientation();
    create_part_marker(elements_, *open_);
    open_ = nullptr;
    group_marker_.reset();
}

void PartReader::settle_orientation() {
    auto orientation = std::exchange(orientation_, std::nullopt);
    if (!orientation) return;
    if (part_file_) {
        // What is brought into a part file must not replace that file's own orientation.
        if (mode_ == READ_FULL) elements_.part_file_orientation = std::move(orientation);
    } else if (open_) {
        open_body().orientation = &shared_orientation(elements_, std::move(*orientation));
    }
}

}  // namespace moxten
