/*
 * Converts records to JSON and back by walking their Schema::Type descriptions, with untyped
 * pointers to the data. Writer appends text piece by piece and recurses through records, lists and
 * optionals. Reading goes the other way: the text is parsed into a tree first, then FromJson hands
 * each node to the reader for its kind. A mismatch shows up either as false or as a library
 * exception, and Read turns both into false.
 */
#include "game/persistence/format/JsonCopy.h"

#include "engine/core/JsonNesting.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace JsonCopy {
namespace {

using Schema::Kind;
using Schema::Type;

// With float as its number type the library rounds a number once, not twice by way of double.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using FloatLimits = std::numeric_limits<float>;

// Writes straight into the text: building a tree of half a million prices first would triple the pause of a save.
class Writer {
public:
    std::string text;

    // The pointer must point to an object of the kind that the type describes, because the casts
    // below are unchecked.
    void Write(const Type& type, const void* data) {
        switch (type.kind) {
            case Kind::Bool: return WriteBool(*static_cast<const bool*>(data));
            case Kind::Int:
            case Kind::Enum: return WriteNumber(Schema::GetInt(data));
            case Kind::Float: return WriteFloat(*static_cast<const float*>(data));
            case Kind::Date: return WriteNumber(static_cast<const DateTime*>(data)->ticks);
            case Kind::String: return WriteString(*static_cast<const std::string*>(data));
            case Kind::Record: return WriteRecord(type, data);
            case Kind::List: return WriteList(type, data);
            // An optional is handled like a list of no or one element, so its size tells whether
            // there is a value.
            case Kind::Optional: return type.size(data) ? Write(*type.element, type.At(data, 0)) : Put("null");
        }
    }

private:
    void Put(std::string_view piece) { text += piece; }
    void WriteBool(bool flag) { Put(flag ? "true" : "false"); }

    // The shortest digits that read back as the same number.
    template <class Number>
    void WriteNumber(Number number) {
        // Room for the longest case, a 64-bit number of 20 characters with its sign, so the
        // conversion cannot run out of space.
        char digits[32];
        Put({digits, std::to_chars(digits, std::end(digits), number).ptr});
    }

    void WriteFloat(float number) {
        // JSON has no such numbers, so these become strings that ReadFloat recognises.
        if (std::isnan(number)) return WriteString("NaN");
        if (std::isinf(number)) return WriteString(number > 0 ? "Infinity" : "-Infinity");
        if (number == 0 && std::signbit(number)) return Put("-0.0");  // "-0" would be read as a whole number
        WriteNumber(number);
    }

    // A typed shop name that is not valid UTF-8 must not stop a save.
    void WriteString(const std::string& value) {
        // Json quotes and escapes the text, and the replace handler puts U+FFFD in place of
        // invalid bytes where the default handler would throw.
        Put(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
    }

    void WriteRecord(const Type& type, const void* record) {
        Put("{");
        for (const auto& field : type.fields) {
            // The first field is recognised by its address; the others get a comma in front.
            Put(&field == type.fields.data() ? "\"" : ",\"");
            Put(field.name);
            Put("\":");
            Write(*field.type, field.In(record));
        }
        Put("}");
    }

    void WriteList(const Type& type, const void* list) {
        Put("[");
        for (std::size_t i = 0, size = type.size(list); i < size; ++i) {
            if (i > 0) Put(",");
            if (type.element->kind == Kind::Bool) {
                // A std::vector<bool> packs its elements into bits, so there is no address of a
                // bool to pass to Write.
                WriteBool((*static_cast<const std::vector<bool>*>(list))[i]);
            } else {
                Write(*type.element, type.At(list, i));
            }
        }
        Put("]");
    }
};

bool ReadFloat(const Json& json, float& number) {
    if (json.is_number()) {
        // Whole numbers count too, since the writer puts 3.0 down as "3".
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
    // The library stores non-negative whole numbers as unsigned and negative ones as signed, and
    // each is compared in its own type so that none wraps around first. 2147483647 passes,
    // 2147483648 fails, and 3.0 fails because it is a fraction type.
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<int>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<int>(json.get<std::int64_t>());
    if (fits) Schema::SetInt(target, json.get<int>());
    return fits;
}

bool FromJson(const Json& json, const Type& type, void* target);

bool ReadList(const Json& json, const Type& type, void* list) {
    // The length is checked before the list is resized, so an overlong array costs no further
    // memory.
    if (!json.is_array() || json.size() > Schema::kMaxListLength) return false;
    if (type.element->kind == Kind::Bool) {
        // An element that is not a boolean throws here, and Read catches it.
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
    // Goes by the record's fields, not by the keys of the text, so unknown keys are ignored and
    // the order of keys does not matter. It stops at the first field that fails.
    return json.is_object() && std::ranges::all_of(type.fields, [&](const Schema::Field& field) {
               const auto member = json.find(field.name);
               return member == json.end() || FromJson(*member, *field.type, field.In(record));
           });
}

bool FromJson(const Json& json, const Type& type, void* target) {
    // Has to come before the switch: an optional then stays empty, where the Optional case would
    // already have given it a value.
    if (json.is_null()) return true;
    switch (type.kind) {
        // A wrong type throws in get_to, while the cases for numbers return false.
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

}  // namespace

std::string Write(const Type& type, const void* record) {
    Writer writer;
    writer.Write(type, record);
    // The move is needed because a member of a local object is not moved on return by itself.
    return std::move(writer.text);
}

bool Read(std::string_view text, const Type& type, void* record) {
    try {
        // The nesting is measured on the raw text, before a tree is built. The root goes to
        // ReadRecord directly, so a text of just "null" is refused, though a null field is
        // accepted. After a failure the record may already hold some of the values.
        return !JsonNesting::IsTooDeep(text, Schema::kMaxNesting) && ReadRecord(Json::parse(text), type, record);
    } catch (const Json::exception&) {
        return false;
    }
}

}  // namespace JsonCopy
