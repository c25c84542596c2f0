#pragma once

#include "engine/base/Lists.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace skerrow {
inline namespace BrinkoObjectExtensions {

template <class List>
bool IsValidIndex(const List& list, int index) {
    return index >= 0 && index < CountOf(list);
}

/// 0 for an empty list.
template <class List>
int GetRandomIndex(const List& list) {
    return Random.Int(0, CountOf(list));
}

/// Throws for an empty list.
template <class List>
auto GetRandom(const List& list) {
    if (std::empty(list))
        throw std::out_of_range("there is nothing to draw from");
    return list[GetRandomIndex(list)];
}

/// In a new random order: each element draws a uniform key, and they are sorted by it.
template <class T>
std::vector<T> InRandomOrder(std::vector<T> list) {
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(list.size());
    for (T& element : list)
        keyed.emplace_back(Random.Value(), std::move(element));
    std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
    list.clear();
    for (auto& entry : keyed)
        list.push_back(std::move(entry.second));
    return list;
}

/// The element type's default for an empty list.
template <class List, class Element = std::ranges::range_value_t<List>>
Element LastElement(const List& list) {
    return std::empty(list) ? Element() : *std::rbegin(list);
}

} // namespace BrinkoObjectExtensions
} // namespace skerrow
