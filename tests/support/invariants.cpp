/*
 * Checks that the links of a drawing agree from both ends and collects a line of text for each
 * rule that fails. Checker first notes the addresses of all items and points, then goes through
 * the points and after them the items, in list order, since the rule about overlapping parts
 * depends on that order. The second function writes the network out as text and judges nothing.
 */
#include "support/invariants.h"

#include <algorithm>
#include <map>
#include <set>

#include "common/text.h"
#include "model/network/walks.h"

namespace moxten {
namespace {

// Good for one run: the IDs seen and the report are not reset, so a second run would find each ID
// shared. It keeps a reference, and the elements must outlive it.
class Checker {
public:
    explicit Checker(const Elements& elements) : elements_(elements) {
        // Looking up an address does not follow it, so a pointer to a deleted item can be tested.
        for (const DrawItem& item : elements.items) items_.insert(&item);
        for (const ConnectionPoint& point : elements.points) points_.insert(&point);
    }

    std::string run() {
        require(elements_.loose_points.empty(), "a point is still loose");
        for (const ConnectionPoint& point : elements_.points) check(point);
        for (const DrawItem& item : elements_.items) {
            require(!item.mark, "an item is still marked");
            std::visit([&](const auto& element) { this->check(item, element); }, item.element);
        }
        // A start marker that was the last one in the list is still open here.
        require(open_part_ == nullptr, "a part has no end");
        require(elements_.items.of_kind(ITEM_PART_MARKER).size() == 2 * elements_.part_bodies.size(),
                "a part body has no markers");
        return report_;
    }

private:
    // Returns the condition, so that a caller can stop before it follows a pointer that failed.
    bool require(bool condition, const char* rule) {
        if (!condition) report_.append(rule).append("\n");
        return condition;
    }

    void check(const ConnectionPoint& point) {
        require(ids_.insert(point.point_id).second, "two points share an ID");
        // The in list holds what feeds the point: streams that end there and units that have it as
        // an outlet. The out list holds the reverse, streams that start there and units that have
        // it as an inlet.
        for (const bool feeds : {true, false}) {
            for (const DrawItem* item : feeds ? point.in_list : point.out_list) {
                if (!require(items_.contains(item), "a point lists a deleted item")) return;
                if (const auto* stream = item->get_if<StreamLine>()) {
                    require((feeds ? stream->end : stream->start) == &point,
                            "a point lists a stream that ends elsewhere");
                } else {
                    const auto& unit = item->as<UnitPolygon>();
                    require(std::ranges::count(feeds ? unit.outlets : unit.inlets, &point) == 1,
                            "a point lists a unit that does not list it once");
                }
            }
        }
        // Units alone do not justify a point; at least one stream must start or end there.
        require(!streams_in(point.in_list).empty() || !streams_in(point.out_list).empty(),
                "a point has no stream");
    }

    // The same links seen from the element. The list is passed as a pointer to a member, so that
    // one function serves both directions. A null point is reported too, as it is not in the set.
    void check_link(const DrawItem& item, const ConnectionPoint* point,
                    std::vector<DrawItem*> ConnectionPoint::*links) {
        if (!require(points_.contains(point), "an element has a point that is not in the list")) return;
        require(std::ranges::count(point->*links, &item) == 1, "a point does not list its element once");
    }

    void check(const DrawItem& item, const StreamLine& stream) {
        check_link(item, stream.start, &ConnectionPoint::out_list);
        check_link(item, stream.end, &ConnectionPoint::in_list);
    }

    void check(const DrawItem& item, const UnitPolygon& unit) {
        require(!unit.vertices.empty(), "a unit has no vertex");
        // What is an inlet for the unit is an outgoing link for the point, hence the crossed
        // names.
        for (const ConnectionPoint* point : unit.inlets) check_link(item, point, &ConnectionPoint::out_list);
        for (const ConnectionPoint* point : unit.outlets) check_link(item, point, &ConnectionPoint::in_list);
    }

    void check(const DrawItem& item, const PartMarker& marker) {
        if (!require(items_.contains(marker.partner), "a marker has lost its partner")) return;
        const auto& partner = marker.partner->as<PartMarker>();
        require(partner.partner == &item && partner.body == marker.body, "two markers do not pair");
        // A start must find no part open, and an end must find its own partner open. Start A,
        // start B, end A, end B breaks this three times, at each marker after the first.
        require(open_part_ == (marker.is_start ? nullptr : marker.partner), "two parts overlap");
        open_part_ = marker.is_start ? &item : nullptr;
    }

    void check(const DrawItem&, const ControlElement& control) {
        // A control element without an owner is allowed.
        require(control.owner == nullptr || items_.contains(control.owner), "an owner has been deleted");
    }

    // Takes the kinds of element that have no rule; for the others the plain overloads above are
    // preferred.
    template <typename Record>
    void check(const DrawItem&, const Record&) {}

    const Elements& elements_;
    std::set<const DrawItem*> items_;
    std::set<const ConnectionPoint*> points_;
    std::set<int> ids_;
    const DrawItem* open_part_ = nullptr;
    std::string report_;
};

}  // namespace

std::string broken_invariants(const Elements& elements) {
    return Checker(elements).run();
}

std::string describe_network(const Elements& elements) {
    std::map<const DrawItem*, std::string> names;
    for (const DrawItem& item : elements.items) {
        // The number is the place among items of all kinds, and U stands for whatever is not a
        // stream: a stream and then a unit are S1 and U2. The blank in front separates names in a
        // list.
        names.emplace(&item, formatted(" %c%zu", item.is<StreamLine>() ? 'S' : 'U', names.size() + 1));
    }

    std::string text;
    for (const ConnectionPoint& point : elements.points) {
        // A point that nothing feeds gives a line such as "101 (20,50) in out S2".
        append_formatted(text, "%d (%g,%g) in", point.point_id, point.position.x, point.position.y);
        for (const DrawItem* item : point.in_list) text += names[item];
        text += " out";
        for (const DrawItem* item : point.out_list) text += names[item];
        text += '\n';
    }
    for (const DrawItem* item : elements.items.of_kind(ITEM_UNIT_POLYGON)) {
        // Drops the blank, as the name begins the line here.
        text += names[item].substr(1) + " inlets";
        for (const auto* point : item->as<UnitPolygon>().inlets)
            append_formatted(text, " %d", point->point_id);
        text += " outlets";
        for (const auto* point : item->as<UnitPolygon>().outlets)
            append_formatted(text, " %d", point->point_id);
        text += '\n';
    }
    return text;
}

}  // namespace moxten
