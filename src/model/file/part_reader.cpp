/*
 * Turns part records into pairs of markers. A start record is only announced, the first content
 * after it makes the marker, and an end record, the next start or the end of the file closes it.
 * An orientation is collected on the side with its lines and given to the open part at closing, or
 * to the drawing itself in a part file. In a merge no markers are made, and the last part marker
 * already in the drawing serves as the open part.
 */
#include "model/file/part_reader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/file_names.h"
#include "common/text.h"
#include "model/constructors.h"
#include "model/file/group_files.h"

namespace moxten {
namespace {

// Orientations whose points and lines are this close are the same.
constexpr double precision = 0.00001;

// The segments must agree in number, order and direction as well.
bool same_orientation(const PartOrientation& a, const PartOrientation& b) {
    const auto same_segment = [](const OrientationSegment& s, const OrientationSegment& t) {
        return within(s.start, t.start, precision) && within(s.end, t.end, precision);
    };
    return within(a.point, b.point, precision) && std::ranges::equal(a.segments, b.segments, same_segment);
}

// Any two points closer than the precision lie in the same cell or in neighbouring ones.
std::int64_t cell_of(double coordinate) {
    // The clamp keeps the cast defined, since a double outside the range of the integer type may
    // not be converted.
    constexpr double farthest = 1e15;
    return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / precision), -farthest, farthest));
}

// Different cells may share a key. That costs time but gives no wrong match, as the orientations
// themselves are compared afterwards.
std::uint64_t cell_key(std::int64_t column, std::int64_t row) {
    return static_cast<std::uint64_t>(column) * 0x9E3779B97F4A7C15U ^ static_cast<std::uint64_t>(row);
}

std::uint64_t cell_key(StoredPoint point) {
    return cell_key(cell_of(point.x), cell_of(point.y));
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
    // Parts in a file do not nest: a start inside an open part ends that part first. A start that
    // is still only announced is replaced without a message.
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
    // The part had no content, so its start and end both vanish, and this counts as a proper end.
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
    // Without a part there is nothing to hold the orientation, except in a merge or a part file,
    // which may do without markers.
    if (!open_ && keeps_markers()) return GroupMarker::NO_PART;
    // Decided once for each part and kept until close, so the group file is not read again for
    // every unit. Only whether it can be read matters here, not what it says.
    if (!group_marker_) {
        const std::string_view name = open_ ? open_body().name : context_.drawing_name;
        const bool grouped =
            context_.files.read_bytes(group_file_path(context_.groups_library, name)).has_value();
        group_marker_ = grouped ? GroupMarker::IN_GROUP : GroupMarker::IN_PART;
    }
    return *group_marker_;
}

void PartReader::finish() {
    // In a merge open_ belongs to the drawing that was there before and must get no second end
    // marker.
    if (open_ && keeps_markers()) {
        close();
    } else {
        settle_orientation();
    }
}

void PartReader::close() {
    // Must run while open_ is still set, since it writes to that part's body.
    settle_orientation();
    create_part_marker(elements_, *open_);
    open_ = nullptr;
    group_marker_.reset();
}

// The first of the known orientations that is the same, else a new one. The definitions are learnt the first
// time, as a file seldom holds any, and then only grow.
const PartOrientation& PartReader::shared_orientation(PartOrientation orientation) {
    if (orientation_cells_.empty()) {
        for (const PartOrientation& known : elements_.part_definitions) learn(known);
    }
    const Known* first = nullptr;
    const std::int64_t column = cell_of(orientation.point.x);
    const std::int64_t row = cell_of(orientation.point.y);
    // Two points within the precision may lie on either side of a cell's edge: 0.000009 falls in
    // column 0 and 0.000011 in column 1. Hence the neighbouring cells are searched too.
    for (const std::int64_t x : {column - 1, column, column + 1}) {
        for (const std::int64_t y : {row - 1, row, row + 1}) {
            const auto cell = orientation_cells_.find(cell_key(x, y));
            if (cell == orientation_cells_.end()) continue;
            for (const Known& known : cell->second) {
                // Several may match within the precision. The earliest is taken, as a search of
                // the list from its front would do.
                const bool earlier = !first || known.order < first->order;
                if (earlier && same_orientation(*known.orientation, orientation)) first = &known;
            }
        }
    }
    if (first) return *first->orientation;
    // Bodies and orientation_cells_ keep pointers into part_definitions, so its elements must stay
    // where they are.
    return learn(elements_.part_definitions.emplace_back(std::move(orientation)));
}

const PartOrientation& PartReader::learn(const PartOrientation& orientation) {
    orientation_cells_[cell_key(orientation.point)].push_back({&orientation, known_orientations_++});
    return orientation;
}

void PartReader::settle_orientation() {
    // Taken out at once, so that no orientation passes on to the next part. Without a part file or
    // an open part it is dropped.
    auto orientation = std::exchange(orientation_, std::nullopt);
    if (!orientation) return;
    if (part_file_) {
        // What is brought into a part file must not replace that file's own orientation.
        if (mode_ == READ_FULL) elements_.part_file_orientation = std::move(orientation);
    } else if (open_) {
        open_body().orientation = &shared_orientation(std::move(*orientation));
    }
}

}  // namespace moxten
