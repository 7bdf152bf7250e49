// Small operations on lists.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace moxten {

template <typename List, typename Value>
constexpr bool is_among(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::end(list);
}

// An entry with an empty name, or with one that the list has already, is not added.
template <typename Entry>
void add_unique_name(std::vector<Entry>& list, Entry entry, std::string Entry::*name = &Entry::name) {
    if ((entry.*name).empty() || std::ranges::find(list, entry.*name, name) != list.end()) return;
    list.push_back(std::move(entry));
}

}  // namespace moxten
