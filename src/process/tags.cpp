/*
 * Reads names and layers off a drawn item; the layer in turn gives the fluid class of a stream or
 * unit.
 */
#include "process/tags.h"

namespace moxten {

std::vector<std::string_view> tag_texts(const DrawItem& item, TagType type) {
    // The views refer to the item's tags and hold only while those stay unchanged.
    std::vector<std::string_view> texts;
    for (const TextRecord& tag : item.texts) {
        if (tag.tag_type == type) texts.emplace_back(tag.text);
    }
    return texts;
}

std::string joined_names(const DrawItem& item) {
    std::string names;
    for (const TextRecord& tag : item.texts) {
        if (tag.tag_type == TagType::NAME) append_word(names, tag.text);
    }
    return names;
}

void append_word(std::string& text, std::string_view word) {
    // An empty word adds no blank, so empty NAME tags leave no gaps.
    if (!text.empty() && !word.empty()) text += ' ';
    text += word;
}

int process_layer(const DrawItem& item) {
    constexpr int no_layer = 300;  // never flagged, and of the first fluid class
    static_assert(!is_layer(no_layer) && fluid_class(no_layer) == 0);

    if (const auto* stream = item.get_if<StreamLine>()) return stream->line.layer;
    const std::vector<PolygonVertex>& vertices = item.as<UnitPolygon>().vertices;
    // The first edge is stored with the second vertex, so a single vertex has none.
    return vertices.size() > 1 ? vertices[1].line.layer : no_layer;
}

}  // namespace moxten
