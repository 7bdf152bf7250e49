/*
 * Finds a point's feeding unit, either afresh or through a map that remembers it by the point's
 * address.
 */
#include "process/stream_numbers.h"

#include "process/streams.h"

namespace moxten {

DrawItem* StreamNumbers::plain_feeding_unit(const ConnectionPoint& point) {
    return moxten::feeding_unit(point);
}

DrawItem* StreamNumbers::known_feeding_unit(const ConnectionPoint& point) const {
    // A null answer is remembered too, since is_new and not the pointer decides whether to search.
    const auto [known, is_new] = feeding_units_.try_emplace(&point);
    if (is_new) known->second = moxten::feeding_unit(point);
    return known->second;
}

}  // namespace moxten
