// A line too long for one text is kept as a chain: consecutive texts of one item, each of which starts where
// the one before it ends.
#pragma once

#include <list>
#include <optional>

#include "common/draw_item.h"

namespace moxten {

// Never empty.
struct TextChain {
    std::list<TextRecord>::iterator first;
    std::list<TextRecord>::iterator past_last;

    auto begin() const { return first; }
    auto end() const { return past_last; }
    Point position() const { return first->label.position; }
};

// Where the next text of a chain starts.
Point text_end(const TextRecord& text);

// The chain that starts with this text of the item.
TextChain text_chain_from(DrawItem& item, std::list<TextRecord>::iterator first, double tolerance);

// Nothing when the text is not attached to the item.
std::optional<TextChain> find_text_chain(DrawItem& item, const TextRecord& text, double tolerance);

}  // namespace moxten
