/*
 * Looks up fields by name and moves int-sized values through untyped pointers.
 */
#include "game/persistence/format/Schema.h"

#include <algorithm>
#include <cstring>

namespace Schema {

const Field* Type::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found == fields.end() ? nullptr : &*found;
}

int GetInt(const void* field) {
    int value;
    // Copying bytes lets an enum be read as an int without breaking aliasing rules.
    std::memcpy(&value, field, sizeof value);
    return value;
}

void SetInt(void* field, int value) { std::memcpy(field, &value, sizeof value); }

}  // namespace Schema
