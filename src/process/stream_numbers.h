// The place of a stream among the many inlets or outlets of one unit or point, and the unit that a crowded
// point belongs to, without going through them each time that one is asked for. The streams of a flowsheet
// stay as they are while it lives.
#pragma once

#include <cstddef>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/draw_item.h"
#include "common/element_records.h"
#include "model/network/connectivity.h"

namespace moxten {

class StreamNumbers {
public:
    struct Place {
        int number = 0;  // from 1; 0 when the stream is not among them
        int count = 0;   // of the list that is counted, which may differ from the one numbered
    };

    // Numbers the list that `build` makes, under a key that stands for it, once.
    template <typename Build>
    Place find(const void* owner, int side, const DrawItem& stream, Build build) const {
        const auto [known, is_new] = tables_.try_emplace({owner, side});
        Table& table = known->second;
        if (is_new) {
            auto [numbered, count] = build();
            table.count = count;
            for (std::size_t index = numbered.size(); index-- > 0;) {
                table.numbers[numbered[index]] = static_cast<int>(index) + 1;  // the first of repeats
            }
        }
        const auto found = table.numbers.find(&stream);
        return {found == table.numbers.end() ? 0 : found->second, table.count};
    }

    // As `moxten::feeding_unit`, which goes through both of the point's lists.
    DrawItem* feeding_unit(const ConnectionPoint& point) const {
        if (is_crowded(point.in_list.size() + point.out_list.size())) return known_feeding_unit(point);
        return plain_feeding_unit(point);
    }

private:
    static DrawItem* plain_feeding_unit(const ConnectionPoint& point);
    DrawItem* known_feeding_unit(const ConnectionPoint& point) const;

    struct Table {
        std::unordered_map<const DrawItem*, int> numbers;
        int count = 0;
    };

    mutable std::map<std::pair<const void*, int>, Table> tables_;
    mutable std::unordered_map<const ConnectionPoint*, DrawItem*> feeding_units_;
};

}  // namespace moxten
