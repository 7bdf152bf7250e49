/*
 * Collects the texts of the FORMAT tags on streams and units behind the fixed menu entries.
 */
#include "process/format_names.h"

#include <algorithm>
#include <utility>

#include "common/lists.h"
#include "common/text.h"
#include "process/tags.h"

namespace moxten {

FormatName format_name(std::string_view text, const DrawItem& item) {
    const bool for_stream = item.is<StreamLine>();
    std::string entry(text);
    if (const auto bracket = entry.find(')'); !for_stream && bracket != std::string::npos) {
        entry.erase(bracket + 1).append(open_variable);
    }
    return {trim_to_length(entry, max_text_length), for_stream};
}

void add_format_name(FormatNameList& list, FormatName name) {
    add_unique_name(list, std::move(name), &FormatName::text);
}

FormatNameList list_format_names(const ItemList& items) {
    FormatNameList list;
    // These go in first and unchecked, so their places in the menu do not depend on the drawing.
    for (const std::string_view text : fixed_format_names) list.push_back({std::string(text)});
    for (const DrawItem* item : items.of_kind(ITEM_STREAM_LINE | ITEM_UNIT_POLYGON)) {
        for (const std::string_view text : tag_texts(*item, TagType::FORMAT)) {
            add_format_name(list, format_name(text, *item));
        }
    }
    return list;
}

}  // namespace moxten
