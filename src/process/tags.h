// What the tags and the layer of a stream or a unit say about it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/draw_item.h"
#include "common/layers.h"

namespace moxten {

// The texts of an item's tags of one type, in order.
std::vector<std::string_view> tag_texts(const DrawItem& item, TagType type);

// Its NAME tags with a blank between them.
std::string joined_names(const DrawItem& item);

// Adds a word to a text, behind a blank unless it is the first.
void append_word(std::string& text, std::string_view word);

// The layer of a stream, or of the first edge of a unit. A unit without an edge lies on no layer.
int process_layer(const DrawItem& item);

inline FluidClass fluid_class(const DrawItem& item) {
    return fluid_class(process_layer(item));
}

}  // namespace moxten
