#pragma once

#include <string>
#include <string_view>

#include "game/persistence/format/Schema.h"

// A record as JSON, one key for each field. Enums are integers, a date is its ticks and an empty optional is null.
// Floats read back exactly; those that JSON has no number for are the texts "NaN", "Infinity" and "-Infinity".
namespace JsonCopy {

std::string Write(const Schema::Type& type, const void* record);

// False when the text is not JSON or a field has the wrong type. A missing or null field keeps its default.
bool Read(std::string_view text, const Schema::Type& type, void* record);

}  // namespace JsonCopy
