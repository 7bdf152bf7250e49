/*
 * Takes many items off their points in one go, without searching and shifting long lists for each.
 * Each list is reached through a List, made at first use and kept in a map under the address of
 * the real one. Crowded lists are changed in a copy, which the destructor writes back, so until
 * then the real ones may be out of date and must not be read or changed elsewhere. When a point
 * loses an item, units with no stream on the opposite side go too, and disconnect_from_point frees
 * a point that is left empty.
 */
#include "model/network/bulk_disconnect.h"

#include <algorithm>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "model/network/connectivity.h"

namespace moxten {
namespace {

constexpr LinkSide opposite(LinkSide side) {
    return side == LinkSide::IN_LIST ? LinkSide::OUT_LIST : LinkSide::IN_LIST;
}

// One list of a point or a unit. A short one is changed in place. A crowded one is copied, an item taken
// from it leaves a null there, and it knows what it holds without being read. A point or a unit lists each
// item once, so taking the first is taking them all.
template <typename Item>
class List {
public:
    // Whether a list is crowded is settled here once and does not change as it shrinks. Leaving
    // nulls keeps the positions in `place_` valid: taking B from A, B, C leaves A, null, C, with C
    // still at 2.
    explicit List(std::vector<Item*>& real) : real_(real), crowded_(is_crowded(real.size())) {
        if (!crowded_) return;
        items_ = real;
        for (std::size_t at = 0; at < items_.size(); ++at) {
            place_.try_emplace(items_[at], at);
            count(*items_[at], 1);
        }
    }

    // An item that is not listed is ignored; disconnect_from_point relies on this when it tries
    // both sides.
    void remove(const Item& item) {
        if (!crowded_) {
            if (const auto found = std::ranges::find(real_, &item); found != real_.end()) real_.erase(found);
            return;
        }
        const auto found = place_.find(&item);
        if (found == place_.end()) return;
        items_[found->second] = nullptr;
        place_.erase(found);
        count(item, -1);
    }

    bool empty() const { return crowded_ ? place_.empty() : real_.empty(); }

    Item* back() {
        // Trailing nulls are dropped for good, so emptying a list from the back passes each of
        // them once.
        if (!crowded_) return real_.empty() ? nullptr : real_.back();
        while (!items_.empty() && items_.back() == nullptr) items_.pop_back();
        return items_.empty() ? nullptr : items_.back();
    }

    // Works for lists of draw items only. The lists of points never call it, so it is not compiled
    // for them.
    bool holds_stream() const {
        if (crowded_) return streams_ > 0;
        return std::ranges::any_of(real_, [](const DrawItem* item) { return item->is<StreamLine>(); });
    }

    // Each of its units hears of it before the list lets them go.
    template <typename Visit>
    void remove_units(Visit visit) {
        if (crowded_ && units_ == 0) return;
        // The visitor must not change this list, which is being walked; unlink_idle_units changes
        // only the lists of the units.
        for (Item* item : crowded_ ? items_ : real_) {
            if (item != nullptr && item->template is<UnitPolygon>()) visit(*item);
        }
        if (!crowded_) {
            std::erase_if(real_, [](const DrawItem* item) { return item->is<UnitPolygon>(); });
            return;
        }
        for (Item*& item : items_) {
            if (item != nullptr && item->template is<UnitPolygon>()) {
                // The pointer is the key, so the entry goes before the pointer is cleared.
                place_.erase(item);
                item = nullptr;
            }
        }
        units_ = 0;
    }

    void write_back() {
        if (!crowded_) return;
        // Closes the gaps and keeps the order of what is left. A short list is already up to date.
        std::erase(items_, nullptr);
        real_ = std::move(items_);
    }

private:
    void count(const Item& item, int step) {
        // Lists of points have nothing to count.
        if constexpr (std::is_same_v<Item, DrawItem>) {
            if (item.template is<StreamLine>()) streams_ += step;
            if (item.template is<UnitPolygon>()) units_ += step;
        }
    }

    std::vector<Item*>& real_;
    bool crowded_;
    std::vector<Item*> items_;
    std::unordered_map<const Item*, std::size_t> place_;
    int streams_ = 0;
    int units_ = 0;
};

}  // namespace

struct BulkDisconnect::Lists {
    explicit Lists(Elements& all) : elements(all) {}

