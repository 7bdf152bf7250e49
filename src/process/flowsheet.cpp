/*
 * Builds the simulator's view of a drawing once, in the constructor, and answers lookups from it
 * afterwards. The tag scan comes first, because classifying the units needs its fluids; then names
 * are passed downstream to unnamed lines, and the part markers are turned into instances with
 * their units and group files. Instances share the group files through a cache keyed by path. The
 * lookups rest on serials and item pointers taken at that time.
 */
#include "process/flowsheet.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/file_names.h"
#include "common/text.h"
#include "model/file/group_files.h"
#include "model/parts.h"
#include "process/simulator_text.h"
#include "process/streams.h"
#include "process/tags.h"
#include "process/unit_classes.h"

namespace moxten {
namespace {

// The name is cut first, so an ending beyond the longest file name does not count.
bool is_library_part(std::string_view file_name) {
    return upper_case(file_name.substr(0, max_file_name_length)).ends_with(".PAR");
}

}  // namespace

std::string_view PartInstance::prefix() const {
    return base_name(file_name).substr(0, max_file_name_length);
}

Flowsheet::Flowsheet(DrawingGlobals& drawing, const Files& files, std::string_view groups_library,
                     std::string_view drawing_name)
    : drawing_(drawing), drawing_name_(drawing_name), tags_(scan_simulator_tags(drawing.elements.items)) {
    ItemList& items = drawing.elements.items;
    classify_units(items, tags_.fluids);
    for (const DrawItem* line : items.of_kind(ITEM_STREAM_LINE)) {
        if (!joined_names(*line).empty()) hand_down_name(*line);
    }

    for (DrawItem* item : items.of_kind(ITEM_PART_MARKER)) {
        const auto& marker = item->as<PartMarker>();
        // A marker that is its own partner has no other end, and so makes no part.
        if (!marker.is_start || marker.partner == item) continue;
        std::vector<DrawItem*> units = part_items(items, *item);
        std::erase_if(units, [](const DrawItem* inside) { return !inside->is<UnitPolygon>(); });
        parts_.push_back({.name = joined_names(*marker.partner),
                          .file_name = marker.body->name,
                          .group = load_group(files, groups_library, marker.body->name),
                          .units = std::move(units),
                          .start = item->serial(),
                          .end = marker.partner->serial()});
    }
    // Kept apart from parts_, so that find_enclosing_part never returns it and group_of uses it
    // only as a fallback.
    if (is_part_file(upper_case(drawing_name))) {
        whole_ = {.name = std::string(base_name(drawing_name)),
                  .file_name = drawing_name_,
                  .group = load_group(files, groups_library, drawing_name),
                  .units = items.of_kind(ITEM_UNIT_POLYGON)};
    }
}

const Fluid& Flowsheet::fluid_of(const DrawItem& item) const {
    return fluids().select_fluid_class(fluid_class(item));
}

bool Flowsheet::is_dormant(const DrawItem& item) const {
    return drawing_.layers.dormant[process_layer(item)];
}

const DrawItem& Flowsheet::naming_line(const DrawItem& line) const {
    const auto found = naming_lines_.find(&line);
    return found == naming_lines_.end() ? line : *found->second;
}

const PartInstance* Flowsheet::find_enclosing_part(const DrawItem& item) const {
    // Needs parts_ in ascending order of end. With parts at 10 to 20 and 30 to 40, an item at 25
    // finds the second, whose start is not below 25, and so lies in none.
    const auto part = std::ranges::lower_bound(parts_, item.serial(), {}, &PartInstance::end);
    return part != parts_.end() && part->start < item.serial() ? &*part : nullptr;
}

const PartInstance* Flowsheet::group_of(const DrawItem& unit) const {
    if (unit.as<UnitPolygon>().group_marker() != GroupMarker::IN_GROUP) return nullptr;
    const PartInstance* part = find_enclosing_part(unit);
    return part == nullptr && whole_ ? &*whole_ : part;
}

std::string Flowsheet::include_group_files() const {
    std::string text;
    std::set<const GroupFile*> included;
    for (const PartInstance& part : parts_) {
        // Two parts with the same group path share one pointer from the cache, which is why the
        // set can drop the second.
        if (part.group != nullptr && is_library_part(part.file_name) && included.insert(part.group).second) {
            text += '\n' + part.group->text + '\n';
        }
    }
    return text;
}

const GroupFile* Flowsheet::load_group(const Files& files, std::string_view library,
                                       std::string_view part_name) {
    // A file that cannot be read leaves an empty entry, so it is not tried again. The pointers
    // given out stay valid, because a map does not move its entries when others are added.
    const auto [entry, is_new] = groups_.try_emplace(group_file_path(library, part_name));
    if (is_new) {
        if (auto text = files.read_text(entry->first)) entry->second = read_group_file(std::move(*text));
    }
    return entry->second ? &*entry->second : nullptr;
}

// Searching upstream from every branch of a long main would take a time that grows with the square of its
// length. This way no line is reached twice, not even on a ring.
void Flowsheet::hand_down_name(const DrawItem& named) {
    for (std::vector<const DrawItem*> reached = {&named}; !reached.empty();) {
        const DrawItem* line = reached.back();
        reached.pop_back();
        const ConnectionPoint& end = *line->as<StreamLine>().end;
        // The name passes a node only when this line is its single inlet and no unit feeds it.
        if (end.in_list.size() != 1 || end.in_list.front() != line || feeding_unit(end) != nullptr) continue;
        for (const DrawItem* next : end.out_list) {
            // A line with its own name starts its own search. Stopping here also ends a ring that
            // comes back to the named line.
            if (!joined_names(*next).empty()) continue;
            naming_lines_[next] = &named;
            reached.push_back(next);
        }
    }
}

}  // namespace moxten
