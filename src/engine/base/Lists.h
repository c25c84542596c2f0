#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

namespace skerrow {

/// The size as an int, which is what game rules count in.
template <class List>
int CountOf(const List& list) {
    return static_cast<int>(std::size(list));
}

/// -1 when the list does not hold the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// The first element that passes the test, or null.
template <class List, class Test>
auto* FindIf(List& list, Test test) {
    const auto found = std::ranges::find_if(list, test);
    return found == std::end(list) ? nullptr : std::addressof(*found);
}

/// Removes the first equal element, keeping the order of the rest.
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0)
        list.erase(list.begin() + index);
    return index >= 0;
}

} // namespace skerrow
