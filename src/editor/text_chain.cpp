/*
 * Finds which neighbouring texts of an item form one line, by testing whether each starts where
 * the one before it ends.
 */
#include "editor/text_chain.h"

#include <algorithm>

#include "dialogs/line_editor.h"

namespace moxten {

Point text_end(const TextRecord& text) {
    const Label& label = text.label;
    return label.position + direction(label.angle) * (advancing_length(text.text) * double{label.width});
}

TextChain text_chain_from(DrawItem& item, std::list<TextRecord>::iterator first, double tolerance) {
    // This is the last link, the first text whose successor does not join on, or the list's end if
    // all of them join. `first` must be a real text, or the chain would be empty.
    const auto last = std::adjacent_find(first, item.texts.end(), [&](const auto& text, const auto& next) {
        return !within(text_end(text), next.label.position, tolerance);
    });
    return {first, last == item.texts.end() ? last : std::next(last)};
}

std::optional<TextChain> find_text_chain(DrawItem& item, const TextRecord& text, double tolerance) {
    for (auto first = item.texts.begin(); first != item.texts.end();) {
        const TextChain chain = text_chain_from(item, first, tolerance);
        // Compared by address, so another text with the same words does not match.
        if (std::ranges::any_of(chain, [&](const TextRecord& link) { return &link == &text; })) return chain;
        first = chain.end();
    }
    return std::nullopt;
}

}  // namespace moxten
