#include "model/network/point_index.h"

#include <algorithm>
#include <bit>

namespace moxten {
namespace {

// About the square root of the number of points in a large drawing.
constexpr std::size_t longest_run = 128;
constexpr std::size_t runs_in_a_group = 16;

// Equal positions have equal keys, 0 and -0 among them.
std::uint64_t position_key(StoredPoint position) {
    const auto bits = [](float coordinate) { return std::bit_cast<std::uint32_t>(coordinate + 0.0F); };
    return std::uint64_t{bits(position.x)} << 32 | bits(position.y);
}

}  // namespace

PointSearch::PointSearch(Point position, double tolerance)
    : low_(stored(position - Point{tolerance, tolerance})),
      high_(stored(position + Point{tolerance, tolerance})) {}

void PointIndex::Run::measure() {
    bounds = {entries.front().position, entries.front().position};
    for (const Entry& entry : entries) bounds.include(entry.position);
}

PointIndex::PointIndex(PointList& points) : points_(points), runs_(1) {
    measure_groups();
    for (auto point = points.begin(); point != points.end(); ++point) {
        insert({runs_.size() - 1, runs_.back().entries.size()}, point);
    }
}

PointIndex::Found PointIndex::find_or_add_point(Point position, double tolerance,
                                                const ConnectionPoint* avoided) {
    const PointSearch search(position, tolerance);
    const Place place = first_not_passed(search);
    const auto stop = point_at(place);
    if (stop != points_.end() && &*stop != avoided && search.matches(stop->position)) return {*stop, false};

    const StoredPoint exact = stored(position);
    if (positions_.contains(position_key(exact))) {
        for (ConnectionPoint* missed : points_in({exact, exact}, place.run)) {
            if (missed != avoided) return {*missed, false};
        }
    }

    const auto point = points_.insert(stop, {.position = exact});
    insert(place, point);
    return {*point, true};
}

void PointIndex::take(PointList& other, PointList::iterator point, double tolerance) {
    const Place place = first_not_passed(PointSearch(point->position, tolerance));
    points_.splice(point_at(place), other, point);
    insert(place, point);
}

std::vector<ConnectionPoint*> PointIndex::points_in(const Box& box, std::size_t first_run) const {
    std::vector<ConnectionPoint*> found;
    for (std::size_t group = first_run / runs_in_a_group; group < group_bounds_.size(); ++group) {
        if (!box.meets(group_bounds_[group])) continue;
        for (std::size_t run = std::max(first_run, first_run_of(group)); run < end_run_of(group); ++run) {
            if (!box.meets(runs_[run].bounds)) continue;
            for (const Entry& entry : runs_[run].entries) {
                if (box.contains(entry.position)) found.push_back(&*entry.point);
            }
        }
    }
    return found;
}

// Behind the last entry of the last run when the search passes every point. Whatever is no larger in x and
// in y than a point that it passes, it passes too, so it passes a whole run or group whose corner it passes.
PointIndex::Place PointIndex::first_not_passed(const PointSearch& search) const {
    for (std::size_t group = 0; group < group_bounds_.size(); ++group) {
        if (search.passes(stored(group_bounds_[group].max))) continue;
        for (std::size_t run = first_run_of(group); run < end_run_of(group); ++run) {
            if (search.passes(stored(runs_[run].bounds.max))) continue;
            const std::vector<Entry>& entries = runs_[run].entries;
            for (std::size_t entry = 0; entry < entries.size(); ++entry) {
                if (!search.passes(entries[entry].position)) return {run, entry};
            }
        }
    }
    return {runs_.size() - 1, runs_.back().entries.size()};
}

std::size_t PointIndex::first_run_of(std::size_t group) {
    return group * runs_in_a_group;
}

std::size_t PointIndex::end_run_of(std::size_t group) const {
    return std::min(runs_.size(), (group + 1) * runs_in_a_group);
}

PointList::iterator PointIndex::point_at(Place place) const {
    const std::vector<Entry>& entries = runs_[place.run].entries;
    return place.entry < entries.size() ? entries[place.entry].point : points_.end();
}

void PointIndex::insert(Place place, PointList::iterator point) {
    positions_.insert(position_key(point->position));
    Run& run = runs_[place.run];
    if (run.entries.empty()) run.bounds = {point->position, point->position};
    run.bounds.include(point->position);
    group_bounds_[place.run / runs_in_a_group].include(point->position);
    run.entries.insert(run.entries.begin() + static_cast<std::ptrdiff_t>(place.entry),
                       {point->position, point});
    if (run.entries.size() <= longest_run) return;

    Run upper{.entries = {run.entries.begin() + longest_run / 2, run.entries.end()}};
    run.entries.resize(longest_run / 2);
    run.measure();
    upper.measure();
    runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(place.run) + 1, std::move(upper));
    measure_groups();
}

// After a run is added, those behind it belong to other groups.
void PointIndex::measure_groups() {
    group_bounds_.assign((runs_.size() + runs_in_a_group - 1) / runs_in_a_group, {});
    for (std::size_t run = 0; run < runs_.size(); ++run) {
        Box& group = group_bounds_[run / runs_in_a_group];
        if (run % runs_in_a_group == 0) group = runs_[run].bounds;
        group.include(runs_[run].bounds.min);
        group.include(runs_[run].bounds.max);
    }
}

}  // namespace moxten