    List<DrawItem>& links_of(ConnectionPoint& point, LinkSide side) {
        auto& real = side == LinkSide::IN_LIST ? point.in_list : point.out_list;
        // The list is built on the first request and found again after that, so changes add up in
        // one copy. References into the map stay valid when others are added.
        return links.try_emplace(&real, real).first->second;
    }

    // The points on whose `side` the unit is listed.
    List<ConnectionPoint>& ports_of(DrawItem& unit, LinkSide side) {
        auto& polygon = unit.as<UnitPolygon>();
        // The sides cross over: a unit in the in_list of a point has that point among its outlets.
        auto& real = side == LinkSide::IN_LIST ? polygon.outlets : polygon.inlets;
        return ports.try_emplace(&real, real).first->second;
    }

    // A unit and a point list each other, so both entries go together. A stream has no such list
    // to update.
    void unlink(ConnectionPoint& point, LinkSide side, DrawItem& item) {
        links_of(point, side).remove(item);
        if (item.is<UnitPolygon>()) ports_of(item, side).remove(point);
    }

    void unlink_idle_units(ConnectionPoint& point, LinkSide side) {
        // A unit stays at a point only while a stream is listed on the other side. If the last
        // stream leaves the in_list, the units in the out_list go as well.
        if (links_of(point, opposite(side)).holds_stream()) return;
        links_of(point, side).remove_units([&](DrawItem& unit) { ports_of(unit, side).remove(point); });
    }

    // As disconnect_from_point frees a point: a loose one first.
    void free(ConnectionPoint& point) {
        // These entries refer to lists inside the point, and the destructor would write to them
        // after the point is gone.
        links.erase(&point.in_list);
        links.erase(&point.out_list);
        // The index is made when the first point is freed, so later ones are found without a
        // search. Its iterators must stay valid while other points are erased.
        if (places.empty()) {
            for (PointList* list : {&elements.loose_points, &elements.points}) {
                for (auto place = list->begin(); place != list->end(); ++place) {
                    places.try_emplace(&*place, list, place);
                }
            }
        }
        const auto found = places.find(&point);
        if (found == places.end()) return;
        found->second.first->erase(found->second.second);
        places.erase(found);
    }

    Elements& elements;
    std::unordered_map<const std::vector<DrawItem*>*, List<DrawItem>> links;
    std::unordered_map<const std::vector<ConnectionPoint*>*, List<ConnectionPoint>> ports;
    std::unordered_map<const ConnectionPoint*, std::pair<PointList*, PointList::iterator>> places;
};

BulkDisconnect::BulkDisconnect(Elements& elements) : lists_(std::make_unique<Lists>(elements)) {}

// Writes through references, so the owners of the lists still in the maps must be alive here.
BulkDisconnect::~BulkDisconnect() {
    for (auto& [real, list] : lists_->links) list.write_back();
    for (auto& [real, list] : lists_->ports) list.write_back();
}

// The item may be on either side, so both are tried before looking for idle units. The point may
// be gone on return, and the caller must not use it then.
void BulkDisconnect::disconnect_from_point(ConnectionPoint& point, DrawItem& item) {
    Lists& lists = *lists_;
    lists.unlink(point, LinkSide::IN_LIST, item);
    lists.unlink(point, LinkSide::OUT_LIST, item);
    lists.unlink_idle_units(point, LinkSide::OUT_LIST);
    lists.unlink_idle_units(point, LinkSide::IN_LIST);
    if (lists.links_of(point, LinkSide::IN_LIST).empty() &&
        lists.links_of(point, LinkSide::OUT_LIST).empty()) {
        lists.free(point);
    }
}

void BulkDisconnect::disconnect_polygon(DrawItem& unit) {
    Lists& lists = *lists_;
    for (const LinkSide side : {LinkSide::OUT_LIST, LinkSide::IN_LIST}) {
        // Each round takes the point off this list, so the loop ends. Points left empty are not
        // freed here.
        while (ConnectionPoint* point = lists.ports_of(unit, side).back()) {
            lists.unlink(*point, side, unit);
            lists.unlink_idle_units(*point, LinkSide::OUT_LIST);
            lists.unlink_idle_units(*point, LinkSide::IN_LIST);
        }
    }
    auto& polygon = unit.as<UnitPolygon>();
    // Drops the entries so that the destructor does not write into a unit deleted in the meantime.
    // A crowded list of the unit is therefore not written back.
    lists.ports.erase(&polygon.inlets);
    lists.ports.erase(&polygon.outlets);
}

}  // namespace moxten
