/*
 * Defines the constants and lookups that tie Schema kinds to their codes in the binary format.
 * PrimitiveOf chooses the code for a kind, and SizeOf gives the width of its value in the stream.
 * Both have a result that means "not a primitive here", None and 0, which the reader tests for.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "game/persistence/format/Schema.h"

// The numbers that MS-NRBF gives its records and types.
namespace Nrbf {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from files as they lie in memory");

// Files written under another name do not read back.
constexpr std::string_view kLibraryName = "FoilAndTill, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kEnumMember = "value__";

// A date is 64 bits: the top two tell its kind and the lower 62 are the ticks. The mask, 2^62 - 1,
// keeps just the ticks.
constexpr std::int64_t kDateKindUtc = std::int64_t{1} << 62;
constexpr std::int64_t kDateTicksMask = kDateKindUtc - 1;

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t { Primitive = 0, String = 1, Class = 4, PrimitiveArray = 7 };
enum class PrimitiveType : std::uint8_t { None = 0, Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };
enum class ArrayShape : std::uint8_t { Single = 0 };

constexpr PrimitiveType PrimitiveOf(Schema::Kind kind) {
    switch (kind) {
        case Schema::Kind::Bool: return PrimitiveType::Boolean;
        case Schema::Kind::Int: return PrimitiveType::Int32;
        case Schema::Kind::Float: return PrimitiveType::Single;
        case Schema::Kind::Date: return PrimitiveType::DateTime;
        // Enums, strings, records, lists and optionals are no primitives; their values are objects
        // or null.
        default: return PrimitiveType::None;
    }
}

// In bytes; 0 for a type that no record uses.
constexpr std::size_t SizeOf(PrimitiveType primitive) {
    switch (primitive) {
        case PrimitiveType::Boolean: return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::DateTime: return 8;
        // The reader refuses a type of size 0, so it does not divide by this result.
        default: return 0;
    }
}

}  // namespace Nrbf
