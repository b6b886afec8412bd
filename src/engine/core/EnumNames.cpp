/*
 * Reads an enum's names and values from the text of its declaration, then searches them in order.
 * The table holds views, so that text must outlive it.
 */
#include "engine/core/EnumNames.h"

#include "engine/core/Strings.h"

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : m_TypeName(typeName) {
    int next = 0;
    for (const std::string_view enumerator : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        if (Trim(sides[0]).empty()) continue;
        // "None = -1, Common, Rare" gives -1, 0 and 1.
        if (sides.size() > 1) next = ParseInt(sides[1]).value();
        m_Entries.push_back({Trim(sides[0]), next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // Of two names with one value, the first declared wins.
    for (const Entry& entry : m_Entries) {
        if (entry.value == value) return entry.name;
    }
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : m_Entries) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}
