#pragma once

#include "engine/core/Lists.h"

#include <algorithm>
#include <vector>

// Lookups for lists whose index or key may have come from a file.

// The entry at an index or enum value; null when there is none.
template <class List, class Index>
auto* EntryAt(List& list, Index index) {
    return IsIndexOf(list, static_cast<int>(index)) ? &list[static_cast<int>(index)] : nullptr;
}

// The same, but an empty record or zero when there is none.
template <class T, class Index>
const T& EntryOrEmpty(const std::vector<T>& list, Index index) {
    static const T empty{};
    const T* entry = EntryAt(list, index);
    return entry ? *entry : empty;
}

// The first entry whose member equals the key; null when there is none.
template <class List, class Member, class Key>
auto* FirstWith(List& list, Member member, const Key& key) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? nullptr : &*found;
}
