#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Strings.h"
#include "game/persistence/DateTime.h"

// Turns a record's SAVED_FIELDS list into a description that the file formats walk at run time.
namespace Schema {

enum class Kind { Bool, Int, Float, Date, String, Enum, Record, List, Optional };

// A file that goes beyond these is forged. One byte of it can stand for a whole empty record.
constexpr int kMaxNesting = 16;
constexpr std::size_t kMaxListLength = 1 << 16;

struct Type;

struct Field {
    std::string name;
    std::size_t offset;
    const Type* type;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

struct Type {
    Kind kind;
    std::string name = {};  // of an enum or a record
    bool isValue = false;   // an enum, or a record that the binary file writes in place
    std::vector<Field> fields = {};

    // Lists, and optionals as lists of at most one. A list of bool has no `at`: cast it to std::vector<bool>.
    const Type* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    const void* At(const void* list, std::size_t index) const { return at(const_cast<void*>(list), index); }
    const Type& WithoutOptional() const { return kind == Kind::Optional ? *element : *this; }
    const Field* FindField(std::string_view fieldName) const;
};

// The value of an int or enum field.
int GetInt(const void* field);
void SetInt(void* field, int value);

template <class T>
const Type& TypeOf();

template <class T>
Type Describe(std::vector<T>*) {
    using List = std::vector<T>;
    Type type{.kind = Kind::List, .element = &TypeOf<T>()};
    type.size = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.resize = [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); };
    if constexpr (!std::is_same_v<T, bool>) {
        type.at = [](void* list, std::size_t index) -> void* { return static_cast<List*>(list)->data() + index; };
    }
    return type;
}

template <class T>
Type Describe(std::optional<T>*) {
    using Optional = std::optional<T>;
    Type type{.kind = Kind::Optional, .element = &TypeOf<T>()};
    type.size = [](const void* slot) -> std::size_t { return static_cast<const Optional*>(slot)->has_value(); };
    type.resize = [](void* slot, std::size_t size) {
        *static_cast<Optional*>(slot) = size ? Optional(T{}) : std::nullopt;
    };
    type.at = [](void* slot, std::size_t) -> void* { return &**static_cast<Optional*>(slot); };
    return type;
}

inline Type Describe(bool*) { return {Kind::Bool}; }
inline Type Describe(int*) { return {Kind::Int}; }
inline Type Describe(float*) { return {Kind::Float}; }
inline Type Describe(DateTime*) { return {Kind::Date}; }
inline Type Describe(std::string*) { return {Kind::String}; }

template <class Record>
Type Describe(Record*) {
    Type type{Kind::Record, Record::kClassName, Record::kIsValueRecord};
    const std::vector<std::string_view> names = Split(Record::kFieldNames, ',');
    Record sample;
    const auto add = [&](const void* field, const Type& fieldType) {
        const std::size_t offset = static_cast<const char*>(field) - reinterpret_cast<const char*>(&sample);
        type.fields.push_back({std::string(Trim(names[type.fields.size()])), offset, &fieldType});
    };
    sample.VisitFields([&]<class... Fields>(Fields&... fields) { (add(&fields, TypeOf<Fields>()), ...); });
    return type;
}

template <class T>
const Type& TypeOf() {
    if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int), "files hold enums as 32-bit integers");
        static const Type type{Kind::Enum, TypeName(typeid(T)), true};
        return type;
    } else {
        static const Type type = Describe(static_cast<T*>(nullptr));
        return type;
    }
}

}  // namespace Schema
