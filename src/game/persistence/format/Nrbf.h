#pragma once

#include <string>
#include <string_view>

#include "game/persistence/format/Schema.h"

// The binary object format of the standard MS-NRBF. Lists are its arrays, enums are classes with the one member
// "value__", and an empty optional is null.
namespace Nrbf {

std::string Write(const Schema::Type& type, const void* record);

// False when the bytes are not a whole, well-formed stream of this record and the classes it nests. Nothing in the
// bytes is trusted: time and memory stay in proportion to their length.
bool Read(std::string_view bytes, const Schema::Type& type, void* record);

}  // namespace Nrbf
