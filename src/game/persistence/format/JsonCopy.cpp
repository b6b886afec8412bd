#include "game/persistence/format/JsonCopy.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace JsonCopy {
namespace {

using Schema::Kind;
using Schema::Type;

// With float as its number type the library writes the shortest digits that read back as the same float.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using FloatLimits = std::numeric_limits<float>;

Json FloatToJson(float number) {
    if (std::isfinite(number)) return number;
    if (std::isnan(number)) return "NaN";
    return number > 0 ? "Infinity" : "-Infinity";
}

Json ToJson(const Type& type, const void* data);

Json ListToJson(const Type& type, const void* list) {
    if (type.element->kind == Kind::Bool) return *static_cast<const std::vector<bool>*>(list);
    Json::array_t array(type.size(list));
    for (std::size_t i = 0; i < array.size(); ++i) array[i] = ToJson(*type.element, type.At(list, i));
    return array;
}

Json RecordToJson(const Type& type, const void* record) {
    Json::object_t object;
    for (const auto& field : type.fields) object.emplace(field.name, ToJson(*field.type, field.In(record)));
    return object;
}

Json ToJson(const Type& type, const void* data) {
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(data);
        case Kind::Int:
        case Kind::Enum: return Schema::GetInt(data);
        case Kind::Float: return FloatToJson(*static_cast<const float*>(data));
        case Kind::Date: return static_cast<const DateTime*>(data)->ticks;
        case Kind::String: return *static_cast<const std::string*>(data);
        case Kind::Record: return RecordToJson(type, data);
        case Kind::List: return ListToJson(type, data);
        case Kind::Optional: return type.size(data) ? ToJson(*type.element, type.At(data, 0)) : Json();
    }
    return {};
}

bool ReadFloat(const Json& json, float& number) {
    if (json.is_number()) {
        number = json.get<float>();
    } else if (json == "NaN") {
        number = FloatLimits::quiet_NaN();
    } else if (json == "Infinity" || json == "-Infinity") {
        number = json == "Infinity" ? FloatLimits::infinity() : -FloatLimits::infinity();
    } else {
        return false;
    }
    return true;
}

bool ReadInt(const Json& json, void* target) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    if (fits) Schema::SetInt(target, json.get<int>());
    return fits;
}

bool FromJson(const Json& json, const Type& type, void* target);

bool ReadList(const Json& json, const Type& type, void* list) {
    if (!json.is_array() || json.size() > Schema::kMaxListLength) return false;
    if (type.element->kind == Kind::Bool) {
        json.get_to(*static_cast<std::vector<bool>*>(list));
        return true;
    }
    type.resize(list, json.size());
    std::size_t index = 0;
    for (const Json& element : json.get_ref<const Json::array_t&>()) {
        if (!FromJson(element, *type.element, type.at(list, index++))) return false;
    }
    return true;
}

bool ReadRecord(const Json& json, const Type& type, void* record) {
    return json.is_object() && std::ranges::all_of(type.fields, [&](const Schema::Field& field) {
               const auto member = json.find(field.name);
               return member == json.end() || FromJson(*member, *field.type, field.In(record));
           });
}

bool FromJson(const Json& json, const Type& type, void* target) {
    if (json.is_null()) return true;
    switch (type.kind) {
        case Kind::Bool: json.get_to(*static_cast<bool*>(target)); return true;
        case Kind::String: json.get_to(*static_cast<std::string*>(target)); return true;
        case Kind::Int:
        case Kind::Enum: return ReadInt(json, target);
        case Kind::Float: return ReadFloat(json, *static_cast<float*>(target));
        case Kind::Date:
            if (json.is_number_integer()) json.get_to(static_cast<DateTime*>(target)->ticks);
            return json.is_number_integer();
        case Kind::Record: return ReadRecord(json, type, target);
        case Kind::List: return ReadList(json, type, target);
        case Kind::Optional: type.resize(target, 1); return FromJson(json, *type.element, type.at(target, 0));
    }
    return false;
}

// The library sets no limit of its own, and its parser's callback would slow every load.
bool IsNestedTooDeeply(std::string_view text) {
    int nesting = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size() && nesting <= Schema::kMaxNesting; ++i) {
        const char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') isInString = !isInString;
        if (!isInString) nesting += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
    return nesting > Schema::kMaxNesting;
}

}  // namespace

std::string Write(const Type& type, const void* record) {
    // A typed shop name that is not valid UTF-8 must not stop a save.
    return ToJson(type, record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Read(std::string_view text, const Type& type, void* record) {
    try {
        return !IsNestedTooDeeply(text) && ReadRecord(Json::parse(text), type, record);
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace JsonCopy
