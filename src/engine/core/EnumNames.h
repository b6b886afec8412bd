#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// The names and values of one enum, read from its declaration.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return m_TypeName; }
    const std::vector<Entry>& Entries() const { return m_Entries; }
    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::string_view m_TypeName;
    std::vector<Entry> m_Entries;
};

/// Declares an enum class that knows its names: `NAMED_ENUM(ERarity, None = -1, Common, Rare);`. Explicit values must
/// be decimal numbers. Use it at namespace scope.
#define NAMED_ENUM(Type, ...)                              \
    enum class Type : int;                                 \
    inline const EnumTable& EnumTableOf(Type) {            \
        static const EnumTable table(#Type, #__VA_ARGS__); \
        return table;                                      \
    }                                                      \
    enum class Type : int { __VA_ARGS__ }

template <class E>
concept NamedEnum = requires(E value) {
    EnumTableOf(value);
};

template <NamedEnum E>
std::string_view EnumName(E value) {
    return EnumTableOf(value).NameOf(int(value));
}

template <NamedEnum E>
bool IsNamed(E value) {
    return !EnumName(value).empty();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumTableOf(E{}).ValueOf(name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

/// Every value, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries()) values.push_back(E(entry.value));
    return values;
}
