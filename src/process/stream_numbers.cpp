#include "process/stream_numbers.h"

#include "process/streams.h"

namespace moxten {

DrawItem* StreamNumbers::feeding_unit(const ConnectionPoint& point) const {
    if (point.in_list.size() + point.out_list.size() <= most_plainly_searched)
        return moxten::feeding_unit(point);
    const auto [known, is_new] = feeding_units_.try_emplace(&point);
    if (is_new) known->second = moxten::feeding_unit(point);
    return known->second;
}

}  // namespace moxten
