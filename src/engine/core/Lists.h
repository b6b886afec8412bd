#pragma once

#include <algorithm>
#include <iterator>

template <class List>
int Count(const List& list) {
    return int(std::size(list));
}

template <class List>
bool IsIndexOf(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// -1 when the value is not listed.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : int(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first entry that equals the value, and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}
